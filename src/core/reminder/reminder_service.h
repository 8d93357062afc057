#pragma once

#include "core/reminder/notification_scheduler.h"
#include "core/time/clock.h"
#include "features/settings/domain/app_settings.h"

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

/// Plans the one daily reminder in the device's own time zone. Every call
/// cancels the pending reminder and, when reminders are on, plans the next
/// one; only the latest call plans, and one call's cancel and plan finish
/// before the next call's begin, so at most one reminder is ever pending.
/// After a reminder has been shown the next day's is planned from the same
/// settings. Failures are logged, never passed on.
class ReminderService : public QObject {
public:
    /// The device's IANA zone id ("Europe/Vienna"); empty when unknown.
    using ZoneIdSource = std::function<QByteArray()>;

    /// The zone id the system reports.
    static QByteArray systemZoneId();

    /// `clock` must outlive the service.
    ReminderService(std::unique_ptr<NotificationScheduler> scheduler, const Clock &clock,
                    ZoneIdSource zoneId = &ReminderService::systemZoneId, QObject *parent = nullptr);
    ~ReminderService() override;

    /// Cancels and, when reminders are on, plans the next reminder from
    /// `settings`. Completes when done or when its failure is logged.
    QFuture<void> reschedule(const AppSettings &settings);

    /// Initialises the notification service; the desktop asks for no
    /// permission, so the answer is true.
    QFuture<bool> requestPermission();

    bool isInitialised() const { return _initialised; }
    /// The zone the reminders follow; valid once initialised.
    const QTimeZone &zone() const { return _zone; }

private:
    struct Request {
        bool enabled;
        int minutes;
    };

    QFuture<void> ensureInitialised();
    static QCoro::Task<> apply(QPointer<ReminderService> self, Request request);

    std::unique_ptr<NotificationScheduler> _scheduler;
    const Clock &_clock;
    ZoneIdSource _zoneId;
    QTimeZone _zone;
    std::optional<QFuture<void>> _initialising;
    std::optional<Request> _latest;
    /// The cancel and plan now running, if any.
    std::optional<QFuture<void>> _applying;
    quint64 _generation = 0;
    bool _initialised = false;
};

} // namespace lumora
