#include "core/reminder/systemd_timer_scheduler.h"

#include "core/reminder/reminder_future.h"
#include "core/reminder/reminder_notify.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

void writeUnit(const QString &path, const QString &text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw NotificationError(u"Unit-Datei "_s + path + u" nicht schreibbar: "_s + file.errorString());
}

bool removeAll(const QStringList &paths) {
    bool removed = true;
    for (const QString &path : paths) {
        // A dangling link does not "exist" for QFile, so remove unconditionally.
        if (QFileInfo(path).isSymLink() || QFile::exists(path))
            removed = QFile::remove(path) && removed;
    }
    return removed;
}

QString timerUnit(const QString &service, QTime timeOfDay) {
    // Not persistent: a catch-up run would show the reminder the moment the
    // timer is started again after a day without one (switching it on,
    // picking a new time), not at the time the user chose.
    return u"[Unit]\n"
           u"Description=Lumora: tägliche Lernerinnerung\n"
           u"\n"
           u"[Timer]\n"
           u"OnCalendar=*-*-* "_s
           + timeOfDay.toString(u"HH:mm"_s)
           + u":00\n"
             u"Persistent=false\n"
             u"Unit="_s
           + service
           + u"\n"
             u"\n"
             u"[Install]\n"
             u"WantedBy=timers.target\n"_s;
}

QString serviceUnit(const QString &executable) {
    return u"[Unit]\n"
           u"Description=Lumora: Lernerinnerung anzeigen\n"
           u"\n"
           u"[Service]\n"
           u"Type=oneshot\n"
           u"ExecStart="_s
           + SystemdTimerScheduler::execCommand(executable) + u'\n';
}

QCoro::Task<> planUnits(std::shared_ptr<SystemdUserManager> manager, QString timerName, QStringList files) {
    try {
        co_await manager->reload();
        co_await manager->startUnit(timerName);
    } catch (...) {
        // Units left behind would still start at the next login.
        removeAll(files);
        throw;
    }
}

QCoro::Task<> dropUnits(std::shared_ptr<SystemdUserManager> manager, QString timerName, QStringList files) {
    std::exception_ptr failure;
    try {
        co_await manager->stopUnit(timerName);
    } catch (...) {
        failure = std::current_exception();
    }
    // The files go even when the manager did not answer, so nothing comes
    // back at the next login.
    if (!removeAll(files) && !failure)
        failure = std::make_exception_ptr(NotificationError(u"Unit-Dateien nicht entfernbar"_s));
    try {
        co_await manager->reload();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

SystemdTimerScheduler::SystemdTimerScheduler(QString unitDirectory, QString executable,
                                             std::shared_ptr<SystemdUserManager> manager)
    : _unitDirectory(std::move(unitDirectory)), _executable(std::move(executable)), _manager(std::move(manager)) {}

QString SystemdTimerScheduler::defaultUnitDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/systemd/user"_s;
}

QString SystemdTimerScheduler::unitName(int id) { return u"lumora-reminder-"_s + QString::number(id); }

QString SystemdTimerScheduler::execCommand(const QString &executable) {
    if (!QDir::isAbsolutePath(executable))
        throw NotificationError(u"Programmpfad nicht absolut: "_s + executable);
    QString quoted = u"\""_s;
    for (const QChar c : executable) {
        // systemd refuses a program path with control characters, quotes or
        // backslashes however they are escaped; such a path stays with the
        // in-app timer.
        if (c.category() == QChar::Other_Control || c == u'"' || c == u'\'' || c == u'\\')
            throw NotificationError(u"Programmpfad für systemd ungeeignet: "_s + executable);
        // Specifiers are expanded inside quotes too. The program path is never
        // a variable, so a dollar sign stays as it is.
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u"\" "_s + QString::fromLatin1(reminder::kNotifyArgument);
}

SystemdTimerScheduler::Files SystemdTimerScheduler::filesOf(int id) const {
    const QString name = unitName(id);
    return Files{_unitDirectory + u'/' + name + u".timer"_s, _unitDirectory + u'/' + name + u".service"_s,
                 _unitDirectory + u"/timers.target.wants/"_s + name + u".timer"_s};
}

QFuture<void> SystemdTimerScheduler::initialise() { return _manager->checkAvailable(); }

QFuture<void> SystemdTimerScheduler::cancel(int id) {
    const Files files = filesOf(id);
    const QStringList all{files.wantedLink, files.timer, files.service};
    const bool any = std::any_of(all.begin(), all.end(),
                                 [](const QString &path) { return QFileInfo(path).isSymLink() || QFile::exists(path); });
    if (!any)
        return QtFuture::makeReadyFuture();
    return reminder::futureOf(dropUnits(_manager, unitName(id) + u".timer"_s, all));
}

QFuture<void> SystemdTimerScheduler::schedule(int id, const PlannedNotification &plan) {
    const Files files = filesOf(id);
    const QStringList all{files.wantedLink, files.timer, files.service};
    try {
        const QString service = serviceUnit(_executable);
        if (!QDir().mkpath(QFileInfo(files.wantedLink).absolutePath()))
            throw NotificationError(u"Ordner "_s + _unitDirectory + u" nicht anlegbar"_s);
        writeUnit(files.service, service);
        writeUnit(files.timer, timerUnit(unitName(id) + u".service"_s, plan.timeOfDay));
        QFile::remove(files.wantedLink);
        if (!QFile::link(files.timer, files.wantedLink))
            throw NotificationError(u"Verknüpfung "_s + files.wantedLink + u" nicht anlegbar"_s);
    } catch (const NotificationError &error) {
        removeAll(all);
        return reminder::failedFuture(QString::fromUtf8(error.what()));
    }
    return reminder::futureOf(planUnits(_manager, unitName(id) + u".timer"_s, all));
}

} // namespace lumora
