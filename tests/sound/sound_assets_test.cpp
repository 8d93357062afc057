/*
 * Tests the real sound assets and the Qt-based backend. Every shipped WAV must decode the same
 * from the source tree and from the compiled-in resources, the effects must share one rate and
 * stay short, and the music loop must have no seam. It also checks the error texts of preload and
 * of the players, how asset paths are built, and the looping source. Tests that need an audio
 * output skip themselves when there is none, and the no-device test skips when there is one, so
 * the suite passes on both kinds of machine.
 */
#include "core/sound/qt_audio_backend.h"
#include "core/sound/sfx.h"
#include "core/sound/sink_music_player.h"
#include "core/sound/sink_sound_player.h"
#include "core/sound/sound_service.h"
#include "core/sound/wav_reader.h"
#include "fake_audio.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTest>
#include <QtEndian>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;

namespace lumora {
namespace {

// Builds the path below the assets folder of the source tree: sounds/coin.wav becomes the source
// directory plus /assets/sounds/coin.wav.
QString treePath(const QString &asset) { return test::sourceDir() + u"/assets/"_s + asset; }

// Every effect asset in kAllSfx order, followed by the music asset.
QStringList shippedSounds() {
    QStringList assets;
    for (Sfx sfx : kAllSfx)
        assets << sfxAsset(sfx);
    return assets << musicAsset();
}

// Frames divided by the rate: 44100 frames at 44100 Hz give 1.0 second.
double seconds(const PcmSound &sound) { return double(sound.frameCount()) / sound.sampleRate; }

qint16 sampleAt(const PcmSound &sound, qsizetype index) {
    // Reads sample number index from the little-endian bytes at offset 2*index, whatever the host
    // byte order.
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(sound.samples.constData()) + 2 * index);
}

/// The text of a future's failure, or nothing when it succeeded.
template <typename T>
std::optional<std::string> failureOf(QFuture<T> future) {
    // Relies on waitForFinished to rethrow the exception the future failed with; an exception
    // other than AudioError escapes this helper.
    try {
        future.waitForFinished();
    } catch (const AudioError &error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

// A null default device means the system reports no audio output.
bool hasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

TEST(SoundAssetsTest, EveryShippedSoundDecodesTheSameFromTheTreeAndTheResources) {
    // Without the compiled-in resources, every resource load below would fail for a reason
    // unrelated to decoding.
    ASSERT_TRUE(QFile::exists(u":/assets/sounds/coin.wav"_s)) << "the test has the sounds compiled in";
    for (const QString &asset : shippedSounds()) {
        SCOPED_TRACE(asset.toStdString());
        PcmSound fromTree;
        PcmSound fromResources;
        ASSERT_NO_THROW(fromTree = loadWav(treePath(asset)));
        ASSERT_NO_THROW(fromResources = loadWav(u":/assets/"_s + asset));
        EXPECT_EQ(fromTree.sampleRate, fromResources.sampleRate);
        // Comparing the raw sample bytes, not only their count, catches a resource built from a
        // different file.
        EXPECT_EQ(fromTree.samples, fromResources.samples);
    }
}

// One rate for all effects keeps a pool player on the output it opened
// when it goes from one effect to the next.
TEST(SoundAssetsTest, EveryEffectIsShortAndSharesOneSampleRate) {
    for (Sfx sfx : kAllSfx) {
        SCOPED_TRACE(sfxAsset(sfx).toStdString());
        const PcmSound sound = loadWav(treePath(sfxAsset(sfx)));
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_GT(seconds(sound), 0.03);
        EXPECT_LT(seconds(sound), 2.0);
    }
}

TEST(SoundAssetsTest, MusicLoopJoinsItsStartWithoutAStep) {
    const PcmSound music = loadWav(treePath(musicAsset()));
    EXPECT_GE(seconds(music), 20.0);
    EXPECT_LE(seconds(music), 40.0);
    // Limits the raw sample data to under 3 MiB; at 44100 Hz with 16-bit mono, 30 seconds take
    // 2646000 bytes.
    EXPECT_LT(music.samples.size(), 3 * 1024 * 1024);

    // The jump from the last sample back to the first is no larger than the
    // largest step inside the file: a seam would click on every repeat.
    const qsizetype n = music.frameCount();
    int largestStep = 0;
    // n frames give n-1 neighbouring steps. The subtraction is done in int, so even the largest
    // step between two samples cannot overflow.
    for (qsizetype i = 1; i < n; ++i)
        largestStep = std::max(largestStep, std::abs(sampleAt(music, i) - sampleAt(music, i - 1)));
    EXPECT_LE(std::abs(sampleAt(music, 0) - sampleAt(music, n - 1)), largestStep);
}

TEST(SoundAssetsTest, PreloadFailsWithTheFileAndTheReason) {
    test::TempDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(u"assets/sounds"_s));
    QFile broken(root.path() + u"/assets/sounds/wrong.wav"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Twelve bytes whose header the reader must reject, so the second case reaches the format
    // check rather than a missing file.
    broken.write("RIFF\x04\0\0\0WAVX", 12);
    broken.close();

    QtAudioBackend backend(root.path());
    // The expected texts are built from assetPath, so they match however the backend joins the
    // root and the asset.
    const QString prefix = backend.assetPath(u"sounds/"_s);
    const struct {
        QString asset;
        std::string says;
    } cases[] = {
        {u"sounds/coin.wav"_s, QString(prefix + u"coin.wav nicht lesbar"_s).toStdString()},
        {u"sounds/wrong.wav"_s, QString(prefix + u"wrong.wav: keine RIFF/WAVE-Datei"_s).toStdString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.asset.toStdString());
        const std::optional<std::string> failure = failureOf(backend.preload(c.asset));
        ASSERT_TRUE(failure.has_value());
        EXPECT_THAT(*failure, HasSubstr(c.says));
    }
}

TEST(SoundAssetsTest, APlayerRefusesWhatItCannotPlay) {
    auto bank = std::make_shared<SoundBank>();
    // Only coin.wav is in the bank; stamp.wav is then requested without being loaded.
    bank->insert(u"sounds/coin.wav"_s, loadWav(treePath(u"sounds/coin.wav"_s)));
    SinkSoundPlayer player(u"sfx-0"_s, bank);

    EXPECT_EQ(failureOf(player.play(u"sounds/stamp.wav"_s, 0.8)), "sounds/stamp.wav ist nicht geladen");
    // With a device present, playing coin.wav would succeed, so the no-device message is checked
    // only when there is none.
    if (!hasAudioOutput()) {
        EXPECT_EQ(failureOf(player.play(u"sounds/coin.wav"_s, 0.8)), "kein Audioausgabegerät gefunden");
    }
    // After release, every play fails with the released-player message, with or without a device.
    player.release();
    EXPECT_EQ(failureOf(player.play(u"sounds/coin.wav"_s, 0.8)), "Player sfx-0 ist freigegeben");
}

TEST(SoundAssetsTest, WithoutAnOutputDeviceTheServiceLogsOnceAndCarriesOn) {
    if (hasAudioOutput())
        GTEST_SKIP() << "this machine has an audio output";
    // The capture must exist before the service is built, so no line logged by init is missed.
    test::LogCapture capture("lumora.sound");
    SoundService service(std::make_unique<QtAudioBackend>(test::sourceDir()),
                         std::make_unique<SteadyMonotonicTime>());
    ASSERT_TRUE(test::waitFor(service.init()));
    // With no device, init creates no pool players but its future still finishes.
    EXPECT_EQ(service.poolSize(), 0);
    EXPECT_EQ(capture.lines(), QStringList{u"Soundeffekte nicht verfügbar: kein Audioausgabegerät gefunden"_s});

    EXPECT_TRUE(test::waitFor(service.play(Sfx::Correct)));
    EXPECT_TRUE(test::waitFor(service.setMusic(true, 0.35)));
    EXPECT_FALSE(service.hasMusicPlayer());
    // Music adds its own line, while play adds none, so the effects failure is logged only once.
    EXPECT_EQ(capture.lines(), (QStringList{u"Soundeffekte nicht verfügbar: kein Audioausgabegerät gefunden"_s,
                                            u"Musik nicht verfügbar: kein Audioausgabegerät gefunden"_s}));
}

TEST(SoundAssetsTest, WithAnOutputDeviceEveryEffectStartsOnThePool) {
    if (!hasAudioOutput())
        GTEST_SKIP() << "this machine has no audio output";
    test::LogCapture capture("lumora.sound");
    // Ownership moves to the service; the raw pointer keeps the clock reachable so the test can
    // advance it.
    auto fakeTime = std::make_unique<test::FakeMonotonicTime>();
    test::FakeMonotonicTime *time = fakeTime.get();
    SoundService service(std::make_unique<QtAudioBackend>(u":/"_s), std::move(fakeTime));
    ASSERT_TRUE(test::waitFor(service.init()));
    EXPECT_EQ(service.poolSize(), 3);
    for (Sfx sfx : kAllSfx) {
        // Advancing 100 ms before each play keeps every request outside the 80 ms repeat window
        // that the service tests check.
        time->advanceMs(100);
        EXPECT_TRUE(test::waitFor(service.play(sfx)));
    }
    // No failure was logged for any effect.
    EXPECT_EQ(capture.lines(), QStringList{});
    EXPECT_TRUE(test::waitFor(service.dispose()));
}

TEST(SoundAssetsTest, WithAnOutputDeviceTheMusicLoopStartsPausesAndGoesOn) {
    if (!hasAudioOutput())
        GTEST_SKIP() << "this machine has no audio output";
    test::LogCapture capture("lumora.sound");
    QtAudioBackend backend(u":/"_s);
    QFuture<std::shared_ptr<MusicPlayer>> created = backend.createMusicPlayer(u"music"_s, musicAsset(), 0.35);
    ASSERT_EQ(failureOf(created), std::nullopt);
    // The cast gives access to isPlaying; a backend that returned another player type would fail
    // the next assertion.
    auto *music = dynamic_cast<SinkMusicPlayer *>(created.result().get());
    ASSERT_NE(music, nullptr);
    // A new music player starts paused; resume is what starts it.
    EXPECT_FALSE(music->isPlaying());
    music->resume();
    EXPECT_TRUE(music->isPlaying());
    music->pause();
    EXPECT_FALSE(music->isPlaying());
    music->resume();
    EXPECT_TRUE(music->isPlaying());
    music->release();
    // Release also ends playback.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(capture.lines(), QStringList{});
}

TEST(SoundAssetsTest, WithAnOutputDeviceAPlayerRunsAnEffectToItsEndAndAgain) {
    if (!hasAudioOutput())
        GTEST_SKIP() << "this machine has no audio output";
    auto bank = std::make_shared<SoundBank>();
    bank->insert(u"sounds/select.wav"_s, loadWav(treePath(u"sounds/select.wav"_s)));
    SinkSoundPlayer player(u"sfx-0"_s, bank);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(failureOf(player.play(u"sounds/select.wav"_s, 0.5)), std::nullopt);
        EXPECT_TRUE(player.isPlaying());
        // Waits for the effect to end by itself, so the second round checks that the same player
        // can start again after a natural end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !player.isPlaying(); }, test::kEventWait));
    }
    // Stopping a player whose effect has already ended leaves it not playing.
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST(SoundAssetsTest, AssetPathsPointIntoResourcesOrTheTree) {
    const struct {
        QString root;
        QString path;
    } cases[] = {
        {u":/"_s, u":/assets/sounds/coin.wav"_s},
        {u"/opt/lumora"_s, u"/opt/lumora/assets/sounds/coin.wav"_s},
        {u"/opt/lumora/"_s, u"/opt/lumora/assets/sounds/coin.wav"_s},
    };
    // A root with a trailing slash gives the same path as one without, with no doubled slash.
    for (const auto &c : cases)
        EXPECT_EQ(QtAudioBackend(c.root).assetPath(u"sounds/coin.wav"_s), c.path) << c.root.toStdString();
}

TEST(SoundAssetsTest, TheMusicSourceRunsOnFromItsStartWithoutEnd) {
    // Six bytes make the wrap visible: a read that crosses the end goes on from the first byte.
    LoopingSource source(QByteArray("abcdef"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    EXPECT_FALSE(source.atEnd());
    EXPECT_EQ(source.read(4), QByteArray("abcd"));
    EXPECT_EQ(source.read(4), QByteArray("efab"));
    // Fourteen bytes are more than two full passes, and atEnd stays false afterwards, so the
    // source never reports an end.
    EXPECT_EQ(source.read(14), QByteArray("cdefabcdefabcd"));
    EXPECT_FALSE(source.atEnd());
}

} // namespace
} // namespace lumora
