#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>

#include <memory>
#include <stdexcept>

namespace lumora {

/// A failure of the platform's audio; its text follows the log prefix.
class AudioError : public std::runtime_error {
public:
    explicit AudioError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// A finished future that carries an AudioError with `message`.
template <typename T = void>
QFuture<T> audioFailure(const QString &message) {
    QPromise<T> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(AudioError(message)));
    promise.finish();
    return promise.future();
}

/// One player of the effect pool. Futures complete when the platform has
/// done the step and fail with an AudioError when it cannot.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual QString playerId() const = 0;
    virtual QFuture<void> stop() = 0;
    /// Plays `asset` (relative to the asset folder) once from its start.
    virtual QFuture<void> play(const QString &asset, double volume) = 0;
    virtual QFuture<void> release() = 0;
};

/// The looping background-music player, prepared on its asset when handed out.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual QString playerId() const = 0;
    virtual void setVolume(double volume) = 0;
    /// Starts, or continues where `pause` left off.
    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual QFuture<void> release() = 0;
};

/// The platform's audio as the sound service needs it: the output route,
/// the effects held ready in memory and the players.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Picks the output route; on the desktop, the system's default output.
    virtual QFuture<void> setAudioContext() = 0;
    /// Loads and decodes an effect once, so that playing it needs no file load.
    virtual QFuture<void> preload(const QString &asset) = 0;
    /// An effect player that stops at the end of playback and keeps its source.
    virtual QFuture<std::shared_ptr<SoundPlayer>> createSoundPlayer(const QString &playerId) = 0;
    /// A looping player with `asset` as source at `volume`, complete once the
    /// source is loaded.
    virtual QFuture<std::shared_ptr<MusicPlayer>> createMusicPlayer(const QString &playerId, const QString &asset,
                                                                    double volume) = 0;
};

} // namespace lumora
