/*
 * Resolves asset names to files under the root, decodes effects once into a bank shared with every
 * effect player, and decodes the music file anew for each music player. Each method reports
 * failure through a failed future instead of throwing: decoding errors are caught and turned into
 * that future, and a missing default output fails player creation. setAudioContext completes at
 * once.
 */
#include "core/sound/qt_audio_backend.h"

#include "core/sound/sink_music_player.h"
#include "core/sound/wav_reader.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QtAudioBackend::QtAudioBackend(QString assetRoot) : _root(std::move(assetRoot)) {}

QtAudioBackend::~QtAudioBackend() = default;

QString QtAudioBackend::assetPath(const QString &asset) const {
    // A slash is added only when missing, so "/data" and "/data/" both turn "sounds/x.wav" into
    // "/data/assets/sounds/x.wav".
    const QString root = _root.endsWith(u'/') ? _root : _root + u'/';
    return root + u"assets/"_s + asset;
}

QFuture<void> QtAudioBackend::setAudioContext() {
    // The desktop has no audio session to configure: the players mix with
    // other applications on the system's default output and follow it when
    // it changes. A missing output shows when the players are made.
    return QtFuture::makeReadyFuture();
}

QFuture<void> QtAudioBackend::preload(const QString &asset) {
    try {
        // Insert replaces an earlier entry for the same asset, and players already made see it
        // because they hold this same bank.
        _bank->insert(asset, loadWav(assetPath(asset)));
    } catch (const AudioError &error) {
        return audioFailure(QString::fromUtf8(error.what()));
    }
    return QtFuture::makeReadyFuture();
}

QFuture<std::shared_ptr<SoundPlayer>> QtAudioBackend::createSoundPlayer(const QString &playerId) {
    if (QMediaDevices::defaultAudioOutput().isNull())
        return audioFailure<std::shared_ptr<SoundPlayer>>(u"kein Audioausgabegerät gefunden"_s);
    return QtFuture::makeReadyFuture(std::shared_ptr<SoundPlayer>(std::make_shared<SinkSoundPlayer>(playerId, _bank)));
}

QFuture<std::shared_ptr<MusicPlayer>> QtAudioBackend::createMusicPlayer(const QString &playerId, const QString &asset,
                                                                        double volume) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return audioFailure<std::shared_ptr<MusicPlayer>>(u"kein Audioausgabegerät gefunden"_s);
    try {
        // The player is bound to the device that is the default at this moment.
        auto player = std::make_shared<SinkMusicPlayer>(playerId, loadWav(assetPath(asset)), device, volume);
        return QtFuture::makeReadyFuture(std::shared_ptr<MusicPlayer>(std::move(player)));
    } catch (const AudioError &error) {
        return audioFailure<std::shared_ptr<MusicPlayer>>(QString::fromUtf8(error.what()));
    }
}

} // namespace lumora
