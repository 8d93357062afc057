#pragma once

#include "core/reminder/notification_scheduler.h"

#include <QtGlobal>

#include <memory>

namespace lumora {

/// Desktop toasts through the freedesktop notification service on the
/// session bus (org.freedesktop.Notifications): title and body, no actions,
/// images or payload. A new toast replaces the app's previous one.
class DbusNotificationDelivery final : public NotificationDelivery {
public:
    static constexpr const char *kAppName = "Lumora";
    /// The desktop entry the toasts are filed under.
    static constexpr const char *kAppId = "at.lumora.Lumora";

    QFuture<void> initialise() override;
    QFuture<void> show(const QString &title, const QString &body) override;

private:
    // Shared with replies that may arrive after this object is gone.
    std::shared_ptr<quint32> _lastId = std::make_shared<quint32>(0);
};

} // namespace lumora
