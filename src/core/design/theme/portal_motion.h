#pragma once

#include "core/design/theme/desktop_motion.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

namespace lumora {

/// The desktop's animation switch as the XDG desktop portal publishes it:
/// GNOME's "enable-animations" of "org.gnome.desktop.interface", read once
/// at start and followed through the portal's change signal. A bus without
/// the portal, or a portal without the value, leaves animations on.
class PortalDesktopMotion : public DesktopMotion {
    Q_OBJECT

public:
    /// Watches the portal on `bus` (the session bus in the app).
    explicit PortalDesktopMotion(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalDesktopMotion() override;

    bool animationsOff() const override { return _off; }

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void apply(const QVariant &value);

    QDBusConnection _bus;
    bool _off = false;
    /// Set once the change signal delivered a value: a late answer to the
    /// first read must not overwrite it.
    bool _changed = false;
};

} // namespace lumora
