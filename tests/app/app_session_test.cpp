/*
 * Checks how the app session built by SessionFixture reacts to its inputs. The inputs are settings
 * changes, the first frame, lifecycle activity signals and database writes, and the fakes that
 * receive the results are sound, sync and reminder. Each settings change is awaited through its
 * future before the fakes are inspected. Values the session loads on its own are polled with
 * QTest::qWaitFor up to test::kEventWait. A final test checks that NowTicker follows its clock.
 */
#include "app/session/app_session.h"

#include "session_fixture.h"
#include "support/event_wait.h"

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

TEST(AppSession, SoundFollowsTheSettingsAndMusicOnlyItsOwnFields) {
    SessionFixture fx;
    EXPECT_EQ(fx.sound.musicCalls(), 1) << "the music is applied once the sound service is ready";
    EXPECT_TRUE(fx.sound.sfxEnabled());

    // Waiting for the future makes sure the setting has reached the sound fake before it is read.
    fx.session->settings()->setSfxEnabled(false).waitForFinished();
    EXPECT_FALSE(fx.sound.sfxEnabled());
    EXPECT_EQ(fx.sound.musicCalls(), 1) << "a change that touches neither music field does not restart the music";

    fx.session->settings()->setMusicVolume(0.25).waitForFinished();
    EXPECT_EQ(fx.sound.musicCalls(), 2);
    EXPECT_DOUBLE_EQ(fx.sound.musicVolume(), 0.25);
}

TEST(AppSession, SyncsAfterTheFirstFrameAndOnEveryResume) {
    SessionFixture fx;
    EXPECT_EQ(fx.sync.calls(), 0);
    fx.session->firstFrameShown();
    // The second call must not start another sync: the start sync and the reminder each run once,
    // however often the first frame is reported.
    fx.session->firstFrameShown();
    EXPECT_EQ(fx.sync.calls(), 1);
    EXPECT_EQ(fx.sync.lastReason(), u"start"_s);
    EXPECT_EQ(fx.reminder.calls(), 1);

    // Going inactive only pauses the sound. Becoming active again also syncs, with the reason
    // "resume", so the count goes from 1 to 2.
    emit fx.lifecycle.activeChanged(false);
    EXPECT_FALSE(fx.sound.active());
    EXPECT_EQ(fx.sync.calls(), 1);
    emit fx.lifecycle.activeChanged(true);
    EXPECT_TRUE(fx.sound.active());
    EXPECT_EQ(fx.sync.calls(), 2);
    EXPECT_EQ(fx.sync.lastReason(), u"resume"_s);
}

TEST(AppSession, WalletAndChosenSubject) {
    SessionFixture fx;
    // The balance arrives asynchronously. 50 is the start credit from the shipped economy file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.session->coinBalance() == 50; }, test::kEventWait));

    EXPECT_EQ(fx.session->examAreaId(), QString());
    EXPECT_EQ(fx.session->examCatalog(), fx.boot->data().catalog);
    fx.session->settings()->setActiveExam(u"Unbekannt"_s).waitForFinished();
    EXPECT_EQ(fx.session->examAreaId(), QString()) << "an area the catalog lacks counts as none";
    fx.session->settings()->setActiveExam(u"CivilProcedure"_s).waitForFinished();
    EXPECT_EQ(fx.session->examAreaId(), u"CivilProcedure"_s);
    // Once an area is chosen, every question left in the exam catalog belongs to that area.
    for (const auto &q : fx.session->examCatalog()->questions())
        EXPECT_EQ(q.areaId, u"CivilProcedure"_s);
}

TEST(AppSession, ProgressValuesFollowTheDatabase) {
    SessionFixture fx;
    // Both values stay empty until their first load, so the check waits for that before reading
    // value().
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.session->totalXp().hasValue() && fx.session->progressMap().hasValue(); }, test::kEventWait));
    EXPECT_EQ(fx.session->totalXp().value(), 0);
    fx.query([&](db::Db &db) {
        // A 25 XP event written straight to the database must show up in totalXp without any call
        // on the session.
        auto xp = db::XpEvents::insert(u"x1"_s, 25, u"Tagesziel erreicht"_s, fx.clock.now());
        xp.set(&db::XpEventRow::refKey, u"goal:2026-03-14"_s);
        db.insert(xp);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fx.session->totalXp().value() == 25; }, test::kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.session->latestActiveSession().hasValue(); }, test::kEventWait));
    // The outer value is loaded, but the optional inside it is empty because no session has been
    // started yet.
    EXPECT_FALSE(fx.session->latestActiveSession().value().has_value());
    EXPECT_FALSE(fx.session->akten().isEmpty());
    EXPECT_EQ(fx.session->rewardRules().start().rewardKey, u"start"_s);
}

TEST(NowTicker, StartsWithTheClockAndFollowsIt) {
    FakeClock clock(Instant::fromUtc(2026, 3, 28, 22, 59, 30));
    NowTicker now(clock);
    EXPECT_EQ(now.now(), clock.now());
    // The clock is advanced before the spy exists, so only the emission from tick() is counted.
    // The expected instant is exactly one minute after the start, so the check matches only while
    // kIntervalMs equals 60000.
    clock.advanceMs(NowTicker::kIntervalMs);
    QSignalSpy spy(&now, &NowTicker::ticked);
    now.tick();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(now.now(), Instant::fromUtc(2026, 3, 28, 23, 0, 30));
}
