#pragma once

#include "core/sound/audio_backend.h"

#include <QHash>
#include <QString>
#include <QUrl>

#include <memory>

class QSoundEffect;

namespace lumora {

/// Audio through Qt Multimedia: QSoundEffect for the effects (their decoded
/// samples are shared through Qt's sample cache, which the preloaded
/// effects keep filled) and a looping QMediaPlayer for the music. Without
/// an output device the failures are reported like any other.
class QtAudioBackend final : public AudioBackend {
public:
    /// `assetRoot` holds the "assets/" folder: ":/" for the compiled-in
    /// resources, or a directory.
    explicit QtAudioBackend(QString assetRoot);
    ~QtAudioBackend() override;

    QFuture<void> setAudioContext() override;
    QFuture<void> preload(const QString &asset) override;
    QFuture<std::shared_ptr<SoundPlayer>> createSoundPlayer(const QString &playerId) override;
    QFuture<std::shared_ptr<MusicPlayer>> createMusicPlayer(const QString &playerId, const QString &asset,
                                                            double volume) override;

    /// The URL of an asset relative to the asset folder.
    QUrl assetUrl(const QString &asset) const;

private:
    QString _root;
    QHash<QString, std::shared_ptr<QSoundEffect>> _cache;
    /// How often each effect had to be loaded again; its URL says so.
    QHash<QString, int> _loadRounds;
};

} // namespace lumora
