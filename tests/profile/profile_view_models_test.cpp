/*
 * Checks ProfileViewModel and StatsViewModel against a live session: their texts, rows and
 * figures, how they follow settings and stored progress, and how they route. The view models read
 * their data once a session is set and then update asynchronously. Tests that change settings or
 * the database therefore poll with qWaitFor until the expected value appears. rowValue and
 * overviewValue flatten the QVariant lists the views expose. They return marker strings for a
 * missing row, a row without a value, or a missing line, so a mismatch shows what was absent.
 */
#include "features/profile/ui/profile_view_model.h"
#include "features/profile/ui/stats_view_model.h"

#include "profile_seed.h"
#include "support/event_wait.h"

#include <QSignalSpy>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QString rowValue(const QVariantList &rows, const QString &title) {
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (map[u"title"_s].toString() == title)
            return map[u"hasValue"_s].toBool() ? map[u"value"_s].toString() : u"(none)"_s;
    }
    return u"(no row)"_s;
}

QString overviewValue(const StatsViewModel &vm, const QString &label) {
    for (const QVariant &line : vm.overview())
        if (line.toMap()[u"label"_s].toString() == label)
            return line.toMap()[u"value"_s].toString();
    return u"(no line)"_s;
}

TEST(ProfileViewModel, AFreshLearnerWithoutASubjectOrServer) {
    SessionFixture fx;
    ProfileViewModel vm;
    vm.setSession(fx.session.get());
    EXPECT_EQ(vm.levelLine(), u"LEVEL 1 · ERSTSEMESTER"_s);
    EXPECT_EQ(vm.xpLine(), u"0 / 100 XP bis Level 2 · Lernserie 0 Tage"_s);
    EXPECT_TRUE(vm.activeExam().isEmpty());
    const auto areas = fx.boot->data().catalog->areas();
    ASSERT_EQ(vm.otherExams().size(), areas.size());
    // With no subject chosen, every area is listed among the other exams, and none has been
    // started.
    EXPECT_TRUE(vm.otherExams().first().toMap()[u"line"_s].toString().endsWith(u" · nicht begonnen"_s));
    EXPECT_EQ(rowValue(vm.learningRows(), u"Lernplan"_s), u"Termin eintragen"_s);
    EXPECT_EQ(rowValue(vm.learningRows(), u"Erfolge"_s), u"0 von 12"_s);
    // A session without a server shows no sync state.
    EXPECT_EQ(rowValue(vm.accountRows(), u"Konto & Sicherung"_s), u"(none)"_s);
}

TEST(ProfileViewModel, FollowsTheStoredProgressAndTheSubject) {
    SessionFixture fx;
    ProfileViewModel vm;
    vm.setSession(fx.session.get());
    seedProfile(fx, fx.firstArea());
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    // The active exam and the level line update separately, so each one is awaited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vm.activeExam().isEmpty(); }, kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.levelLine() == u"LEVEL 2 · ERSTSEMESTER"_s; }, kEventWait));
    EXPECT_EQ(vm.xpLine(), u"40 / 150 XP bis Level 3 · Lernserie 0 Tage"_s);
    const QVariantMap active = vm.activeExam();
    EXPECT_EQ(active[u"areaId"_s].toString(), fx.firstArea());
    // Answered once correctly is still in the Lernkartei; the wrong one too.
    EXPECT_EQ(active[u"secure"_s].toInt(), 1);
    EXPECT_EQ(active[u"working"_s].toInt(), 2);
    EXPECT_EQ(vm.otherExams().size(), fx.boot->data().catalog->areas().size() - 1);

    QSignalSpy changed(&vm, &ProfileViewModel::changed);
    fx.session->settings()->setDailyGoal(30).waitForFinished();
    fx.session->settings()->setRemindersEnabled(true).waitForFinished();
    // The reminder time is not pinned here, so only the prefix is compared.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rowValue(vm.learningRows(), u"Einstellungen"_s).startsWith(u"Tagesziel 30 · Erinnerung "_s); },
        kEventWait));
}

TEST(ProfileViewModel, RowsOpenTheirPages) {
    SessionFixture fx;
    ProfileViewModel vm;
    vm.setSession(fx.session.get());
    Router &router = *fx.session->router();
    router.go(u"/profil"_s);
    vm.open(u"/profil/statistik"_s);
    EXPECT_EQ(router.location(), u"/profil/statistik"_s);
    router.go(u"/profil"_s);
    // A page outside the tab opens on top, so going back returns to the profile.
    vm.open(u"/lernkalender"_s);
    EXPECT_EQ(router.location(), u"/lernkalender"_s);
    EXPECT_TRUE(router.pop());
    EXPECT_EQ(router.location(), u"/profil"_s);
}

TEST(StatsViewModel, ShowsTheChosenSubjectsFigures) {
    SessionFixture fx;
    seedProfile(fx, fx.firstArea());
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    StatsViewModel vm;
    vm.setSession(fx.session.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.ready(); }, kEventWait));
    const qsizetype playable = fx.boot->data().catalog->forArea(fx.firstArea())->playable().size();
    // Three of the subject's playable questions were seeded.
    EXPECT_EQ(overviewValue(vm, u"Bearbeitete Fragen"_s), u"3 von "_s + QString::number(playable));
    // Two of three first attempts were correct, which gives 67 %. The one repeat was correct,
    // which gives 100 %.
    EXPECT_EQ(overviewValue(vm, u"Trefferquote beim ersten Versuch"_s), u"67 % (aus 3 Erstversuchen)"_s);
    EXPECT_EQ(overviewValue(vm, u"Trefferquote bei Wiederholungen"_s), u"100 % (aus 1 Wiederholung)"_s);
    // 300000 for the answer over five minutes, then 20, 10 and 5 seconds.
    EXPECT_EQ(overviewValue(vm, u"Gemessene Antwortzeit"_s), u"5 min 35 s"_s);
    // The 12 comes from the seeded daily row.
    EXPECT_EQ(vm.chartSpoken(), u"Balkendiagramm: 12 beantwortete Fragen in den letzten 14 Lerntagen"_s);
    // The last day is the tallest, so its height is 1.0. Nine of twelve correct gives a share of
    // 0.75.
    EXPECT_EQ(vm.days().last().toMap()[u"height"_s].toDouble(), 1.0);
    EXPECT_EQ(vm.days().last().toMap()[u"correctShare"_s].toDouble(), 0.75);
    EXPECT_FALSE(vm.sections().isEmpty());
}

TEST(StatsViewModel, AfterASubjectSwitchNoFiguresOfTheOldSubjectShow) {
    SessionFixture fx;
    ASSERT_GE(fx.boot->data().catalog->areas().size(), 2);
    seedProfile(fx, fx.area(0));
    fx.session->settings()->setActiveExam(fx.area(0)).waitForFinished();
    StatsViewModel vm;
    vm.setSession(fx.session.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.ready(); }, kEventWait));
    ASSERT_EQ(overviewValue(vm, u"Trefferquote beim ersten Versuch"_s), u"67 % (aus 3 Erstversuchen)"_s);

    // The new subject's figures are computed off the window's thread; until
    // they arrive the page shows nothing rather than the old subject's.
    fx.session->settings()->setActiveExam(fx.area(1));
    EXPECT_FALSE(vm.ready());
    // An empty overview still lists its lines, with a dash and zero attempts.
    EXPECT_EQ(overviewValue(vm, u"Trefferquote beim ersten Versuch"_s), u"– (aus 0 Erstversuchen)"_s);
    EXPECT_TRUE(vm.sections().isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.ready(); }, kEventWait));
    const qsizetype playable = fx.boot->data().catalog->forArea(fx.area(1))->playable().size();
    // The new subject has no seeded answers, so none of its playable questions count as worked.
    EXPECT_EQ(overviewValue(vm, u"Bearbeitete Fragen"_s), u"0 von "_s + QString::number(playable));
    EXPECT_EQ(overviewValue(vm, u"Trefferquote beim ersten Versuch"_s), u"– (aus 0 Erstversuchen)"_s);
    EXPECT_FALSE(vm.sections().isEmpty());
}

TEST(StatsViewModel, ABurstOfWritesEndsInTheNewestFigures) {
    SessionFixture fx;
    const SeededProfile seeded = seedProfile(fx, fx.firstArea());
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    StatsViewModel vm;
    vm.setSession(fx.session.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.ready(); }, kEventWait));
    for (int i = 0; i < 20; ++i) {
        // Twenty repeat attempts are written as separate database jobs, each a correct repeat of
        // the first seeded question.
        fx.session->database().run([i, q = seeded.questions[0], now = fx.clock.now()](db::Db &db) {
            db.insert(attemptRow(u"burst"_s + QString::number(i), q, u"correct"_s, false, 1000, now));
        });
    }
    // The view must end by counting 21 repeats: the seeded one plus the twenty.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return overviewValue(vm, u"Trefferquote bei Wiederholungen"_s) == u"100 % (aus 21 Wiederholungen)"_s; },
        kEventWait));
    // Once the database has no pending work, ready must still be true.
    ASSERT_TRUE(settle(fx.session->database()));
    EXPECT_TRUE(vm.ready());
}

} // namespace
