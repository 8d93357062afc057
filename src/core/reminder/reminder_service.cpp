/*
 * Serialises reminder planning. Each reschedule call takes a generation number, waits for the
 * one-time initialisation and for any cancel-and-plan still running, and then plans only if no
 * later call arrived. Initialisation is shared through _initialising, so concurrent callers await
 * the same future, and a failure clears it so the next call retries. apply cancels the fixed
 * notification id and, when enabled, schedules the next wall-clock time. The scheduler's delivered
 * callback queues a new reschedule from the last request, which chains the reminder day after day.
 */
#include "core/reminder/reminder_service.h"

#include "core/reminder/reminder_log.h"
#include "core/reminder/reminder_plan.h"
#include "core/time/learning_calendar.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPointer>
#include <QPromise>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QByteArray ReminderService::systemZoneId() { return QTimeZone::systemTimeZoneId(); }

ReminderService::ReminderService(std::unique_ptr<NotificationScheduler> scheduler, const Clock &clock,
                                 ZoneIdSource zoneId, QObject *parent)
    : QObject(parent), _scheduler(std::move(scheduler)), _clock(clock), _zoneId(std::move(zoneId)) {
    // A shown reminder is followed by the next day's; planned from the event
    // loop so the scheduler has finished its delivery first.
    _scheduler->setDeliveredHandler([this](int id) {
        if (id != reminder::kNotificationId)
            return;
        // Deferred through the event loop with this as context, so the call is dropped if the
        // service is destroyed first.
        QTimer::singleShot(0, this, [this] {
            // Uses the latest request rather than fresh settings; with reminders off, nothing is
            // re-planned.
            if (_latest && _latest->enabled)
                reschedule(AppSettings().withRemindersEnabled(true).withReminderMinutes(_latest->minutes));
        });
    });
}

// Detaches the callback that captures this before the members, the scheduler included, are
// destroyed.
ReminderService::~ReminderService() { _scheduler->setDeliveredHandler({}); }

QFuture<void> ReminderService::reschedule(const AppSettings &settings) {
    // Minutes are clamped before they are stored or planned, so 1500 becomes 1439 (23:59) and -5
    // becomes 0.
    const Request request{settings.remindersEnabled(), reminder::clampMinutes(settings.reminderMinutes())};
    // Only the latest call may plan: an earlier one still waiting for the
    // initialisation steps aside, so "on, then quickly off" leaves nothing pending.
    const quint64 generation = ++_generation;
    _latest = request;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> future = promise->future();
    // The coroutine takes everything by value and holds a QPointer because it outlives this call;
    // the caller's future is completed only by the promise at its end.
    [](QPointer<ReminderService> self, quint64 mine, Request req,
       std::shared_ptr<QPromise<void>> finished) -> QCoro::Task<> {
        try {
            // A failed initialisation throws here and is logged by the outer catch; the call then
            // completes without planning.
            co_await self->ensureInitialised();
            // The previous call's cancel and plan end first, so the steps of
            // two calls never interleave.
            while (self && self->_applying) {
                // Copied because the running call resets _applying when it ends; the loop checks
                // again, since another waiter may have claimed the slot meanwhile.
                const QFuture<void> running = *self->_applying;
                try {
                    co_await running;
                } catch (...) {
                    // Its failure is logged by its own call.
                }
            }
            // Only the newest generation plans; an older call finishes its future without touching
            // the scheduler.
            if (self && self->_generation == mine) {
                auto applying = std::make_shared<QPromise<void>>();
                applying->start();
                // Published before the first await, so calls arriving later wait for this
                // cancel-and-plan.
                self->_applying = applying->future();
                try {
                    co_await apply(self, req);
                } catch (...) {
                    qCDebug(lumoraReminder).noquote()
                        << reminderFailurePrefix() + reminderErrorText(std::current_exception());
                }
                // Cleared before the promise finishes, so waiters woken by it find the slot free.
                if (self)
                    self->_applying.reset();
                applying->finish();
            }
        } catch (...) {
            qCDebug(lumoraReminder).noquote() << reminderFailurePrefix() + reminderErrorText(std::current_exception());
        }
        // Reached after success and failure alike, so the returned future always completes and
        // never carries the exception.
        finished->finish();
    }(QPointer(this), generation, request, promise);
    return future;
}

QFuture<bool> ReminderService::requestPermission() {
    // A successful initialisation maps to true; a failed one leaves the future failed rather than
    // false.
    return ensureInitialised().then([] { return true; });
}

QFuture<void> ReminderService::ensureInitialised() {
    if (_initialised)
        return QtFuture::makeReadyFuture();
    // Concurrent callers share the initialisation already under way instead of starting another.
    if (_initialising)
        return *_initialising;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    _initialising = promise->future();
    [](QPointer<ReminderService> self, std::shared_ptr<QPromise<void>> finished) -> QCoro::Task<> {
        try {
            LearningCalendar::instance();
            // Without a zone-id source an empty id is passed, which zoneFor maps to its fallback
            // zone.
            self->_zone = reminder::zoneFor(self->_zoneId ? self->_zoneId() : QByteArray());
            // This fails only when even the fallback zone is unknown to the zone database.
            if (!self->_zone.isValid())
                throw NotificationError(u"Zeitzone Europe/Vienna nicht verfügbar"_s);
            co_await self->_scheduler->initialise();
            // Set only after the scheduler is ready, so any failure before this leaves later calls
            // to retry.
            if (self)
                self->_initialised = true;
        } catch (...) {
            // Not initialised: the next call tries again.
            finished->setException(std::current_exception());
        }
        // Cleared on success and failure, so the next call either gets a ready future or starts
        // again.
        if (self)
            self->_initialising.reset();
        finished->finish();
    }(QPointer(this), promise);
    return promise->future();
}

QCoro::Task<> ReminderService::apply(QPointer<ReminderService> self, Request request) {
    // Cancel runs first even when enabling, so a new plan replaces the old one instead of adding
    // to it.
    co_await self->_scheduler->cancel(reminder::kNotificationId);
    // The service may be gone after the awaited cancel; then nothing is planned.
    if (!self || !request.enabled)
        co_return;
    // Example: at 20:00 with minutes 1140, today's 19:00 has passed, so tomorrow's 19:00 in the
    // zone is planned.
    const Instant at = reminder::nextReminderTime(self->_clock.now(), request.minutes, self->_zone);
    // The time of day travels alongside the instant; 1140 minutes gives QTime(19, 0).
    const PlannedNotification plan{at, QTime(request.minutes / 60, request.minutes % 60), reminder::title(),
                                   reminder::body()};
    co_await self->_scheduler->schedule(reminder::kNotificationId, plan);
}

} // namespace lumora
