#pragma once

#include "app/session/app_services.h"
#include "core/reminder/reminder_service.h"
#include "core/sound/sound_service.h"

#include <memory>

namespace lumora {

class Clock;

/// The app's sound switches and effects on the real sound service.
class ServiceSound final : public SoundControl {
public:
    explicit ServiceSound(std::unique_ptr<SoundService> service);
    ~ServiceSound() override;

    /// The players of Qt Multimedia over the assets under `assetRoot`.
    static std::unique_ptr<ServiceSound> create(const QString &assetRoot);

    void setSfxEnabled(bool enabled) override { _service->setSfxEnabled(enabled); }
    void setSfxVolume(double volume) override { _service->setSfxVolume(volume); }
    QFuture<void> init() override { return _service->init(); }
    void setMusic(bool enabled, double volume) override { _service->setMusic(enabled, volume); }
    void setAppActive(bool active) override { _service->setAppActive(active); }
    void play(Sfx sfx) override { _service->play(sfx); }

    SoundService &service() const { return *_service; }

private:
    std::unique_ptr<SoundService> _service;
};

/// The daily reminder through the desktop notification service.
class ServiceReminder final : public ReminderScheduler {
public:
    explicit ServiceReminder(std::unique_ptr<ReminderService> service) : _service(std::move(service)) {}

    /// Notifications over D-Bus, planned against `clock` in the device's zone.
    static std::unique_ptr<ServiceReminder> create(const Clock &clock);

    void reschedule(const AppSettings &settings) override { _service->reschedule(settings); }
    QFuture<bool> requestPermission() override { return _service->requestPermission(); }

private:
    std::unique_ptr<ReminderService> _service;
};

} // namespace lumora
