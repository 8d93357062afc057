/*
 * Talks to the user's systemd service manager over D-Bus. Each operation builds a method call to
 * the manager object and hands it to send, which turns the asynchronous reply into a QFuture that
 * fails with a NotificationError on an error reply. The availability check reads the manager's
 * Version property, so any successful answer shows the manager is there.
 */
#include "core/reminder/systemd_user_manager.h"

#include "core/reminder/reminder_future.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPromise>
#include <QStringList>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

const QString kService = u"org.freedesktop.systemd1"_s;
const QString kPath = u"/org/freedesktop/systemd1"_s;
const QString kManager = u"org.freedesktop.systemd1.Manager"_s;

/// Sends `call` and completes when its reply is there; an error reply whose
/// name is in `harmless` counts as success.
QFuture<void> send(QDBusConnection bus, QDBusMessage call, QStringList harmless = {}) {
    // A disconnected bus fails at once, without sending anything.
    if (!bus.isConnected())
        return reminder::failedFuture(u"keine Verbindung zum Sitzungsbus"_s);
    // The user manager is never started on demand; a bus without it must say so.
    call.setAutoStartService(false);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // The watcher is created on the heap and deletes itself after handling the reply. The promise
    // is shared with the lambda so that it outlives this function.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [promise, harmless, member = call.member()](QDBusPendingCallWatcher *w) {
                         const QDBusMessage reply = w->reply();
                         // Example: stopUnit lists NoSuchUnit, so stopping a unit that is not
                         // loaded completes normally. Any other error name fails the future with
                         // systemd's message.
                         if (reply.type() == QDBusMessage::ErrorMessage && !harmless.contains(reply.errorName())) {
                             promise->setException(std::make_exception_ptr(
                                 NotificationError(u"systemd "_s + member + u": "_s + reply.errorMessage())));
                         }
                         // Finished in every case, so the future never stays pending once a reply
                         // or an error has arrived.
                         promise->finish();
                         w->deleteLater();
                     });
    return promise->future();
}

QDBusMessage managerCall(const QString &method) {
    return QDBusMessage::createMethodCall(kService, kPath, kManager, method);
}

} // namespace

DbusSystemdUserManager::DbusSystemdUserManager(QDBusConnection bus) : _bus(std::move(bus)) {}

QFuture<void> DbusSystemdUserManager::checkAvailable() {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << kManager << u"Version"_s;
    return send(_bus, call);
}

QFuture<void> DbusSystemdUserManager::reload() { return send(_bus, managerCall(u"Reload"_s)); }

QFuture<void> DbusSystemdUserManager::startUnit(const QString &name) {
    QDBusMessage call = managerCall(u"StartUnit"_s);
    // The replace mode lets this job replace a conflicting queued job for the same unit.
    call << name << u"replace"_s;
    return send(_bus, call);
}

QFuture<void> DbusSystemdUserManager::stopUnit(const QString &name) {
    QDBusMessage call = managerCall(u"StopUnit"_s);
    call << name << u"replace"_s;
    return send(_bus, call, {u"org.freedesktop.systemd1.NoSuchUnit"_s});
}

} // namespace lumora
