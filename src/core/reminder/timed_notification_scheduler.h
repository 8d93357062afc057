#pragma once

#include "core/reminder/notification_scheduler.h"
#include "core/time/clock.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>

namespace lumora {

/// Plans notifications inside the running process: a timer towards the
/// planned instant shows it through a NotificationDelivery. The timer wakes
/// at least once a minute and compares with the wall clock, so a suspended
/// machine or a changed system time neither loses nor hurries a reminder.
/// It shows a notification once; planning the next is up to the caller.
class TimedNotificationScheduler final : public QObject, public NotificationScheduler {
public:
    static constexpr qint64 kMaxWaitMs = 60'000;

    /// `clock` must outlive the scheduler.
    TimedNotificationScheduler(const Clock &clock, std::unique_ptr<NotificationDelivery> delivery,
                               QObject *parent = nullptr);
    ~TimedNotificationScheduler() override;

    QFuture<void> initialise() override;
    QFuture<void> cancel(int id) override;
    QFuture<void> schedule(int id, const PlannedNotification &plan) override;
    void setDeliveredHandler(DeliveredHandler handler) override { _delivered = std::move(handler); }

    /// Shows every notification that is due now and re-arms the timer; the
    /// timer calls it, tests call it after moving their clock.
    void deliverDue();

    int pendingCount() const { return static_cast<int>(_pending.size()); }
    /// Milliseconds until the timer fires next; -1 when it is idle.
    int timerIntervalMs() const { return _timer.isActive() ? _timer.interval() : -1; }

private:
    void arm();

    const Clock &_clock;
    std::unique_ptr<NotificationDelivery> _delivery;
    std::map<int, PlannedNotification> _pending;
    DeliveredHandler _delivered;
    QTimer _timer;
};

} // namespace lumora
