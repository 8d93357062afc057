/*
 * Checks the home screen figures that HomeStats::compute derives from a catalog, a progress lookup
 * and the daily stat rows, for a fixed moment and a daily goal of 20. The fixture holds one
 * question per case of interest, named after its role. compute() narrows the catalog to the
 * zivilrecht subject unless asked for the whole catalog. The tests cover the due, weak and
 * mastered counts, today's answers and round flag, the streak, and the days since the last active
 * day.
 */
#include "features/progress/domain/home_stats.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// 08:00 in Vienna on Wednesday 3 June 2026.
const Instant now = Instant::fromUtc(2026, 6, 3, 6, 0, 0, 0, 0);
// A day before now, so a question due then is due; future lies a month ahead and is not due.
const Instant past = Instant::fromUtc(2026, 6, 2, 6, 0, 0, 0, 0);
const Instant future = Instant::fromUtc(2026, 7, 1, 6, 0, 0, 0, 0);

Question question(const QString &id, const QString &area, bool playable = true) {
    Question q;
    q.id = id;
    q.areaId = area;
    q.playable = playable;
    return q;
}

// unsure marks a question the learner flagged; the whole-catalog test counts such a question as
// weak even though its last answer was correct.
QuestionProgress answered(Outcome outcome, int box, std::optional<Instant> dueAt, bool unsure = false) {
    QuestionProgress p;
    p.attempts = 1;
    p.lastOutcome = outcome;
    p.box = box;
    p.dueAt = dueAt;
    p.unsure = unsure;
    return p;
}

db::DailyStatRow row(const QString &key, qint64 answeredCount, bool goalMet = false, bool dailyRoundDone = false) {
    db::DailyStatRow r;
    r.dayKey = key;
    r.answered = answeredCount;
    r.goalMet = goalMet;
    r.dailyRoundDone = dailyRoundDone;
    return r;
}

class HomeStatsTest : public testing::Test {
protected:
    HomeStatsTest() {
        CatalogContent content;
        content.questions = {question(u"wrongDue"_s, u"zivilrecht"_s),     question(u"mastered"_s, u"zivilrecht"_s),
                             question(u"unsure"_s, u"zivilrecht"_s),       question(u"changedNew"_s, u"zivilrecht"_s),
                             question(u"noProgress"_s, u"zivilrecht"_s),   question(u"readOnly"_s, u"zivilrecht"_s, false),
                             question(u"otherSubject"_s, u"strafrecht"_s)};
        _catalog = Catalog::create(std::move(content));
        // A default progress with only solutionChanged set: it has no attempts, so it counts as
        // neither due nor weak.
        QuestionProgress changedNew;
        changedNew.solutionChanged = true;
        _progress = {
            {u"wrongDue"_s, answered(Outcome::wrong, 1, past)},
            {u"mastered"_s, answered(Outcome::correct, 5, future)},
            {u"unsure"_s, answered(Outcome::correct, 2, future, true)},
            {u"changedNew"_s, changedNew},
            {u"readOnly"_s, answered(Outcome::wrong, 1, past)},
            {u"otherSubject"_s, answered(Outcome::wrong, 1, past)},
        };
    }

    HomeStats compute(const QList<db::DailyStatRow> &rows, bool wholeCatalog = false) const {
        const ProgressLookup lookup = [this](const QString &id) {
            const auto it = _progress.constFind(id);
            return it == _progress.cend() ? nullptr : &*it;
        };
        // Without wholeCatalog, the subject filter removes otherSubject before any counting.
        const auto catalog = wholeCatalog ? _catalog : _catalog->forArea(u"zivilrecht"_s);
        // 20 is the daily goal, and it comes back unchanged in the figures.
        return HomeStats::compute(*catalog, lookup, rows, 20, now, LearningCalendar::instance());
    }

    std::shared_ptr<const Catalog> _catalog;
    QHash<QString, QuestionProgress> _progress;
};

// Both earlier days meet the goal; today's row has 7 answers, its goal unmet and its daily round
// done.
TEST_F(HomeStatsTest, figuresOfTheChosenSubject) {
    const QList<db::DailyStatRow> rows{row(u"2026-06-01"_s, 25, true), row(u"2026-06-02"_s, 20, true),
                                       row(u"2026-06-03"_s, 7, false, true)};
    // The wrongly answered due question is due and weak at once; the changed
    // but never attempted one is neither; read-only and other subjects count nowhere.
    EXPECT_EQ(compute(rows), (HomeStats{1, 1, 7, 20, 2, true, 0, 2}));
}

// Adding otherSubject raises due from 1 to 2 and weak from 2 to 3. The read-only question stays
// out even here because it is not playable.
TEST_F(HomeStatsTest, withoutAChosenSubjectEveryPlayableQuestionCounts) {
    const HomeStats stats = compute({}, true);
    EXPECT_EQ(stats.dueCount, 2);
    EXPECT_EQ(stats.weakCount, 3);
    EXPECT_EQ(stats.masteredCount, 1);
}

// Without a row for today, today's answers are 0 and the round is not done. The two earlier
// goal-met days still give a streak of 2, and the last active day is yesterday.
TEST_F(HomeStatsTest, withoutARowForToday) {
    const HomeStats stats = compute({row(u"2026-06-01"_s, 25, true), row(u"2026-06-02"_s, 20, true)});
    EXPECT_EQ(stats.answeredToday, 0);
    EXPECT_FALSE(stats.dailyRoundDone);
    EXPECT_EQ(stats.currentStreak, 2);
    EXPECT_EQ(stats.daysSinceLastActive, 1);
    EXPECT_EQ(stats.dailyGoal, 20);
}

// Counts calendar days from the latest row that has answers up to today.
TEST_F(HomeStatsTest, daysSinceLastActive) {
    struct Case {
        const char *name;
        QList<db::DailyStatRow> rows;
        std::optional<qint64> expected;
    };
    // From 2026-05-30 to 2026-06-03 is 4 days; from 2026-03-28 it is 3 + 30 + 31 + 3 = 67. A row
    // dated after today yields 0 rather than a negative number. A key that names no date is passed
    // over instead of failing the whole figure.
    const Case cases[] = {
        {"answersToday", {row(u"2026-06-03"_s, 3)}, 0},
        {"answersOnlyYesterday", {row(u"2026-06-02"_s, 3)}, 1},
        {"todayWithoutAnswersIsIgnored", {row(u"2026-05-30"_s, 3), row(u"2026-06-03"_s, 0)}, 4},
        {"latestByKeyNotByRowOrder", {row(u"2026-06-01"_s, 3), row(u"2026-05-01"_s, 3)}, 2},
        {"noAnsweredDay", {row(u"2026-06-01"_s, 0)}, std::nullopt},
        {"noRows", {}, std::nullopt},
        // Calendar days: the 23-hour day of the spring change still counts as one.
        {"acrossSpringChange", {row(u"2026-03-28"_s, 3)}, 67},
        {"rowAfterTodayCountsAsToday", {row(u"2026-06-05"_s, 3)}, 0},
        {"keyThatNamesNoDateIsSkipped", {row(u"2026-06-01"_s, 3), row(u"2026-xx-09"_s, 3)}, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(compute(c.rows).daysSinceLastActive, c.expected) << c.name;
}

} // namespace
