#pragma once

#include "app/session/app_services.h"

#include <QFuture>
#include <QString>

#include <vector>

namespace lumora::test {

/// Sound that plays nothing and remembers what the app root asked of it.
class SilentSound final : public SoundControl {
public:
    void setSfxEnabled(bool enabled) override { _sfxEnabled = enabled; }
    void setSfxVolume(double volume) override { _sfxVolume = volume; }
    QFuture<void> init() override { return QtFuture::makeReadyFuture(); }
    void setMusic(bool enabled, double volume) override {
        _musicEnabled = enabled;
        _musicVolume = volume;
        ++_musicCalls;
    }
    void setAppActive(bool active) override { _active = active; }
    void play(Sfx sfx) override {
        if (_sfxEnabled && _active)
            _played.push_back(sfx);
    }

    bool sfxEnabled() const { return _sfxEnabled; }
    double sfxVolume() const { return _sfxVolume; }
    int musicCalls() const { return _musicCalls; }
    bool musicEnabled() const { return _musicEnabled; }
    double musicVolume() const { return _musicVolume; }
    bool active() const { return _active; }
    const std::vector<Sfx> &played() const { return _played; }

private:
    std::vector<Sfx> _played;
    bool _sfxEnabled = true;
    double _sfxVolume = 1.0;
    bool _musicEnabled = false;
    double _musicVolume = 0.0;
    int _musicCalls = 0;
    bool _active = true;
};

/// A reminder that is never planned; counts the requests.
class NoReminder final : public ReminderScheduler {
public:
    void reschedule(const AppSettings &) override { ++_calls; }
    int calls() const { return _calls; }

private:
    int _calls = 0;
};

/// A sync that reaches no server; counts the requests and keeps the last reason.
class RecordingSync final : public SyncTrigger {
public:
    void syncNow(const QString &reason) override {
        _lastReason = reason;
        ++_calls;
    }
    QString lastReason() const { return _lastReason; }
    int calls() const { return _calls; }

private:
    QString _lastReason;
    int _calls = 0;
};

} // namespace lumora::test
