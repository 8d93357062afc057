/*
 * Runs the notify-only start of the app by recognising its single argument and showing the
 * reminder through the desktop notification service. It runs a minimal event loop only while
 * needed and turns the outcome into the process exit code.
 */
#include "core/reminder/reminder_notify.h"

#include "core/reminder/dbus_notification_delivery.h"
#include "core/reminder/reminder_log.h"
#include "core/reminder/reminder_plan.h"

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace lumora::reminder {

bool isNotifyInvocation(int argc, char **argv) {
    // Exactly one argument besides the program name; any further argument makes this a normal
    // start.
    return argc == 2 && std::strcmp(argv[1], kNotifyArgument) == 0;
}

int showReminderNotification(int argc, char **argv) {
    // No window and no display: the timer's service may run without one.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Lumora"_s);
    QCoreApplication::setOrganizationName(u"Lumora"_s);
    DbusNotificationDelivery delivery;
    QFuture<void> shown = delivery.show(title(), body());
    // The event loop runs only when the show has not completed yet, and quits as soon as the
    // future finishes.
    if (!shown.isFinished()) {
        QFutureWatcher<void> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &app, &QCoreApplication::quit);
        watcher.setFuture(shown);
        QCoreApplication::exec();
    }
    try {
        // Rethrows a failure stored in the future, which becomes exit code 1.
        shown.waitForFinished();
    } catch (const std::exception &error) {
        qCWarning(lumoraReminder).noquote() << u"Erinnerung konnte nicht angezeigt werden: "_s
                                                   + QString::fromUtf8(error.what());
        return 1;
    }
    return 0;
}

} // namespace lumora::reminder
