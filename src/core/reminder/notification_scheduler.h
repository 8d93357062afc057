#pragma once

#include "core/time/instant.h"

#include <QFuture>
#include <QString>
#include <QTime>

#include <functional>
#include <stdexcept>

namespace lumora {

/// A failure of the notification service; its text follows the log prefix.
class NotificationError : public std::runtime_error {
public:
    explicit NotificationError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// One notification to plan: the moment it is due next and the local time
/// of day that moment shows, at which a scheduler that repeats by itself
/// (the desktop's timer) shows it every day.
struct PlannedNotification {
    Instant at;
    QTime timeOfDay;
    QString title;
    QString body;
};

/// The platform's local notifications: one planned notification per id.
/// Every call completes its future when done and fails it with a
/// NotificationError when it cannot be done.
class NotificationScheduler {
public:
    using DeliveredHandler = std::function<void(int id)>;

    virtual ~NotificationScheduler() = default;
    /// Registers the app with the notification service; may be called again
    /// after a failure.
    virtual QFuture<void> initialise() = 0;
    /// Drops the pending notification of `id`, if there is one.
    virtual QFuture<void> cancel(int id) = 0;
    /// Plans `id`, replacing a pending one of the same id.
    virtual QFuture<void> schedule(int id, const PlannedNotification &plan) = 0;
    /// Called after a planned notification has been shown by this process.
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
