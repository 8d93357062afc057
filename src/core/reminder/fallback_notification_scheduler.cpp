/*
 * Combines a preferred and a fallback scheduler behind one shared State. initialise turns on the
 * preferred scheduler only if it initialises. schedule tries the preferred scheduler while it is
 * in use and, on its first failure, switches to the fallback for good. cancel always reaches the
 * fallback and also the preferred scheduler while it is in use. Each call runs as a coroutine that
 * holds its own shared_ptr to State, and futureOf exposes it as a QFuture.
 * createDesktopNotificationScheduler wires a systemd timer as preferred and the in-app timer with
 * D-Bus delivery as fallback.
 */
#include "core/reminder/fallback_notification_scheduler.h"

#include "core/reminder/dbus_notification_delivery.h"
#include "core/reminder/reminder_future.h"
#include "core/reminder/reminder_log.h"
#include "core/reminder/systemd_timer_scheduler.h"
#include "core/reminder/timed_notification_scheduler.h"

#include <QCoreApplication>
#include <QCoroFuture>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

FallbackNotificationScheduler::FallbackNotificationScheduler(std::unique_ptr<NotificationScheduler> preferred,
                                                             std::unique_ptr<NotificationScheduler> fallback)
    : _state(std::make_shared<State>()) {
    _state->preferred = std::move(preferred);
    _state->fallback = std::move(fallback);
}

QString FallbackNotificationScheduler::fallbackLogPrefix() {
    return u"Erinnerung kommt nur, solange die App läuft: "_s;
}

void FallbackNotificationScheduler::State::giveUpPreferred(const std::exception_ptr &why) {
    // Only a later successful initialise sets this back to true.
    usePreferred = false;
    qCInfo(lumoraReminder).noquote() << fallbackLogPrefix() + reminderErrorText(why);
}

QFuture<void> FallbackNotificationScheduler::initialise() {
    // State is passed as a parameter, not captured. A coroutine keeps its parameters in its frame,
    // while the temporary lambda's captures die when the call returns.
    return reminder::futureOf([](std::shared_ptr<State> state) -> QCoro::Task<> {
        // Not caught: a fallback failure fails the whole future, the preferred scheduler is not
        // tried and usePreferred is left unchanged.
        co_await state->fallback->initialise();
        try {
            co_await state->preferred->initialise();
            state->usePreferred = true;
        } catch (...) {
            state->giveUpPreferred(std::current_exception());
        }
    }(_state));
}

QFuture<void> FallbackNotificationScheduler::cancel(int id) {
    return reminder::futureOf([](std::shared_ptr<State> state, int id) -> QCoro::Task<> {
        // The fallback is always cancelled, since the id may have been planned there before a
        // switch.
        co_await state->fallback->cancel(id);
        if (!state->usePreferred)
            co_return;
        try {
            co_await state->preferred->cancel(id);
        } catch (...) {
            state->giveUpPreferred(std::current_exception());
        }
    }(_state, id));
}

QFuture<void> FallbackNotificationScheduler::schedule(int id, const PlannedNotification &plan) {
    // plan is taken by value so it outlives the caller's reference once the coroutine suspends.
    return reminder::futureOf([](std::shared_ptr<State> state, int id, PlannedNotification plan) -> QCoro::Task<> {
        if (state->usePreferred) {
            try {
                co_await state->preferred->schedule(id, plan);
                co_return;
            } catch (...) {
                state->giveUpPreferred(std::current_exception());
            }
        }
        // Reached when the preferred scheduler is off or has just failed, so the plan still gets
        // scheduled. A fallback failure fails the future.
        co_await state->fallback->schedule(id, plan);
    }(_state, id, plan));
}

void FallbackNotificationScheduler::setDeliveredHandler(DeliveredHandler handler) {
    // Only the fallback receives the handler; the preferred scheduler is never given one.
    _state->fallback->setDeliveredHandler(std::move(handler));
}

std::unique_ptr<NotificationScheduler> createDesktopNotificationScheduler(const Clock &clock) {
    // Timers run this same executable, found by its current path.
    auto systemd = std::make_unique<SystemdTimerScheduler>(SystemdTimerScheduler::defaultUnitDirectory(),
                                                           QCoreApplication::applicationFilePath(),
                                                           std::make_shared<DbusSystemdUserManager>());
    auto inApp = std::make_unique<TimedNotificationScheduler>(clock, std::make_unique<DbusNotificationDelivery>());
    return std::make_unique<FallbackNotificationScheduler>(std::move(systemd), std::move(inApp));
}

} // namespace lumora
