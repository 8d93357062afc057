/*
 * Exercises the home and play view models against a full session from SessionFixture, checking
 * what each exposes with and without a chosen subject, the signal and routes their actions
 * produce, and when the shared HomeInputs object recomputes. Settings writes are asynchronous, so
 * the tests first wait on the returned future, then wait for HomeInputs::changed or drain the
 * event queue before reading results. HomeInputs::of hands both view models the same child of the
 * session, which is why one settings write must yield exactly one recomputation.
 */
#include "app/session/app_session.h"
#include "features/home/ui/home_inputs.h"
#include "features/home/ui/home_view_model.h"
#include "features/home/ui/play_view_model.h"
#include "features/quiz/domain/quiz_config.h"

#include "../app/session_fixture.h"
#include "support/event_wait.h"

#include <QSignalSpy>

#include <functional>
#include <utility>
#include <vector>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(HomeViewModel, WithoutASubjectOnlyTheChoiceIsOffered) {
    // Without setActiveExam there is no subject, so the exam strip map stays empty and the banner
    // is an empty string.
    SessionFixture fx;
    HomeViewModel home;
    home.setSession(fx.session.get());
    EXPECT_FALSE(home.hasSubject());
    EXPECT_TRUE(home.examStrip().isEmpty());
    EXPECT_EQ(home.changedBanner(), QString());
}

TEST(HomeViewModel, FreshLearnerIsOfferedTheDailyRound) {
    SessionFixture fx;
    // The active exam is set and awaited before setSession, so the view model finds a subject
    // right away. A fresh learner has nothing due and an open daily round, so the daily action is
    // offered.
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    HomeViewModel home;
    home.setSession(fx.session.get());
    ASSERT_TRUE(home.hasSubject());
    const QVariantMap hero = home.hero();
    EXPECT_EQ(hero[u"actionLabel"_s].toString(), u"Tagesrunde starten"_s);
    EXPECT_EQ(hero[u"dateLine"_s].toString(), u"SAMSTAG, 14. MÄRZ"_s);
    EXPECT_EQ(home.examStrip()[u"title"_s].toString(), u"Prüfungstermin eintragen"_s);
    EXPECT_EQ(home.statCells().size(), 3);
    EXPECT_EQ(home.todayRows().size(), 2); // Lernkartei and Aktenlauf beside the daily round
    EXPECT_TRUE(home.footer().contains(u" Fragenbestand: "_s));

    QSignalSpy started(&home, &HomeViewModel::startRound);
    // The primary action emits startRound with the config encoded as a string; decoding it gives
    // back the five-question daily config.
    home.runPrimaryAction();
    ASSERT_EQ(started.size(), 1);
    const QuizConfig config = QuizConfig::decode(started.at(0).at(0).toString());
    EXPECT_EQ(config.mode(), QuizMode::daily);
    EXPECT_EQ(config.questionCount(), 5);

    // Rows and the shop navigate through the session router, and the review row leads to the setup
    // route for that mode.
    home.openRow(u"review"_s);
    EXPECT_EQ(fx.session->router()->location(), u"/spielen/einrichten/review"_s);
    home.openShop();
    EXPECT_EQ(fx.session->router()->location(), u"/shop"_s);
}

TEST(HomeInputs, BothTabsShareOneSetAndABurstIsComputedOnce) {
    SessionFixture fx;
    HomeViewModel home;
    PlayViewModel play;
    home.setSession(fx.session.get());
    play.setSessionObject(fx.session.get());
    HomeInputs *inputs = HomeInputs::of(fx.session.get());
    // Two view models asking for inputs still leave a single HomeInputs child on the session.
    EXPECT_EQ(fx.session->findChildren<HomeInputs *>().size(), 1);

    QSignalSpy recomputed(inputs, &HomeInputs::changed);
    QSignalSpy homeChanged(&home, &HomeViewModel::changed);
    // One settings write announces both the settings and the subject.
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    // The tick lands in the same burst as the settings write and must not cause a second
    // recomputation.
    fx.session->nowTicker()->tick();
    ASSERT_TRUE(recomputed.wait(test::kEventWait));
    // The short extra wait gives any late second recomputation time to arrive before the counts
    // are checked.
    QTest::qWait(20);
    EXPECT_EQ(recomputed.size(), 1);
    EXPECT_EQ(homeChanged.size(), 1);
    EXPECT_TRUE(home.hasSubject());
    EXPECT_TRUE(play.hasSubject());
}

/// Runs what was queued on the event loop so far, a recomputation included.
void drainQueued() {
    bool reached = false;
    QObject marker;
    // A queued call runs after everything queued before it, so once it has run, any recomputation
    // scheduled earlier has run too. A failed ASSERT here returns from this helper only.
    QMetaObject::invokeMethod(&marker, [&reached] { reached = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&reached] { return reached; }, test::kEventWait));
}

TEST(HomeInputs, OfTheSettingsOnlyTheDailyGoalRecomputesTheFigures) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    HomeInputs *inputs = HomeInputs::of(fx.session.get());
    drainQueued();
    SettingsController *settings = fx.session->settings();
    // Each entry pairs a name for the failure message with a write that returns its future; none
    // of these settings may trigger a recomputation.
    const std::vector<std::pair<const char *, std::function<QFuture<void>()>>> others{
        {"sound", [&] { return settings->setSfxEnabled(!settings->sfxEnabled()); }},
        {"music volume", [&] { return settings->setMusicVolume(0.2); }},
        {"reduced motion", [&] { return settings->setReducedMotion(!settings->reducedMotion()); }},
        {"theme", [&] { return settings->setThemeMode(ThemeMode::Dark); }},
        {"learning hints", [&] { return settings->setLearningHints(!settings->learningHints()); }},
        {"preferred section", [&] { return settings->togglePreferredSection(u"EO"_s); }},
        {"exam target", [&] { return settings->setExamTargetPercent(80); }},
        {"reminder", [&] { return settings->setReminderMinutes(7 * 60); }},
    };
    QSignalSpy recomputed(inputs, &HomeInputs::changed);
    for (const auto &[name, change] : others) {
        change().waitForFinished();
        // Draining after each write means a queued recomputation would already have fired, so a
        // count of 0 proves the write was ignored.
        drainQueued();
        EXPECT_EQ(recomputed.size(), 0) << name;
        recomputed.clear();
    }

    // Adding 5 guarantees a goal different from the current one, so the write is a real change
    // that must recompute.
    const int goal = inputs->stats().dailyGoal + 5;
    settings->setDailyGoal(goal).waitForFinished();
    ASSERT_TRUE(recomputed.wait(test::kEventWait));
    EXPECT_EQ(inputs->stats().dailyGoal, goal);
}

TEST(HomeInputs, TheExamPlanFollowsTheExamDateAndTheStudyDays) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    HomeInputs *inputs = HomeInputs::of(fx.session.get());
    drainQueued();
    // No exam date is stored at first, so the plan view has none.
    EXPECT_FALSE(inputs->examPlan().examDate);

    QSignalSpy recomputed(inputs, &HomeInputs::changed);
    const QString area = fx.firstArea();
    // Storing a date for the active area gives both a date and a plan.
    fx.session->settings()
        ->update([&](const AppSettings &s) { return s.withExamDates({{area, u"2026-06-30"_s}}); })
        .waitForFinished();
    ASSERT_TRUE(recomputed.wait(test::kEventWait));
    ASSERT_TRUE(inputs->examPlan().examDate);
    EXPECT_EQ(*inputs->examPlan().examDate, QDate(2026, 6, 30));
    ASSERT_TRUE(inputs->examPlan().plan);

    const ExamPlanView before = inputs->examPlan();
    recomputed.clear();
    // Restricting study to one weekday must change the plan, which is checked by comparing whole
    // ExamPlanView values.
    fx.session->settings()->update([](const AppSettings &s) { return s.withStudyWeekdays({1}); }).waitForFinished();
    ASSERT_TRUE(recomputed.wait(test::kEventWait));
    EXPECT_NE(inputs->examPlan(), before) << "one study day a week changes the plan";
}

TEST(PlayViewModel, TilesAndTheStandardDuelRecord) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    PlayViewModel play;
    play.setSessionObject(fx.session.get());
    // A fresh learner sees the daily round next, two today tiles and four practice tiles; the duel
    // tile, index 3, has no badge yet.
    EXPECT_EQ(play.nextUp()[u"action"_s].toString(), u"daily"_s);
    ASSERT_EQ(play.todayTiles().size(), 2);
    ASSERT_EQ(play.practiceTiles().size(), 4);
    EXPECT_FALSE(play.practiceTiles()[3].toMap()[u"hasBadge"_s].toBool());

    // The key uses the same standard duel settings as playDuelRecordConfig: 10 questions, 90
    // seconds and the area.
    const QString key = QuizConfig({.mode = QuizMode::duel, .questionCount = 10, .timeLimitSeconds = 90,
                                    .areaId = fx.firstArea()})
                            .comparisonKey();
    fx.query([&](db::Db &db) { db.insert(db::DuelRecords::insert(key, 7, 10, 80000, fx.clock.now(), u"s1"_s)); });
    // The tile refreshes asynchronously after the database write, so the test polls until the
    // badge appears; a record of 7 of 10 reads "Bestwert 7/10".
    ASSERT_TRUE(QTest::qWaitFor([&] { return play.practiceTiles()[3].toMap()[u"hasBadge"_s].toBool(); }, test::kEventWait));
    EXPECT_EQ(play.practiceTiles()[3].toMap()[u"badgeText"_s].toString(), u"Bestwert 7/10"_s);

    play.openTile(u"exam"_s);
    EXPECT_EQ(fx.session->router()->location(), u"/spielen/einrichten/exam"_s);
}

} // namespace
