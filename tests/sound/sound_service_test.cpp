/*
 * Drives SoundService with the fake backend and fake clock, and checks its behaviour through the
 * order of the logged player calls. The fixture gives ownership of both fakes to the service but
 * keeps raw pointers to steer them. initialise waits for init and clears the log, so each test
 * starts from its own calls. The tests cover preloading, the pool of three players, the 80 ms
 * repeat guard, round-robin reuse, app activity, volume clamping, races during music set-up,
 * failure logging and disposal.
 */
#include "core/sound/sound_service.h"
#include "fake_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

using test::waitFor;

class SoundServiceTest : public ::testing::Test {
protected:
    SoundServiceTest() {
        // The raw pointers are taken before the moves and stay valid for as long as the service
        // owns the objects.
        auto fakeBackend = std::make_unique<test::FakeAudioBackend>(log);
        auto fakeTime = std::make_unique<test::FakeMonotonicTime>();
        backend = fakeBackend.get();
        time = fakeTime.get();
        service = std::make_unique<SoundService>(std::move(fakeBackend), std::move(fakeTime));
    }

    void initialise() {
        ASSERT_TRUE(waitFor(service->init()));
        // Drops the calls made by init, so later assertions see only the test's own calls.
        log.take();
    }

    // Drains the whole log but keeps only the play lines, so stop calls from player reuse do not
    // count.
    QStringList plays() {
        QStringList out;
        for (const QString &call : log.take())
            if (call.startsWith(u"play "_s))
                out << call;
        return out;
    }

    // Declared before service, so it is destroyed after it; members go in reverse order, and the
    // players hold references to this log.
    test::AudioLog log;
    test::FakeAudioBackend *backend = nullptr;
    test::FakeMonotonicTime *time = nullptr;
    std::unique_ptr<SoundService> service;
};

TEST_F(SoundServiceTest, InitPreloadsEveryEffectInOrderAndFillsThePoolOnce) {
    initialise();
    EXPECT_EQ(backend->preloaded,
              (QStringList{u"sounds/select.wav"_s, u"sounds/correct.wav"_s, u"sounds/wrong.wav"_s,
                           u"sounds/success.wav"_s, u"sounds/unlock.wav"_s, u"sounds/coin.wav"_s,
                           u"sounds/stamp.wav"_s, u"sounds/level_up.wav"_s}));
    ASSERT_EQ(service->poolSize(), 3);
    EXPECT_EQ(backend->players[0]->playerId(), u"sfx-0"_s);
    EXPECT_EQ(backend->players[2]->playerId(), u"sfx-2"_s);

    // A second init must neither preload again nor grow the pool.
    EXPECT_TRUE(waitFor(service->init()));
    EXPECT_EQ(backend->preloaded.size(), 8);
    EXPECT_EQ(service->poolSize(), 3);
}

TEST_F(SoundServiceTest, InitFailuresAreLoggedAndKeepWhatWasCreated) {
    test::LogCapture capture("lumora.sound");
    backend->failContext = u"kein Gerät"_s;
    // Only the first pool player is created; the context failure is logged but does not stop the
    // pool set-up.
    backend->failPlayerFrom = 1;
    initialise();
    EXPECT_EQ(capture.lines(), (QStringList{u"Audiokontext nicht gesetzt: kein Gerät"_s,
                                            u"Soundeffekte nicht verfügbar: kein Player"_s}));
    EXPECT_EQ(service->poolSize(), 1);
    waitFor(service->play(Sfx::Coin));
    // The default effect volume appears as 0.8 in the log line.
    EXPECT_EQ(plays(), QStringList{u"play sfx-0 sounds/coin.wav 0.8"_s});
}

TEST_F(SoundServiceTest, RepeatGuardDropsTheSameEffectWithinEightyMilliseconds) {
    struct Case {
        qint64 gapMicros;
        int expectedPlays;
    };
    // 79999 microseconds is still inside the 80 ms window and drops the repeat; 80000 microseconds
    // lets it through.
    const Case cases[] = {{50'000, 1}, {79'999, 1}, {80'000, 2}, {300'000, 2}};
    initialise();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gapMicros);
        time->micros += 1'000'000; // clear of the previous case
        waitFor(service->play(Sfx::Correct));
        time->micros += c.gapMicros;
        waitFor(service->play(Sfx::Correct));
        EXPECT_EQ(plays().size(), c.expectedPlays);
    }
}

TEST_F(SoundServiceTest, DifferentEffectsWithinTheGuardBothPlayOnTheirOwnPlayers) {
    initialise();
    waitFor(service->play(Sfx::Correct));
    time->advanceMs(10);
    waitFor(service->play(Sfx::Coin));
    // Each new effect goes to the next pool player instead of replacing the one just started.
    EXPECT_EQ(plays(), (QStringList{u"play sfx-0 sounds/correct.wav 0.8"_s, u"play sfx-1 sounds/coin.wav 0.8"_s}));
}

TEST_F(SoundServiceTest, FourthEffectStopsAndReusesTheFirstPlayer) {
    initialise();
    // The futures are not awaited one by one: all four plays are issued, then processEvents runs
    // their continuations.
    for (Sfx sfx : {Sfx::Select, Sfx::Correct, Sfx::Success, Sfx::Unlock})
        service->play(sfx);
    QCoreApplication::processEvents();
    // Each play first stops its player, and the fourth effect wraps back to sfx-0.
    EXPECT_EQ(log.take(), (QStringList{
                              u"stop sfx-0"_s, u"play sfx-0 sounds/select.wav 0.8"_s,
                              u"stop sfx-1"_s, u"play sfx-1 sounds/correct.wav 0.8"_s,
                              u"stop sfx-2"_s, u"play sfx-2 sounds/success.wav 0.8"_s,
                              u"stop sfx-0"_s, u"play sfx-0 sounds/unlock.wav 0.8"_s,
                          }));
}

TEST_F(SoundServiceTest, NothingPlaysNorCountsWhileDisabledOrInactive) {
    initialise();
    service->setSfxEnabled(false);
    waitFor(service->play(Sfx::Wrong));
    service->setSfxEnabled(true);
    service->setAppActive(false);
    time->advanceMs(10);
    waitFor(service->play(Sfx::Wrong));
    // No request made while effects are disabled or the app is inactive reaches a player.
    EXPECT_EQ(plays(), QStringList{});

    // Neither request recorded a start, so the guard lets this one through.
    service->setAppActive(true);
    time->advanceMs(10);
    waitFor(service->play(Sfx::Wrong));
    EXPECT_EQ(plays(), QStringList{u"play sfx-0 sounds/wrong.wav 0.8"_s});
}

TEST_F(SoundServiceTest, LeavingTheAppStopsEveryEffectAndPausesTheMusic) {
    initialise();
    waitFor(service->setMusic(true, 0.35));
    log.take();
    service->setAppActive(false);
    // The effects are stopped in pool order before the music is paused.
    EXPECT_EQ(log.take(), (QStringList{u"stop sfx-0"_s, u"stop sfx-1"_s, u"stop sfx-2"_s, u"music pause"_s}));
    service->setAppActive(true);
    EXPECT_EQ(log.take(), QStringList{u"music resume"_s});
}

TEST_F(SoundServiceTest, PlaybackFailureIsLoggedWithTheEffectName) {
    test::LogCapture capture("lumora.sound");
    initialise();
    // Player 0 takes the first play after init, so this play fails.
    backend->players[0]->failPlay = u"Gerät belegt"_s;
    // The returned future still finishes normally; the failure shows only in the log.
    EXPECT_TRUE(waitFor(service->play(Sfx::LevelUp)));
    EXPECT_EQ(capture.lines(), QStringList{u"Sound levelUp fehlgeschlagen: Gerät belegt"_s});
}

TEST_F(SoundServiceTest, VolumesAreClampedToTheUnitRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN becomes 0, the bottom of the range, and does not keep the previous volume.
    const std::pair<double, double> cases[] = {{1.7, 1.0}, {-0.2, 0.0}, {nan, 0.0}, {0.45, 0.45}};
    initialise();
    for (const auto &[given, expected] : cases) {
        SCOPED_TRACE(given);
        service->setSfxVolume(given);
        EXPECT_EQ(service->sfxVolume(), expected);
        waitFor(service->setMusic(true, given));
        EXPECT_EQ(service->musicVolume(), expected);
        // The music player receives the clamped value as well.
        EXPECT_TRUE(log.take().contains(u"music volume "_s + QString::number(expected)));
    }
}

TEST_F(SoundServiceTest, MusicPlayerIsCreatedOnceWhenAskedTwiceDuringItsSetUp) {
    initialise();
    backend->holdMusic = true;
    QFuture<void> first = service->setMusic(true, 0.5);
    // Both calls arrive while the first set-up is still held open.
    QFuture<void> second = service->setMusic(true, 0.2);
    backend->finishMusic();
    ASSERT_TRUE(waitFor(first));
    ASSERT_TRUE(waitFor(second));
    EXPECT_EQ(backend->musicCreations, 1);
    EXPECT_EQ(backend->musicRequests, QStringList{u"music sounds/music_loop.wav 0.5"_s});
    // Whichever continuation runs, the player ends in the state of the last call.
    const QStringList calls = log.take();
    ASSERT_GE(calls.size(), 2);
    // Only the last two calls are fixed, because the earlier volume and resume calls depend on
    // which continuation runs first.
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList{u"music volume 0.2"_s, u"music resume"_s}));
}

TEST_F(SoundServiceTest, MusicSwitchedOffDuringItsSetUpNeverStarts) {
    initialise();
    backend->holdMusic = true;
    QFuture<void> on = service->setMusic(true, 0.35);
    // Switching off is awaited while the set-up is still held.
    waitFor(service->setMusic(false, 0.35));
    backend->finishMusic();
    ASSERT_TRUE(waitFor(on));
    // The player is kept once it exists, but it is never resumed.
    EXPECT_TRUE(service->hasMusicPlayer());
    EXPECT_FALSE(log.take().contains(u"music resume"_s));
}

TEST_F(SoundServiceTest, MusicWhileInactiveIsPreparedAndStartsOnReturn) {
    initialise();
    service->setAppActive(false);
    log.take();
    // While the app is inactive, the player is created but not resumed.
    waitFor(service->setMusic(true, 0.35));
    EXPECT_EQ(backend->musicCreations, 1);
    EXPECT_FALSE(log.take().contains(u"music resume"_s));
    service->setAppActive(true);
    EXPECT_EQ(log.take(), QStringList{u"music resume"_s});
}

TEST_F(SoundServiceTest, MusicOffWithoutAPlayerCreatesNone) {
    initialise();
    waitFor(service->setMusic(false, 0.35));
    EXPECT_EQ(backend->musicCreations, 0);
    EXPECT_EQ(log.take(), QStringList{});
}

TEST_F(SoundServiceTest, FailedMusicSetUpIsLoggedAndTriedAgainNextTime) {
    test::LogCapture capture("lumora.sound");
    initialise();
    backend->failMusic = u"Datei fehlt"_s;
    waitFor(service->setMusic(true, 0.35));
    EXPECT_FALSE(service->hasMusicPlayer());
    EXPECT_EQ(capture.lines(), QStringList{u"Musik nicht verfügbar: Datei fehlt"_s});

    backend->failMusic.clear();
    waitFor(service->setMusic(true, 0.35));
    // The second request creates a player again, because the failed one left nothing to reuse.
    EXPECT_EQ(backend->musicCreations, 2);
    EXPECT_TRUE(service->hasMusicPlayer());
}

TEST_F(SoundServiceTest, DisposeReleasesThePoolInOrderThenTheMusic) {
    initialise();
    waitFor(service->setMusic(true, 0.35));
    log.take();
    ASSERT_TRUE(waitFor(service->dispose()));
    EXPECT_EQ(log.take(),
              (QStringList{u"release sfx-0"_s, u"release sfx-1"_s, u"release sfx-2"_s, u"release music"_s}));
    // After dispose, play reaches no player and logs nothing.
    waitFor(service->play(Sfx::Select));
    EXPECT_EQ(plays(), QStringList{});
}

} // namespace
} // namespace lumora
