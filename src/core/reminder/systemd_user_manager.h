#pragma once

#include <QDBusConnection>
#include <QFuture>
#include <QString>

namespace lumora {

/// The user's own service manager (systemd --user): the few calls that plan
/// and drop a timer. Each future fails with a NotificationError.
class SystemdUserManager {
public:
    virtual ~SystemdUserManager() = default;
    /// Fails when no user service manager answers.
    virtual QFuture<void> checkAvailable() = 0;
    /// Reads the unit files again.
    virtual QFuture<void> reload() = 0;
    virtual QFuture<void> startUnit(const QString &name) = 0;
    /// Stopping a unit that is not loaded counts as done.
    virtual QFuture<void> stopUnit(const QString &name) = 0;
};

/// The manager's interface on the session bus (org.freedesktop.systemd1).
class DbusSystemdUserManager final : public SystemdUserManager {
public:
    explicit DbusSystemdUserManager(QDBusConnection bus = QDBusConnection::sessionBus());

    QFuture<void> checkAvailable() override;
    QFuture<void> reload() override;
    QFuture<void> startUnit(const QString &name) override;
    QFuture<void> stopUnit(const QString &name) override;

private:
    QDBusConnection _bus;
};

} // namespace lumora
