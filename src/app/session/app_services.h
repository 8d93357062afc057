#pragma once

#include "core/sound/sfx.h"
#include "features/settings/domain/app_settings.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <vector>

namespace lumora {

/// What the app root asks of the sound service: the effect switch and volume,
/// its start, the music and whether the app is in the foreground.
class SoundControl {
public:
    virtual ~SoundControl() = default;
    virtual void setSfxEnabled(bool enabled) = 0;
    virtual void setSfxVolume(double volume) = 0;
    /// Prepares the players; completes when ready (failures are logged, never thrown).
    virtual QFuture<void> init() = 0;
    virtual void setMusic(bool enabled, double volume) = 0;
    virtual void setAppActive(bool active) = 0;
    /// Plays one effect; a call while effects are off or the app is inactive does nothing.
    virtual void play(Sfx sfx) = 0;
};

/// Plans the one daily reminder from the current settings.
class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;
    virtual void reschedule(const AppSettings &settings) = 0;
    /// Asked before the reminder is switched on; the desktop asks for no permission.
    virtual QFuture<bool> requestPermission() { return QtFuture::makeReadyFuture(true); }
};

/// Starts a sync with the backend; a call during a running sync joins it.
class SyncTrigger {
public:
    virtual ~SyncTrigger() = default;
    virtual void syncNow(const QString &reason) = 0;
};

/// The sync of a build without a backend address: every sync ends at once
/// with the not-configured message.
class UnconfiguredSync final : public SyncTrigger {
public:
    void syncNow(const QString &reason) override;
    static QString message();
    /// The reason of the last call, for tests.
    QString lastReason() const { return _lastReason; }
    int calls() const { return _calls; }

private:
    QString _lastReason;
    int _calls = 0;
};

/// Emits whether the app is active; only the active (resumed) state counts.
class Lifecycle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void activeChanged(bool active);
};

/// The lifecycle of the running application: every return of window focus is a resume.
class ApplicationLifecycle final : public Lifecycle {
    Q_OBJECT
public:
    explicit ApplicationLifecycle(QObject *parent = nullptr);
};

/// Sound and reminder stand-ins until the real services are there: they only log.
class SilentSound final : public SoundControl {
public:
    void setSfxEnabled(bool enabled) override { _sfxEnabled = enabled; }
    void setSfxVolume(double volume) override { _sfxVolume = volume; }
    QFuture<void> init() override;
    void setMusic(bool enabled, double volume) override;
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

class NoReminder final : public ReminderScheduler {
public:
    void reschedule(const AppSettings &) override { ++_calls; }
    int calls() const { return _calls; }

private:
    int _calls = 0;
};

} // namespace lumora
