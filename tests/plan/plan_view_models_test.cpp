/*
 * Exercises the three plan view models directly in C++, with no QML involved. Each test builds a
 * SessionFixture, writes settings or raw rows, hands the session to a model with setSession, and
 * reads the model's maps and properties. Wherever a model follows database or settings changes on
 * its own, the test waits with qWaitFor. The helpers insert met goal days, questions due since
 * yesterday, or temporary triggers that make every later settings write abort. Dates below count
 * from the fixture clock's Saturday.
 */
#include "app/session/app_session.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/catalog/domain/question.h"
#include "features/quiz/domain/quiz_config.h"
#include "instanzenzug_model.h"
#include "streak_calendar_model.h"
#include "study_plan_model.h"

#include "../app/session_fixture.h"
#include "support/event_wait.h"

#include <QSignalSpy>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Marks each given ISO day as goal met with the given answer count, 10 unless stated. A failed
// settle ASSERT only returns from this helper.
void storeGoalDays(SessionFixture &fx, const QStringList &days, qint64 answered = 10) {
    fx.query([&](db::Db &db) {
        for (const QString &day : days) {
            auto row = db::DailyStats::insert(day);
            row.set(&db::DailyStatRow::answered, answered).set(&db::DailyStatRow::goalMet, true);
            db.insert(row);
        }
    });
    ASSERT_TRUE(settle(fx.boot->database()));
}

/// `count` questions of the chosen subject answered once and due since yesterday.
void storeDue(SessionFixture &fx, int count) {
    const auto catalog = fx.session->examCatalog();
    ASSERT_GE(catalog->playable().size(), count);
    const Instant now = fx.clock.now();
    fx.query([&](db::Db &db) {
        for (int i = 0; i < count; ++i) {
            // Each question is created two days ago in box 1 with a due time one day ago, so every
            // one of them counts as due now.
            auto row = db::QuestionStates::insert(catalog->playable()[i]->id, now.addSecs(-2 * 86400));
            row.set(&db::QuestionStateRow::box, qint64(1))
                .set(&db::QuestionStateRow::dueAt, std::optional(now.addSecs(-86400)))
                .set(&db::QuestionStateRow::lastOutcome, std::optional(u"correct"_s))
                .set(&db::QuestionStateRow::attempts, qint64(1));
            db.insert(row);
        }
    });
    ASSERT_TRUE(settle(fx.boot->database()));
}

/// Every later write of the settings record fails, as on a full disk.
void failSettingsWrites(SessionFixture &fx) {
    // Creates one BEFORE trigger each for INSERT and UPDATE on settings, and each raises ABORT.
    // TEMP triggers belong to the connection that created them.
    fx.query([](db::Db &db) {
        for (const char *when : {"INSERT", "UPDATE"})
            db.rawUpdate(std::string("CREATE TEMP TRIGGER refuse_settings_") + when + " BEFORE " + when
                             + " ON settings BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END",
                         {}, {});
    });
}

TEST(StreakCalendarModel, HeadAndPagingBackAcrossTheYearToTheFirstGoalMonth) {
    SessionFixture fx; // today is Saturday, 14 March 2026
    // One goal day, nearly three months back, with nothing since: the current streak is 0 and the
    // best is 1.
    storeGoalDays(fx, {u"2025-12-20"_s});
    StreakCalendarModel model;
    model.setSession(fx.session.get());

    EXPECT_EQ(model.head()[u"figure"_s].toString(), u"0"_s);
    EXPECT_EQ(model.head()[u"label"_s].toString(), u"TAGE IN SERIE"_s);
    EXPECT_EQ(model.head()[u"best"_s].toString(), u"Bestleistung: 1 Tag"_s);
    EXPECT_EQ(model.monthTitle(), u"März 2026"_s);
    // The grid starts weeks on Monday, so a month whose first day is a Sunday has 6 leading
    // blanks.
    EXPECT_EQ(model.leadingBlanks(), 6); // 1 March 2026 is a Sunday
    EXPECT_FALSE(model.canGoForward());

    QStringList titles;
    // Pages back while allowed: three steps, ending at the month of the only goal day.
    while (model.canGoBack()) {
        model.previousMonth();
        titles << model.monthTitle();
    }
    EXPECT_EQ(titles, (QStringList{u"Februar 2026"_s, u"Jänner 2026"_s, u"Dezember 2025"_s}));
    // Another step at the limit is ignored, so the offset stays at −3.
    model.previousMonth(); // refused at the first goal month
    EXPECT_EQ(model.monthOffset(), -3);
    // Index 19 is the 20th, the stored goal day, so it carries the goal state and its spoken
    // label.
    const QVariantMap marked = model.days()[19].toMap();
    EXPECT_EQ(marked[u"state"_s].toString(), u"goal"_s);
    EXPECT_EQ(marked[u"spoken"_s].toString(), u"20. Dezember, Tagesziel erreicht"_s);

    model.nextMonth();
    EXPECT_EQ(model.monthTitle(), u"Jänner 2026"_s);
    EXPECT_TRUE(model.canGoForward());
}

TEST(StreakCalendarModel, TodaysGoalMakesOneDayAndFollowsTheStoredDays) {
    SessionFixture fx;
    StreakCalendarModel model;
    model.setSession(fx.session.get());
    // With no rows the head reads 0 of 10, index 13 (the 14th) is today, and there is no earlier
    // month to page to.
    EXPECT_EQ(model.head()[u"spoken"_s].toString(), u"0 Tage in Serie. Heute 0 von 10 Fragen, noch 10 bis zum Stempel."_s);
    EXPECT_FALSE(model.canGoBack());
    EXPECT_EQ(model.days()[13].toMap()[u"state"_s].toString(), u"today"_s);

    // Storing today's goal updates the model without a second setSession; the test waits for the
    // figure to reach 1.
    storeGoalDays(fx, {u"2026-03-14"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.head()[u"figure"_s].toString() == u"1"_s; }, kEventWait));
    EXPECT_EQ(model.head()[u"label"_s].toString(), u"TAG IN SERIE"_s);
    EXPECT_EQ(model.head()[u"spoken"_s].toString(), u"1 Tag in Serie. Heute geschafft: Der Stempel ist gesetzt."_s);
    // The best line is empty when the current streak equals the best.
    EXPECT_EQ(model.head()[u"best"_s].toString(), QString());
    EXPECT_EQ(model.days()[13].toMap()[u"state"_s].toString(), u"goal"_s);
}

TEST(StudyPlanModel, ChangesGoThroughTheSettingsAndAreStored) {
    SessionFixture fx;
    const QString area = fx.firstArea();
    fx.session->settings()->setActiveExam(area).waitForFinished();
    StudyPlanModel model;
    model.setSession(fx.session.get());
    ASSERT_TRUE(model.hasSubject());
    // The picker starts the day after today and opens 30 days ahead: the 14th plus 30 is 13 April.
    EXPECT_EQ(model.pickerFirst(), QDate(2026, 3, 15));
    EXPECT_EQ(model.pickerInitial(), QDate(2026, 4, 13));

    // Today is below pickerFirst, so it is refused and nothing is stored for the area.
    model.pickDate(QDate(2026, 3, 14)); // today: refused
    EXPECT_FALSE(fx.session->settings()->settings().examDates().contains(area));
    model.pickDate(QDate(2026, 3, 22));
    EXPECT_EQ(fx.session->settings()->settings().examDates().value(area), u"2026-03-22"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.countdown()[u"hasPlan"_s].toBool(); }, kEventWait));
    // The countdown is the gap from today to the exam: 22 − 14 = 8 days.
    EXPECT_EQ(model.countdown()[u"days"_s].toString(), u"8"_s);

    // Day 6 is Saturday. weekdays() is indexed from Monday at 0, so its entry is at 5.
    model.toggleWeekday(6);
    EXPECT_FALSE(fx.session->settings()->settings().studyWeekdays().contains(6));
    // The plan follows before its figure is adopted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.weekdays()[5].toMap()[u"selected"_s].toBool(); }, kEventWait));

    // The spy is set up before adoptPlan. The isEmpty-or-wait check then also accepts a message
    // emitted synchronously.
    QSignalSpy messages(&model, &StudyPlanModel::message);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.adopt()[u"enabled"_s].toBool(); }, kEventWait));
    model.adoptPlan();
    ASSERT_TRUE(!messages.isEmpty() || messages.wait(kEventWait));
    const int goal = fx.session->settings()->dailyGoal();
    EXPECT_EQ(messages.at(0).at(0).toString(), u"Tagesziel auf "_s + QString::number(goal) + u" Fragen gesetzt."_s);
    // Once adopted, the goal equals the plan's figure, so the button must disable again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.adopt()[u"enabled"_s].toBool(); }, kEventWait));

    model.removeDate();
    ASSERT_TRUE(settle(fx.boot->database()));
    // Reads the settings back from the database with SettingsController::load, so the check covers
    // what was stored and not only what is held in memory.
    const AppSettings stored = fx.query([](db::Db &db) { return SettingsController::load(db); });
    EXPECT_FALSE(stored.examDates().contains(area));
    EXPECT_FALSE(stored.studyWeekdays().contains(6));
    EXPECT_EQ(stored.dailyGoal(), goal);
}

TEST(StudyPlanModel, AFailedWriteIsReportedAndTheStoredValueComesBack) {
    SessionFixture fx;
    const QString area = fx.firstArea();
    fx.session->settings()->setActiveExam(area).waitForFinished();
    StudyPlanModel model;
    model.setSession(fx.session.get());
    // Wednesday (3) must start out selected so that toggling it is a change.
    const QList<int> before = fx.session->settings()->studyWeekdays();
    ASSERT_TRUE(before.contains(3));
    failSettingsWrites(fx);

    struct Step {
        const char *name;
        std::function<void()> act;
        std::function<bool()> restored;
    };
    // Each step pairs an action with a check that the controller's value went back to what was
    // stored, since the write was refused.
    const Step steps[] = {
        {"weekday", [&] { model.toggleWeekday(3); },
         [&] { return fx.session->settings()->studyWeekdays() == before; }},
        {"exam date", [&] { model.pickDate(QDate(2026, 4, 1)); },
         [&] { return !fx.session->settings()->settings().examDates().contains(area); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        QSignalSpy messages(&model, &StudyPlanModel::message);
        step.act();
        // The failure may already have been handled when the write failed at once.
        ASSERT_TRUE(!messages.isEmpty() || messages.wait(kEventWait));
        EXPECT_TRUE(messages.at(0).at(0).toString().startsWith(u"Die Änderung konnte nicht gespeichert werden."_s))
            << messages.at(0).at(0).toString().toStdString();
        ASSERT_TRUE(QTest::qWaitFor(step.restored, kEventWait));
    }
    // The page shows what is stored once the dashboard values follow.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return model.weekdays()[2].toMap()[u"selected"_s].toBool() && !model.hasExamDate(); }, kEventWait));
}

TEST(StudyPlanModel, PickerBoundsFollowTheLearningDayAcrossTheAutumnClockChange) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    // 00:30 in Vienna on 25 October 2026, the night the clocks go back: 24
    // hours later it is still the 25th there.
    fx.clock.set(Instant::fromUtc(2026, 10, 24, 22, 30));
    fx.session->nowTicker()->tick();
    StudyPlanModel model;
    model.setSession(fx.session.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.today() == QDate(2026, 10, 25); }, kEventWait));
    // First and initial are counted in calendar days from the local today: the next day, and 30
    // days later.
    EXPECT_EQ(model.pickerFirst(), QDate(2026, 10, 26));
    EXPECT_EQ(model.pickerInitial(), QDate(2026, 11, 24));
    EXPECT_EQ(model.pickerLast(), QDate(2029, 12, 31));
    // Today is refused here as well, so no exam date is stored.
    model.pickDate(QDate(2026, 10, 25));
    EXPECT_TRUE(fx.session->settings()->settings().examDates().isEmpty());
}

TEST(InstanzenzugModel, ContinueReviewsUpToTwentyDueOrOpensTraining) {
    struct Case {
        int due;
        int questions; // 0: the training setup opens
    };
    // Due counts of 35, 3 and 0: a review capped at 20, a review of all 3, and no round at all.
    for (const Case &c : {Case{35, 20}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.due);
        SessionFixture fx;
        fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
        storeDue(fx, c.due);
        InstanzenzugModel model;
        model.setSession(fx.session.get());
        EXPECT_EQ(model.dueNow(), c.due);
        QSignalSpy started(&model, &InstanzenzugModel::startRound);
        model.continueLearning();
        if (c.questions == 0) {
            EXPECT_TRUE(started.isEmpty());
            // With nothing due no round starts; the router moves to the training setup instead.
            EXPECT_EQ(fx.session->router()->location(), u"/spielen/einrichten/training"_s);
            continue;
        }
        ASSERT_EQ(started.size(), 1);
        // The round's configuration travels as a string in the signal and is decoded. It must be a
        // review of the expected size over all sections and not limited to new questions.
        const QuizConfig config = QuizConfig::decode(started.at(0).at(0).toString());
        EXPECT_EQ(config.mode(), QuizMode::review);
        EXPECT_EQ(config.questionCount(), c.questions);
        EXPECT_TRUE(config.sectionKeys().isEmpty());
        EXPECT_FALSE(config.onlyNew());
    }
}

} // namespace
