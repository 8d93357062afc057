#pragma once

#include "core/reminder/notification_scheduler.h"
#include "core/reminder/systemd_user_manager.h"

#include <QString>

#include <memory>

namespace lumora {

/// Plans notifications with the user's systemd: a timer unit that starts,
/// every day at the planned local time, a one-shot service running this
/// executable in its notify-only mode, so the reminder comes while the app is
/// closed too. The units live in the user's unit folder, enabled under
/// timers.target so they come back after a new login, and are removed on
/// cancel.
class SystemdTimerScheduler final : public NotificationScheduler {
public:
    /// `unitDirectory` is where the user's systemd reads unit files;
    /// `executable` the absolute path of the program to run.
    SystemdTimerScheduler(QString unitDirectory, QString executable, std::shared_ptr<SystemdUserManager> manager);

    /// $XDG_CONFIG_HOME/systemd/user.
    static QString defaultUnitDirectory();
    /// The units of `id` without suffix: "lumora-reminder-1".
    static QString unitName(int id);
    /// The command line of the service: the executable quoted for systemd
    /// and the notify-only argument. Throws NotificationError for a path
    /// systemd does not run: relative, or with a control character, a quote
    /// or a backslash.
    static QString execCommand(const QString &executable);

    QFuture<void> initialise() override;
    QFuture<void> cancel(int id) override;
    QFuture<void> schedule(int id, const PlannedNotification &plan) override;
    /// The notification is shown by another process; nothing to report here.
    void setDeliveredHandler(DeliveredHandler) override {}

private:
    struct Files {
        QString timer;
        QString service;
        QString wantedLink;
    };
    Files filesOf(int id) const;

    QString _unitDirectory;
    QString _executable;
    std::shared_ptr<SystemdUserManager> _manager;
};

} // namespace lumora
