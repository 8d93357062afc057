/*
 * Drives the effects and the music over an audio backend with coroutines, each of which finishes a
 * started promise, so every returned future completes. init preloads the effects and fills the
 * pool once; play applies the repeat guard and then takes the next pool player round robin;
 * setMusic creates the music player on first need and then applies the stored state; dispose
 * empties the service and releases its players in the background. The coroutines hold the service
 * through a QPointer and check it, or _disposed, after waiting.
 */
#include "core/sound/sound_service.h"

#include "core/sound/sound_log.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

QFuture<void> done() { return QtFuture::makeReadyFuture(); }

// Started at once; each coroutine below calls finish on every path, and that completes the future.
std::shared_ptr<QPromise<void>> startedPromise() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    return promise;
}

// Runs on its own after the service has picked the player, so overlapping
// requests never share one; it touches nothing of the service after waiting.
QCoro::Task<> playOn(std::shared_ptr<SoundPlayer> player, QString asset, double volume, QString name,
                     std::shared_ptr<QPromise<void>> finished) {
    try {
        co_await player->stop();
        co_await player->play(asset, volume);
    } catch (...) {
        logAudioFailure(u"Sound "_s + name + u" fehlgeschlagen: "_s, std::current_exception());
    }
    finished->finish();
}

QCoro::Task<> releaseAll(std::vector<std::shared_ptr<SoundPlayer>> players, std::shared_ptr<MusicPlayer> music,
                         std::shared_ptr<QPromise<void>> finished) {
    // Shutting down: a player that fails to release has nothing left to do.
    for (const auto &player : players) {
        try {
            co_await player->release();
        } catch (...) {
        }
    }
    if (music) {
        try {
            co_await music->release();
        } catch (...) {
        }
    }
    finished->finish();
}

} // namespace

SoundService::SoundService(std::unique_ptr<AudioBackend> backend, std::unique_ptr<MonotonicTime> time,
                           QObject *parent)
    : QObject(parent), _backend(std::move(backend)), _time(std::move(time)) {}

SoundService::~SoundService() = default;

double SoundService::clampVolume(double volume) {
    if (std::isnan(volume))
        return 0.0;
    return std::clamp(volume, 0.0, 1.0);
}

void SoundService::setSfxVolume(double volume) { _sfxVolume = clampVolume(volume); }

QFuture<void> SoundService::init() {
    if (_initialised)
        return _initDone ? *_initDone : done();
    _initialised = true;
    auto promise = startedPromise();
    _initDone = promise->future();
    [](QPointer<SoundService> self, std::shared_ptr<QPromise<void>> finished) -> QCoro::Task<> {
        try {
            co_await self->_backend->setAudioContext();
        } catch (...) {
            logAudioFailure(u"Audiokontext nicht gesetzt: "_s, std::current_exception());
        }
        try {
            for (Sfx sfx : kAllSfx) {
                // The service may be destroyed while a preload waits, and the QPointer then reads
                // null.
                if (!self)
                    break;
                co_await self->_backend->preload(sfxAsset(sfx));
            }
            for (int i = 0; i < kPoolSize && self && !self->_disposed; ++i) {
                std::shared_ptr<SoundPlayer> player =
                    co_await self->_backend->createSoundPlayer(u"sfx-"_s + QString::number(i));
                // Checked again after the wait, because dispose may have run meanwhile; a player
                // made by then is dropped.
                if (self && !self->_disposed)
                    self->_pool.push_back(std::move(player));
            }
        } catch (...) {
            // Any preload or creation failure ends the remaining steps; players already made stay
            // in the pool.
            logAudioFailure(u"Soundeffekte nicht verfügbar: "_s, std::current_exception());
        }
        finished->finish();
    }(QPointer(this), promise);
    return *_initDone;
}

QFuture<void> SoundService::play(Sfx sfx) {
    // An empty pool means init has not filled it yet, failed, or dispose has emptied it.
    if (!_sfxEnabled || !_appActive || _pool.empty())
        return done();
    const qint64 now = _time->nowMicros();
    const int key = static_cast<int>(sfx);
    const auto last = _lastPlayedMicros.constFind(key);
    // Each effect keeps its own last start; with the last at 1,000,000 µs, a call at 1,050,000 is
    // dropped (50,000 < 80,000) and one at 1,080,000 plays. A dropped call leaves the stored time
    // unchanged.
    if (last != _lastPlayedMicros.cend() && now - *last < kRepeatGuardMicros)
        return done();
    _lastPlayedMicros.insert(key, now);

    std::shared_ptr<SoundPlayer> player = _pool[_next];
    // With three players the starts go 0, 1, 2, 0 …, so at most three effects sound at once.
    _next = (_next + 1) % _pool.size();
    auto promise = startedPromise();
    QFuture<void> future = promise->future();
    playOn(std::move(player), sfxAsset(sfx), _sfxVolume, sfxName(sfx), std::move(promise));
    return future;
}

QFuture<void> SoundService::setMusic(bool enabled, double volume) {
    _musicEnabled = enabled;
    _musicVolume = clampVolume(volume);
    if (!enabled) {
        // Switching off only pauses; the player is kept for the next switch-on.
        if (_music)
            _music->pause();
        return done();
    }
    if (_disposed)
        return done();
    // The continuation runs in this object's context after set-up and applies whatever switch and
    // volume are stored by then.
    return ensureMusic().then(this, [this] { applyMusicState(); });
}

QFuture<void> SoundService::ensureMusic() {
    if (_music)
        return done();
    // A second request while the player is being set up waits for the same
    // set-up instead of creating a second player.
    if (_musicSetUp)
        return *_musicSetUp;
    auto promise = startedPromise();
    _musicSetUp = promise->future();
    [](QPointer<SoundService> self, double volume, std::shared_ptr<QPromise<void>> finished) -> QCoro::Task<> {
        std::shared_ptr<MusicPlayer> player;
        try {
            // Uses the volume stored when set-up began; applyMusicState sets the current one
            // afterwards.
            player = co_await self->_backend->createMusicPlayer(u"music"_s, musicAsset(), volume);
        } catch (...) {
            logAudioFailure(u"Musik nicht verfügbar: "_s, std::current_exception());
        }
        if (self) {
            // Keeping none on failure lets the next setMusic try again.
            self->_musicSetUp.reset();
            if (player && !self->_disposed)
                self->_music = std::move(player);
        }
        finished->finish();
    }(QPointer(this), _musicVolume, promise);
    return promise->future();
}

void SoundService::applyMusicState() {
    if (!_music)
        return;
    _music->setVolume(_musicVolume);
    if (_musicEnabled && _appActive)
        _music->resume();
    else
        _music->pause();
}

void SoundService::setAppActive(bool active) {
    _appActive = active;
    if (!active) {
        for (const auto &player : _pool)
            player->stop();
        if (_music)
            _music->pause();
    } else if (_musicEnabled && _music) {
        _music->resume();
    }
}

QFuture<void> SoundService::dispose() {
    _disposed = true;
    // Moved out first so that a play during release finds an empty pool; clear puts the moved-from
    // vector into a definite empty state.
    std::vector<std::shared_ptr<SoundPlayer>> players = std::move(_pool);
    _pool.clear();
    _next = 0;
    auto promise = startedPromise();
    QFuture<void> future = promise->future();
    releaseAll(std::move(players), std::move(_music), std::move(promise));
    _music.reset();
    return future;
}

} // namespace lumora
