/*
 * Fakes for the audio backend, its sound and music players and the monotonic clock, so the sound
 * service runs without any device. Every player call is appended as one readable line to a shared
 * AudioLog, and tests drain it with take() to compare the exact order of calls. The backend's
 * public fields switch failures on for the context, the music set-up and players from a given
 * index, and they record what was preloaded and requested. holdMusic keeps the music future
 * pending until finishMusic() completes it. The clock moves only when a test changes micros or
 * calls advanceMs.
 */
#pragma once

#include "core/sound/audio_backend.h"
#include "core/sound/monotonic_time.h"
#include "sound/async_helpers.h"

#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <memory>
#include <optional>

namespace lumora::test {

using namespace Qt::Literals::StringLiterals;

/// Every call the fake players receive, in order, as one readable line each.
struct AudioLog {
    QStringList calls;
    // Returns the recorded calls and leaves the list empty, so each assertion sees only the calls
    // made since the previous take.
    QStringList take() { return std::exchange(calls, {}); }
};

class FakeSoundPlayer final : public SoundPlayer {
public:
    FakeSoundPlayer(QString id, AudioLog &log) : _id(std::move(id)), _log(log) {}
    QString playerId() const override { return _id; }
    QFuture<void> stop() override {
        _log.calls << u"stop "_s + _id;
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> play(const QString &asset, double volume) override {
        _log.calls << u"play "_s + _id + u' ' + asset + u' ' + QString::number(volume);
        // The play is logged before the failure check, so a failing play still appears in the call
        // order.
        if (!failPlay.isEmpty())
            return audioFailure<void>(failPlay);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> release() override {
        _log.calls << u"release "_s + _id;
        return QtFuture::makeReadyFuture();
    }
    // Non-empty makes every later play on this player fail with this text; empty lets it succeed.
    QString failPlay;

private:
    QString _id;
    // Held by reference, so the AudioLog must outlive every fake player and the backend that
    // writes to it.
    AudioLog &_log;
};

class FakeMusicPlayer final : public MusicPlayer {
public:
    explicit FakeMusicPlayer(AudioLog &log) : _log(log) {}
    QString playerId() const override { return u"music"_s; }
    void setVolume(double volume) override { _log.calls << u"music volume "_s + QString::number(volume); }
    void resume() override { _log.calls << u"music resume"_s; }
    void pause() override { _log.calls << u"music pause"_s; }
    QFuture<void> release() override {
        _log.calls << u"release music"_s;
        return QtFuture::makeReadyFuture();
    }

private:
    AudioLog &_log;
};

/// A backend whose players write to one log. The music set-up can be held
/// open to reproduce calls that arrive while it is still running.
class FakeAudioBackend final : public AudioBackend {
public:
    explicit FakeAudioBackend(AudioLog &log) : _log(log) {}

    QFuture<void> setAudioContext() override {
        if (!failContext.isEmpty())
            return audioFailure<void>(failContext);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> preload(const QString &asset) override {
        preloaded << asset;
        return QtFuture::makeReadyFuture();
    }
    QFuture<std::shared_ptr<SoundPlayer>> createSoundPlayer(const QString &playerId) override {
        // With failPlayerFrom at 1, the first player is created and every later request fails,
        // because players already holds one entry by then; -1 turns the check off.
        if (failPlayerFrom >= 0 && players.size() >= failPlayerFrom)
            return audioFailure<std::shared_ptr<SoundPlayer>>(u"kein Player"_s);
        auto player = std::make_shared<FakeSoundPlayer>(playerId, _log);
        players.push_back(player);
        return QtFuture::makeReadyFuture(std::shared_ptr<SoundPlayer>(player));
    }
    QFuture<std::shared_ptr<MusicPlayer>> createMusicPlayer(const QString &playerId, const QString &asset,
                                                            double volume) override {
        // Counted and recorded before the failure check, so a failed set-up still counts as one
        // creation attempt.
        ++musicCreations;
        musicRequests << playerId + u' ' + asset + u' ' + QString::number(volume);
        if (!failMusic.isEmpty())
            return audioFailure<std::shared_ptr<MusicPlayer>>(failMusic);
        // A fresh promise for each request; with holdMusic set, it stays started but unfinished
        // until finishMusic is called.
        _pendingMusic = std::make_shared<QPromise<std::shared_ptr<MusicPlayer>>>();
        _pendingMusic->start();
        auto future = _pendingMusic->future();
        if (!holdMusic)
            finishMusic();
        return future;
    }
    /// Completes a held music set-up.
    void finishMusic() {
        // Returns when nothing is pending, so a call without a held set-up, or a second call, does
        // nothing.
        if (!_pendingMusic)
            return;
        _pendingMusic->addResult(std::make_shared<FakeMusicPlayer>(_log));
        _pendingMusic->finish();
        // Reset after finishing, so a later call cannot add a second result to the same promise.
        _pendingMusic.reset();
    }

    QString failContext;
    QString failMusic;
    qsizetype failPlayerFrom = -1;
    bool holdMusic = false;
    QStringList preloaded;
    QStringList musicRequests;
    int musicCreations = 0;
    QList<std::shared_ptr<FakeSoundPlayer>> players;

private:
    AudioLog &_log;
    std::shared_ptr<QPromise<std::shared_ptr<MusicPlayer>>> _pendingMusic;
};

class FakeMonotonicTime final : public MonotonicTime {
public:
    qint64 nowMicros() const override { return micros; }
    void advanceMs(qint64 ms) { micros += ms * 1000; }
    // Starts at one second; advanceMs(100) adds 100000 microseconds.
    qint64 micros = 1'000'000;
};

} // namespace lumora::test
