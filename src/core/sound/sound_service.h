#pragma once

#include "core/sound/audio_backend.h"
#include "core/sound/monotonic_time.h"
#include "core/sound/sfx.h"

#include <QFuture>
#include <QHash>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// Feedback sounds and background music: a pool of three effect players used
/// round robin, a repeat guard per effect, the effect and music switches, and
/// silence while the app is not in the foreground. Every audio failure is
/// logged and swallowed; without players nothing plays.
class SoundService : public QObject {
public:
    static constexpr int kPoolSize = 3;
    /// A second start of the same effect within this span is dropped.
    static constexpr qint64 kRepeatGuardMicros = 80'000;
    static constexpr double kDefaultSfxVolume = 0.8;
    static constexpr double kDefaultMusicVolume = 0.35;

    SoundService(std::unique_ptr<AudioBackend> backend, std::unique_ptr<MonotonicTime> time,
                 QObject *parent = nullptr);
    ~SoundService() override;

    void setSfxEnabled(bool enabled) { _sfxEnabled = enabled; }
    /// Clamped to 0 … 1; a value that is not a number mutes.
    void setSfxVolume(double volume);
    bool sfxEnabled() const { return _sfxEnabled; }
    double sfxVolume() const { return _sfxVolume; }

    /// Sets the audio route, preloads the eight effects and fills the pool.
    /// Runs once; later calls return the first call's future. Completes when
    /// the players are prepared, also after a logged failure.
    QFuture<void> init();

    /// Plays an effect; completes once it has started or its failure is logged.
    QFuture<void> play(Sfx sfx);

    /// Stores switch and volume (clamped to 0 … 1). When on, prepares the
    /// music player on first need and starts it while the app is active; when
    /// off, pauses it. Completes when the player reflects the latest call.
    QFuture<void> setMusic(bool enabled, double volume);

    /// Inactive: stops every effect and pauses the music. Active: resumes the
    /// music when it is on.
    void setAppActive(bool active);

    /// Releases the effect players in pool order, then the music player.
    QFuture<void> dispose();

    bool isInitialised() const { return _initialised; }
    bool musicEnabled() const { return _musicEnabled; }
    double musicVolume() const { return _musicVolume; }
    bool appActive() const { return _appActive; }
    int poolSize() const { return static_cast<int>(_pool.size()); }
    bool hasMusicPlayer() const { return _music != nullptr; }

    static double clampVolume(double volume);

private:
    QFuture<void> ensureMusic();
    /// Brings an existing music player in line with the stored switch, volume
    /// and activity, so a set-up that finishes late applies the latest call.
    void applyMusicState();

    std::unique_ptr<AudioBackend> _backend;
    std::unique_ptr<MonotonicTime> _time;
    std::vector<std::shared_ptr<SoundPlayer>> _pool;
    QHash<int, qint64> _lastPlayedMicros;
    std::size_t _next = 0;
    std::shared_ptr<MusicPlayer> _music;
    std::optional<QFuture<void>> _musicSetUp;
    std::optional<QFuture<void>> _initDone;
    bool _initialised = false;
    bool _disposed = false;
    bool _musicEnabled = false;
    bool _appActive = true;
    bool _sfxEnabled = true;
    double _sfxVolume = kDefaultSfxVolume;
    double _musicVolume = kDefaultMusicVolume;
};

} // namespace lumora
