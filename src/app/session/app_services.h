#pragma once

#include "core/sound/sfx.h"
#include "features/settings/domain/app_settings.h"

#include <QFuture>
#include <QObject>
#include <QString>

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

class BackendSync;

/// Starts a sync with the backend; a call during a running sync joins it.
class SyncTrigger {
public:
    virtual ~SyncTrigger() = default;
    virtual void syncNow(const QString &reason) = 0;
    /// The backend behind the trigger (status, sync, purchases, credentials);
    /// null for a trigger that reaches no server.
    virtual BackendSync *backend() { return nullptr; }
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

} // namespace lumora
