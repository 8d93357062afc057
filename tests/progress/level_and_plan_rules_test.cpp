/*
 * Checks the pure rules behind levels, study plans, day keys and the exam plan view.
 * LevelInfo::fromTotal maps an experience total to a level and the progress inside it.
 * StudyPlan::compute spreads open questions over the chosen weekdays before an exam, and the day
 * key helpers convert between text keys and dates. ExamPlanView::compute combines these with a
 * catalog and a progress lookup at a given moment. Each test feeds fixed inputs and compares the
 * whole result value.
 */
#include "features/progress/domain/day_keys.h"
#include "features/progress/domain/exam_plan_view.h"
#include "features/progress/domain/level_info.h"
#include "features/progress/domain/study_plan.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// Each expectation is the level, the progress inside it and the level's length. Level 2 starts at
// 100 and is 150 long, and level 3 starts at 250. A negative total is treated like 0.
TEST(LevelInfoFromTotal, levelsAndProgressInside) {
    struct Case {
        qint64 total;
        LevelInfo expected;
    };
    const Case cases[] = {
        {0, {1, 0, 100}},   {99, {1, 99, 100}},  {100, {2, 0, 150}}, {249, {2, 149, 150}},
        {250, {3, 0, 200}}, {450, {4, 0, 250}},  {700, {5, 0, 300}}, {1000, {6, 0, 350}},
        {-40, {1, 0, 100}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LevelInfo::fromTotal(c.total), c.expected) << c.total;
}

TEST(LevelInfoFromTotal, everyLevelBeginsAtItsThreshold) {
    for (int level = 2; level <= 60; ++level) {
        // Level L starts at 25 · (L − 1) · (L + 2) and spans 50 · L + 50, so each start plus its
        // span gives the next start: for L = 2 that is 100 + 150 = 250, the start of level 3.
        const qint64 threshold = 25 * qint64(level - 1) * (level + 2);
        EXPECT_EQ(LevelInfo::fromTotal(threshold), (LevelInfo{level, 0, 50 * qint64(level) + 50})) << level;
        EXPECT_EQ(LevelInfo::fromTotal(threshold - 1).level, level - 1) << level;
    }
}

// Weekday numbers follow QDate::dayOfWeek, from 1 for Monday to 7 for Sunday.
const QList<int> everyDay{1, 2, 3, 4, 5, 6, 7};
// Monday 1 June 2026.
const QDate monday(2026, 6, 1);

TEST(StudyPlanCompute, examples) {
    struct Case {
        const char *name;
        int examInDays;
        qint64 open;
        QList<int> weekdays;
        std::optional<StudyPlan> expected;
    };
    // Each expected plan is the days left, the study days and the questions per study day. With
    // the exam seven days after a Monday and study on Monday, Wednesday and Friday, the counted
    // days run from that Monday through Sunday, three of them study days, so 10 open questions
    // need ceil(10 / 3) = 4 a day. An exam today or in the past yields no plan. No study day
    // leaves the per-day figure empty, while nothing open gives 0. Repeated and out-of-range
    // weekdays are ignored.
    const Case cases[] = {
        {"examTomorrowCountsOnlyToday", 1, 7, everyDay, StudyPlan{1, 1, 7}},
        {"examTomorrowTodayNoStudyDay", 1, 7, {2, 3}, StudyPlan{1, 0, std::nullopt}},
        {"examToday", 0, 7, everyDay, std::nullopt},
        {"examPast", -3, 7, everyDay, std::nullopt},
        {"noStudyWeekday", 10, 7, {}, StudyPlan{10, 0, std::nullopt}},
        {"allMastered", 10, 0, everyDay, StudyPlan{10, 10, 0}},
        {"roundsUp", 7, 10, {1, 3, 5}, StudyPlan{7, 3, 4}},
        {"duplicateAndUnknownWeekdays", 7, 10, {1, 1, 3, 5, 0, 8}, StudyPlan{7, 3, 4}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StudyPlan::compute(monday.addDays(c.examInDays), c.open, monday, c.weekdays), c.expected) << c.name;
}

// Cross-checks the study day count against a loop over each day from today up to, but not
// including, the exam day, for every start weekday and up to 40 days ahead.
TEST(StudyPlanCompute, studyDaysMatchADayByDayCount) {
    const QList<QList<int>> weekdaySets{{6, 7}, {1}, {2, 4, 7}, everyDay};
    for (int start = 0; start < 7; ++start) {
        const QDate today = monday.addDays(start);
        for (int daysLeft = 1; daysLeft <= 40; ++daysLeft) {
            for (const QList<int> &weekdays : weekdaySets) {
                qint64 expected = 0;
                for (int i = 0; i < daysLeft; ++i)
                    expected += weekdays.contains(today.addDays(i).dayOfWeek()) ? 1 : 0;
                EXPECT_EQ(StudyPlan::compute(today.addDays(daysLeft), 5, today, weekdays)->studyDays, expected)
                    << start << " " << daysLeft;
            }
        }
    }
}

// Keys are zero-padded yyyy-MM-dd, even for a three-digit year. An impossible day such as 30
// February rolls over into March. A non-digit throws a format error, a key that is too short
// throws a range error, and tryParseDayKey returns nothing instead of throwing.
TEST(DayKeys, convertBetweenKeysAndDates) {
    EXPECT_EQ(dayKeyOf(QDate(2027, 3, 5)), u"2027-03-05"_s);
    EXPECT_EQ(parseDayKey(u"2027-03-05"), QDate(2027, 3, 5));
    EXPECT_EQ(dayKeyOf(QDate(812, 1, 9)), u"0812-01-09"_s);
    EXPECT_EQ(parseDayKey(u"2026-02-30"), QDate(2026, 3, 2));
    EXPECT_THROW(parseDayKey(u"2026-xx-01"), DayKeyFormatError);
    EXPECT_THROW(parseDayKey(u"2026-01"), DayKeyRangeError);
    EXPECT_EQ(tryParseDayKey(u"2026-xx-01"), std::nullopt);
    EXPECT_EQ(weekdayOfDayKey(u"2026-06-01"), 1);
    EXPECT_EQ(weekdayOfDayKey(u"2026-06-07"), 7);
}

// The count is by calendar date, so a 23- or 25-hour day still counts as one, and a later first
// key gives a negative result.
TEST(DayKeys, daysBetweenCountsCalendarDaysAcrossClockChanges) {
    // 29 March 2026 has 23 hours in Vienna and 25 October 2026 has 25.
    EXPECT_EQ(daysBetweenDayKeys(u"2026-03-28", u"2026-03-30"), 2);
    EXPECT_EQ(daysBetweenDayKeys(u"2026-10-24", u"2026-10-26"), 2);
    EXPECT_EQ(daysBetweenDayKeys(u"2026-03-30", u"2026-03-28"), -2);
    EXPECT_EQ(daysBetweenDayKeys(u"2025-12-31", u"2026-01-01"), 1);
}

Question playable(const QString &id) {
    Question question;
    question.id = id;
    question.areaId = u"zivilrecht"_s;
    question.playable = true;
    return question;
}

// Box 5, a correct last answer and a due time far ahead; the exam plan test counts this as
// mastered.
QuestionProgress mastered() {
    QuestionProgress progress;
    progress.box = 5;
    progress.attempts = 4;
    progress.correctCount = 4;
    progress.lastOutcome = Outcome::correct;
    progress.dueAt = Instant::fromUtc(2030, 1, 1, 0, 0, 0, 0, 0);
    return progress;
}

// Three playable questions with one mastered leave two open, and the read-only r1 counts toward
// neither figure. From Monday 1 June to the exam on 8 June are 7 days with study on Monday,
// Wednesday and Friday. That gives 3 study days and ceil(2 / 3) = 1 question a day.
TEST(ExamPlanViewCompute, plansTheOpenQuestionsUpToTheExam) {
    CatalogContent content;
    content.questions = {playable(u"q1"_s), playable(u"q2"_s), playable(u"q3"_s)};
    Question readOnly = playable(u"r1"_s);
    readOnly.playable = false;
    content.questions.append(readOnly);
    const auto catalog = Catalog::create(std::move(content));
    const QHash<QString, QuestionProgress> progress{{u"q1"_s, mastered()}, {u"r1"_s, mastered()}};
    const ProgressLookup lookup = [&progress](const QString &id) {
        const auto it = progress.constFind(id);
        return it == progress.cend() ? nullptr : &*it;
    };
    // 22:30 UTC on Sunday 31 May is already Monday 1 June in Vienna.
    const Instant now = Instant::fromUtc(2026, 5, 31, 22, 30, 0, 0, 0);
    const LearningCalendar &calendar = LearningCalendar::instance();

    const ExamPlanView view =
        ExamPlanView::compute(*catalog, lookup, now, calendar, u"2026-06-08"_s, QList<int>{1, 3, 5});
    EXPECT_EQ(view, (ExamPlanView{3, 1, monday, QDate(2026, 6, 8), StudyPlan{7, 3, 1}}));
    EXPECT_FALSE(view.examToday());
    EXPECT_FALSE(view.examPassed());

    // An exam today gives no plan, matching StudyPlan::compute for zero days left.
    const ExamPlanView today = ExamPlanView::compute(*catalog, lookup, now, calendar, u"2026-06-01"_s, everyDay);
    EXPECT_TRUE(today.examToday());
    EXPECT_EQ(today.plan, std::nullopt);
    const ExamPlanView passed = ExamPlanView::compute(*catalog, lookup, now, calendar, u"2026-05-20"_s, everyDay);
    EXPECT_TRUE(passed.examPassed());
    EXPECT_FALSE(passed.examToday());
    // Without an exam date there is neither a date nor a plan, and both flags stay false.
    const ExamPlanView none = ExamPlanView::compute(*catalog, lookup, now, calendar, std::nullopt, everyDay);
    EXPECT_EQ(none.examDate, std::nullopt);
    EXPECT_EQ(none.plan, std::nullopt);
    EXPECT_FALSE(none.examToday() || none.examPassed());
}

} // namespace
