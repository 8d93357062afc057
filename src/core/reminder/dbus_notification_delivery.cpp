/*
 * Sends desktop notifications through the freedesktop notification service with raw session-bus
 * calls. initialise checks that the bus is connected and that the service is running or can be
 * started. show sends Notify asynchronously and turns the reply into a future. It stores the
 * returned id so the next toast replaces the previous one. Every failure becomes a future failed
 * with NotificationError.
 */
#include "core/reminder/dbus_notification_delivery.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPromise>
#include <QStringList>
#include <QVariantMap>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

// The future is already finished with the exception, so anyone waiting on it sees the failure at
// once.
QFuture<void> failed(const QString &message) {
    QPromise<void> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(NotificationError(message)));
    promise.finish();
    return promise.future();
}

const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;

} // namespace

QFuture<void> DbusNotificationDelivery::initialise() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return failed(u"keine Verbindung zum Sitzungsbus: "_s + bus.lastError().message());
    // The service may be started on demand, so being activatable is enough.
    QDBusConnectionInterface *names = bus.interface();
    // Without a bus interface the check is skipped and initialise succeeds.
    if (names) {
        const bool running = names->isServiceRegistered(kService).value();
        const bool activatable = names->activatableServiceNames().value().contains(kService);
        if (!running && !activatable)
            return failed(u"kein Benachrichtigungsdienst ("_s + kService + u") verfügbar"_s);
    }
    return QtFuture::makeReadyFuture();
}

QFuture<void> DbusNotificationDelivery::show(const QString &title, const QString &body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return failed(u"keine Verbindung zum Sitzungsbus"_s);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, u"Notify"_s);
    QVariantMap hints;
    hints.insert(u"desktop-entry"_s, QString::fromLatin1(kAppId));
    // Notify arguments in order: app name, id to replace, an empty icon, summary, body, no
    // actions, hints, and -1 so the server picks the timeout. The first call sends id 0, which
    // asks for a new notification.
    call << QString::fromLatin1(kAppName) << *_lastId << QString() << title << body << QStringList() << hints
         << qint32(-1);

    // The promise is shared because the reply handler completes it after show has returned.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // Using the watcher as context drops the connection once the watcher is deleted.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [lastId = _lastId, promise](QDBusPendingCallWatcher *w) {
                         QDBusPendingReply<quint32> reply = *w;
                         if (reply.isError()) {
                             promise->setException(std::make_exception_ptr(NotificationError(reply.error().message())));
                         } else {
                             *lastId = reply.value();
                         }
                         promise->finish();
                         // deleteLater, because the watcher is still inside its own finished
                         // signal.
                         w->deleteLater();
                     });
    return promise->future();
}

} // namespace lumora
