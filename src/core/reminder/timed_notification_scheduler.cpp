/*
 * Keeps planned notifications in a map keyed by id and drives one single-shot timer towards the
 * earliest of them. schedule and cancel edit the map and re-arm. When the timer fires, deliverDue
 * removes every entry whose instant has passed and re-arms for the rest, then shows each due entry
 * and reports its id to the delivered handler.
 */
#include "core/reminder/timed_notification_scheduler.h"

#include "core/reminder/reminder_log.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

TimedNotificationScheduler::TimedNotificationScheduler(const Clock &clock,
                                                       std::unique_ptr<NotificationDelivery> delivery,
                                                       QObject *parent)
    : QObject(parent), _clock(clock), _delivery(std::move(delivery)) {
    _timer.setSingleShot(true);
    // Coarse accuracy is enough, since the wait is capped and each firing compares with the clock.
    _timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&_timer, &QTimer::timeout, this, &TimedNotificationScheduler::deliverDue);
}

TimedNotificationScheduler::~TimedNotificationScheduler() = default;

QFuture<void> TimedNotificationScheduler::initialise() { return _delivery->initialise(); }

QFuture<void> TimedNotificationScheduler::cancel(int id) {
    _pending.erase(id);
    arm();
    return QtFuture::makeReadyFuture();
}

QFuture<void> TimedNotificationScheduler::schedule(int id, const PlannedNotification &plan) {
    // Scheduling an id again replaces its earlier plan.
    _pending[id] = plan;
    arm();
    return QtFuture::makeReadyFuture();
}

void TimedNotificationScheduler::deliverDue() {
    const Instant now = _clock.now();
    std::vector<std::pair<int, PlannedNotification>> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->second.at <= now) {
            due.emplace_back(it->first, std::move(it->second));
            // Due entries leave the map before any handler runs, so a plan made from the handler
            // for the same id stays pending.
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Re-armed before the handlers run; a handler that schedules again re-arms the timer itself.
    arm();
    for (auto &[id, planned] : due) {
        // Delivery is not awaited: a failure is only logged, and the handler below is called
        // whatever the outcome.
        _delivery->show(planned.title, planned.body).then(this, [] {}).onFailed(this, [](const std::exception &e) {
            qCDebug(lumoraReminder).noquote()
                << reminderFailurePrefix() + QString::fromUtf8(e.what());
        });
        if (_delivered)
            _delivered(id);
    }
}

void TimedNotificationScheduler::arm() {
    if (_pending.empty()) {
        _timer.stop();
        return;
    }
    Instant next = _pending.begin()->second.at;
    for (const auto &[id, planned] : _pending)
        next = std::min(next, planned.at);
    // Example: a plan 3 minutes away gives 180000, clamped to 60000; an instant already past gives
    // 0, so the timer fires at once.
    const qint64 wait = std::clamp<qint64>(_clock.now().msecsTo(next), 0, kMaxWaitMs);
    _timer.start(static_cast<int>(wait));
}

} // namespace lumora
