#pragma once

#include "core/time/instant.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <stdexcept>

namespace lumora {

/// A failure of the notification service; its text follows the log prefix.
class NotificationError : public std::runtime_error {
public:
    explicit NotificationError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// The platform's local notifications: one planned notification per id.
class NotificationScheduler {
public:
    using DeliveredHandler = std::function<void(int id)>;

    virtual ~NotificationScheduler() = default;
    /// Registers the app with the notification service; fails with a
    /// NotificationError, and may be called again after a failure.
    virtual QFuture<void> initialise() = 0;
    /// Drops the pending notification of `id`, if there is one.
    virtual void cancel(int id) = 0;
    /// Plans `id` for `at`, replacing a pending one of the same id. Throws
    /// NotificationError when it cannot be planned.
    virtual void schedule(int id, Instant at, const QString &title, const QString &body) = 0;
    /// Called after a planned notification has been shown.
    virtual void setDeliveredHandler(DeliveredHandler handler) = 0;
};

/// Shows one notification now.
class NotificationDelivery {
public:
    virtual ~NotificationDelivery() = default;
    virtual QFuture<void> initialise() = 0;
    virtual QFuture<void> show(const QString &title, const QString &body) = 0;
};

} // namespace lumora
