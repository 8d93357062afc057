/*
 * Reads the desktop's enable-animations setting through the portal's Settings interface on D-Bus
 * and turns it into animationsOff. The constructor subscribes to SettingChanged and starts an
 * asynchronous ReadOne. If the portal lacks ReadOne, the reply handler retries with Read. Both the
 * reply and the change signal end in apply(), which strips variant wrappers, ignores non-boolean
 * values and emits only on a real change. _changed makes a signal that arrives before the first
 * reply win over that reply.
 */
#include "core/design/theme/portal_motion.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

Q_LOGGING_CATEGORY(lcDesktopMotion, "lumora.design")

namespace {

const QString kService = u"org.freedesktop.portal.Desktop"_s;
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kInterface = u"org.freedesktop.portal.Settings"_s;
const QString kGroup = u"org.gnome.desktop.interface"_s;
const QString kKey = u"enable-animations"_s;

// The older `Read` wraps the value in one more variant than `ReadOne`;
// unwrapping until a plain value is left serves both.
QVariant unwrapped(QVariant value) {
    // The loop exists because a value can be wrapped more than once. Each pass removes one variant
    // layer, whether it arrives as a QDBusVariant or still marshalled as a QDBusArgument holding a
    // variant.
    for (;;) {
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        } else if (value.metaType() == QMetaType::fromType<QDBusArgument>()
                   && value.value<QDBusArgument>().currentType() == QDBusArgument::VariantType) {
            value = qdbus_cast<QDBusVariant>(value.value<QDBusArgument>()).variant();
        } else {
            return value;
        }
    }
}

} // namespace

PortalDesktopMotion::PortalDesktopMotion(const QDBusConnection &bus, QObject *parent)
    : DesktopMotion(parent), _bus(bus) {
    // On a disconnected bus nothing is subscribed or read, so _off stays false and animations stay
    // on.
    if (!_bus.isConnected())
        return;
    _bus.connect(kService, kPath, kInterface, u"SettingChanged"_s, this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(u"ReadOne"_s);
}

PortalDesktopMotion::~PortalDesktopMotion() {
    if (_bus.isConnected())
        _bus.disconnect(kService, kPath, kInterface, u"SettingChanged"_s, this,
                        SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void PortalDesktopMotion::read(const QString &method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << kGroup << kKey;
    auto *watcher = new QDBusPendingCallWatcher(_bus.asyncCall(call), this);
    // Capturing method lets the handler tell a failed ReadOne, which falls back to Read, from a
    // failed Read, which only logs.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusMessage reply = w->reply();
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // Portals before version 2 know only `Read`.
            if (method == u"ReadOne"_s && reply.errorName() == u"org.freedesktop.DBus.Error.UnknownMethod"_s) {
                read(u"Read"_s);
                return;
            }
            qCDebug(lcDesktopMotion).noquote() << u"Animationswunsch des Desktops nicht lesbar: "_s + reply.errorMessage();
            return;
        }
        if (_changed || reply.arguments().isEmpty())
            return;
        apply(reply.arguments().first());
    });
}

void PortalDesktopMotion::settingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
    if (group != kGroup || key != kKey)
        return;
    _changed = true;
    apply(value.variant());
}

void PortalDesktopMotion::apply(const QVariant &value) {
    const QVariant plain = unwrapped(value);
    if (plain.metaType() != QMetaType::fromType<bool>())
        return;
    // The setting says whether animations are enabled, so true gives _off = false. A value equal
    // to the current one emits nothing.
    const bool off = !plain.toBool();
    if (off == _off)
        return;
    _off = off;
    emit animationsOffChanged(_off);
}

} // namespace lumora
