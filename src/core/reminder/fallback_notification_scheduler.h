#pragma once

#include "core/reminder/notification_scheduler.h"
#include "core/time/clock.h"

#include <memory>

namespace lumora {

/// Plans with a preferred scheduler (the desktop's timer, which works while
/// the app is closed) and keeps a fallback (the in-app timer) for when the
/// preferred one is not there or one of its calls fails: from then on the
/// fallback plans, and one log line says so.
class FallbackNotificationScheduler final : public NotificationScheduler {
public:
    FallbackNotificationScheduler(std::unique_ptr<NotificationScheduler> preferred,
                                  std::unique_ptr<NotificationScheduler> fallback);

    /// The start of the log line when the fallback takes over.
    static QString fallbackLogPrefix();

    /// Initialises the fallback (its failure is passed on), then tries the
    /// preferred one.
    QFuture<void> initialise() override;
    QFuture<void> cancel(int id) override;
    QFuture<void> schedule(int id, const PlannedNotification &plan) override;
    void setDeliveredHandler(DeliveredHandler handler) override;

    bool usesPreferred() const { return _state->usePreferred; }

private:
    struct State {
        std::unique_ptr<NotificationScheduler> preferred;
        std::unique_ptr<NotificationScheduler> fallback;
        bool usePreferred = false;
        void giveUpPreferred(const std::exception_ptr &why);
    };
    // Shared with calls still running when this object goes.
    std::shared_ptr<State> _state;
};

/// The desktop's scheduler: the user's systemd timer for this executable,
/// else the in-app timer, both showing over the notification service.
std::unique_ptr<NotificationScheduler> createDesktopNotificationScheduler(const Clock &clock);

} // namespace lumora
