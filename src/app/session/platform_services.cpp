/*
 * Builds the desktop sound and reminder services and wraps them behind the app's SoundControl and
 * ReminderScheduler interfaces, whose methods forward each call unchanged.
 */
#include "app/session/platform_services.h"

#include "core/reminder/fallback_notification_scheduler.h"
#include "core/sound/monotonic_time.h"
#include "core/sound/qt_audio_backend.h"

namespace lumora {

ServiceSound::ServiceSound(std::unique_ptr<SoundService> service) : _service(std::move(service)) {}

ServiceSound::~ServiceSound() {
    // The players hold audio devices; release them before the service goes.
    _service->dispose();
}

std::unique_ptr<ServiceSound> ServiceSound::create(const QString &assetRoot) {
    // Audio goes through the Qt backend over the asset root, with a steady monotonic time source.
    return std::make_unique<ServiceSound>(std::make_unique<SoundService>(
        std::make_unique<QtAudioBackend>(assetRoot), std::make_unique<SteadyMonotonicTime>()));
}

std::unique_ptr<ServiceReminder> ServiceReminder::create(const Clock &clock) {
    // The reminder service plans against the given clock and hands notifications to the desktop
    // scheduler built on the same clock.
    return std::make_unique<ServiceReminder>(
        std::make_unique<ReminderService>(createDesktopNotificationScheduler(clock), clock));
}

} // namespace lumora
