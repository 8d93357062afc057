#include "core/sound/qt_audio_backend.h"
#include "core/sound/sfx.h"
#include "core/sound/sound_service.h"
#include "fake_audio.h"
#include "support/temp_dir.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray pcm;
};

// Reads the chunks of a RIFF/WAVE file; none when it is not an uncompressed one.
std::optional<WavInfo> readWav(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    WavInfo info;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(data + at + 4);
        if (at + 8 + size > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(data + at + 8) != 1)
                return std::nullopt; // not PCM
            info.channels = qFromLittleEndian<quint16>(data + at + 10);
            info.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(data + at + 12));
            info.bitsPerSample = qFromLittleEndian<quint16>(data + at + 22);
            format = true;
        } else if (id == "data") {
            info.pcm = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size % 2);
    }
    if (!format || info.pcm.isEmpty())
        return std::nullopt;
    return info;
}

QString assetPath(const QString &asset) { return test::sourceDir() + u"/assets/"_s + asset; }

double seconds(const WavInfo &wav) {
    return double(wav.pcm.size()) / (wav.channels * wav.bitsPerSample / 8) / wav.sampleRate;
}

qint16 sampleAt(const WavInfo &wav, qsizetype index) {
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar *>(wav.pcm.constData()) + 2 * index);
}

TEST(SoundAssetsTest, EveryEffectIsAShortMonoSixteenBitWav) {
    for (Sfx sfx : kAllSfx) {
        SCOPED_TRACE(sfxAsset(sfx).toStdString());
        const std::optional<WavInfo> wav = readWav(assetPath(sfxAsset(sfx)));
        ASSERT_TRUE(wav.has_value());
        EXPECT_EQ(wav->channels, 1);
        EXPECT_EQ(wav->bitsPerSample, 16);
        EXPECT_TRUE(wav->sampleRate == 22050 || wav->sampleRate == 44100);
        EXPECT_GT(seconds(*wav), 0.03);
        EXPECT_LT(seconds(*wav), 2.0);
    }
}

TEST(SoundAssetsTest, MusicLoopJoinsItsStartWithoutAStep) {
    const std::optional<WavInfo> wav = readWav(assetPath(musicAsset()));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_GE(seconds(*wav), 20.0);
    EXPECT_LE(seconds(*wav), 40.0);
    EXPECT_LT(wav->pcm.size(), 3 * 1024 * 1024);

    // The jump from the last sample back to the first is no larger than the
    // largest step inside the file: a seam would click on every repeat.
    const qsizetype n = wav->pcm.size() / 2;
    int largestStep = 0;
    for (qsizetype i = 1; i < n; ++i)
        largestStep = std::max(largestStep, std::abs(sampleAt(*wav, i) - sampleAt(*wav, i - 1)));
    EXPECT_LE(std::abs(sampleAt(*wav, 0) - sampleAt(*wav, n - 1)), largestStep);
}

TEST(SoundAssetsTest, EveryEffectLoadsIntoQtsSampleCache) {
    QtAudioBackend backend(test::sourceDir());
    for (Sfx sfx : kAllSfx) {
        SCOPED_TRACE(sfxAsset(sfx).toStdString());
        QFuture<void> loaded = backend.preload(sfxAsset(sfx));
        ASSERT_TRUE(test::waitFor(loaded));
        EXPECT_NO_THROW(loaded.waitForFinished());
    }
}

// An effect loaded again after a stuck load carries a query in its URL; the
// loader must still find the file, in the tree and in the resources.
TEST(SoundAssetsTest, AnEffectsReloadUrlStillLoads) {
    ASSERT_TRUE(QFile::exists(u":/assets/sounds/coin.wav"_s)) << "the test has the sounds compiled in";
    for (const QString &root : {test::sourceDir(), u":/"_s}) {
        SCOPED_TRACE(root.toStdString());
        QUrl url = QtAudioBackend(root).assetUrl(sfxAsset(Sfx::Coin));
        url.setQuery(u"load=1"_s);
        QSoundEffect effect;
        effect.setSource(url);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return effect.status() != QSoundEffect::Loading && effect.status() != QSoundEffect::Null; }, 5000));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready) << url.toString().toStdString();
    }
}

TEST(SoundAssetsTest, MissingAssetFailsToLoad) {
    test::TempDir empty;
    QtAudioBackend backend(empty.path());
    QFuture<void> loaded = backend.preload(sfxAsset(Sfx::Coin));
    ASSERT_TRUE(test::waitFor(loaded));
    EXPECT_THROW(loaded.waitForFinished(), AudioError);
}

TEST(SoundAssetsTest, WithoutAnOutputDeviceTheServiceLogsAndCarriesOn) {
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has an audio output";
    test::LogCapture capture("lumora.sound");
    SoundService service(std::make_unique<QtAudioBackend>(test::sourceDir()),
                         std::make_unique<SteadyMonotonicTime>());
    ASSERT_TRUE(test::waitFor(service.init()));
    EXPECT_EQ(service.poolSize(), 3);
    EXPECT_TRUE(test::waitFor(service.play(Sfx::Correct)));
    EXPECT_TRUE(test::waitFor(service.setMusic(true, 0.35)));
    EXPECT_FALSE(service.hasMusicPlayer());
    EXPECT_EQ(capture.lines(), (QStringList{u"Audiokontext nicht gesetzt: kein Audioausgabegerät gefunden"_s,
                                            u"Musik nicht verfügbar: kein Audioausgabegerät gefunden"_s}));
}

TEST(SoundAssetsTest, AssetUrlsPointIntoResourcesOrTheTree) {
    EXPECT_EQ(QtAudioBackend(u":/"_s).assetUrl(u"sounds/coin.wav"_s), QUrl(u"qrc:/assets/sounds/coin.wav"_s));
    EXPECT_EQ(QtAudioBackend(u"/opt/lumora"_s).assetUrl(u"sounds/coin.wav"_s),
              QUrl::fromLocalFile(u"/opt/lumora/assets/sounds/coin.wav"_s));
}

} // namespace
} // namespace lumora
