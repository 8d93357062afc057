#pragma once

#include "core/sound/audio_backend.h"
#include "core/sound/sink_sound_player.h"

#include <QString>

#include <memory>

namespace lumora {

/// Audio through Qt Multimedia's QAudioSink: the effects are decoded once
/// into memory and played by our own pool players, the music loop is
/// decoded when it is first switched on and streamed round and round. No
/// media pipeline, decoder plugin or sample cache takes part. Without an
/// output device the failures are reported like any other.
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

    /// The file of an asset relative to the asset folder.
    QString assetPath(const QString &asset) const;

private:
    QString _root;
    std::shared_ptr<SoundBank> _bank = std::make_shared<SoundBank>();
};

} // namespace lumora
