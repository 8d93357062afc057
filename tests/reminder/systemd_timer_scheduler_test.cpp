/*
 * Tests SystemdTimerScheduler, which plans a daily reminder by writing a user timer unit and its
 * service unit into a given folder, linking the timer into timers.target.wants, and then asking a
 * SystemdUserManager to reload and start the timer. FakeSystemdManager records each manager call
 * as text and fails the ones listed, so tests can check the call order and that a failed step
 * leaves no unit files that a later login would start. Other tests cover how the executable path
 * is quoted for ExecStart, which paths are refused before anything is written, and, when
 * systemd-analyze is installed, whether systemd itself accepts the written units.
 */
#include "core/reminder/systemd_timer_scheduler.h"
#include "sound/async_helpers.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPromise>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

/// Records the manager calls; any of them can be made to fail.
class FakeSystemdManager final : public SystemdUserManager {
public:
    // Each recorded text, such as "start lumora-reminder-1.timer", is also what failing is matched
    // against.
    QFuture<void> checkAvailable() override { return answer(u"check"_s); }
    QFuture<void> reload() override { return answer(u"reload"_s); }
    QFuture<void> startUnit(const QString &name) override { return answer(u"start "_s + name); }
    QFuture<void> stopUnit(const QString &name) override { return answer(u"stop "_s + name); }

    QStringList calls;
    /// Calls that fail, by their recorded text.
    QStringList failing;

private:
    // Returns an already finished future, failed with NotificationError("<call> abgelehnt") when
    // the call is listed in failing.
    QFuture<void> answer(const QString &call) {
        calls << call;
        QPromise<void> promise;
        promise.start();
        if (failing.contains(call))
            promise.setException(std::make_exception_ptr(NotificationError(call + u" abgelehnt"_s)));
        promise.finish();
        return promise.future();
    }
};

// A missing file reads as an empty string, which never equals the expected unit text.
QString readText(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Whether `future` failed, with its text in `message`.
bool failed(QFuture<void> future, QString *message = nullptr) {
    // waitForFinished rethrows the exception stored in the future; only std::exception is caught,
    // and its what() text fills message.
    try {
        future.waitForFinished();
    } catch (const std::exception &e) {
        if (message)
            *message = QString::fromUtf8(e.what());
        return true;
    }
    return false;
}

class SystemdTimerSchedulerTest : public ::testing::Test {
protected:
    // Lies inside a temporary folder owned by the fixture, so each test starts with no units.
    QString unitDir() const { return config.path() + u"/systemd/user"_s; }
    QString timerFile() const { return unitDir() + u"/lumora-reminder-1.timer"_s; }
    QString serviceFile() const { return unitDir() + u"/lumora-reminder-1.service"_s; }
    QString wantedLink() const { return unitDir() + u"/timers.target.wants/lumora-reminder-1.timer"_s; }
    // The link is tested with isSymLink because QFile::exists follows it and reports false once
    // the timer it points to is gone.
    bool anyUnitFile() const {
        return QFile::exists(timerFile()) || QFile::exists(serviceFile()) || QFileInfo(wantedLink()).isSymLink();
    }

    // Every scheduler shares the fixture's manager, so all calls land in one list.
    SystemdTimerScheduler make(const QString &executable) { return SystemdTimerScheduler(unitDir(), executable, manager); }

    // The instant is two hours earlier in UTC, as in Vienna summer time, e.g. at(7, 5) is 05:05
    // UTC with time of day 07:05.
    static PlannedNotification at(int hour, int minute) {
        return {Instant::fromUtc(2026, 5, 4, hour - 2, minute), QTime(hour, minute), u"T"_s, u"B"_s};
    }

    test::TempDir config;
    std::shared_ptr<FakeSystemdManager> manager = std::make_shared<FakeSystemdManager>();
};

TEST_F(SystemdTimerSchedulerTest, WritesADailyTimerForTheAppsNotifyMode) {
    // The path holds a space and a percent sign to exercise quoting in ExecStart.
    SystemdTimerScheduler scheduler = make(u"/opt/Lumora Apps/100% frei/lumora"_s);
    ASSERT_FALSE(failed(scheduler.schedule(1, at(7, 5))));

    // OnCalendar takes the local time of day, 07:05, not the UTC instant.
    EXPECT_EQ(readText(timerFile()), u"[Unit]\n"
                                     u"Description=Lumora: tägliche Lernerinnerung\n"
                                     u"\n"
                                     u"[Timer]\n"
                                     u"OnCalendar=*-*-* 07:05:00\n"
                                     u"Persistent=false\n"
                                     u"Unit=lumora-reminder-1.service\n"
                                     u"\n"
                                     u"[Install]\n"
                                     u"WantedBy=timers.target\n"_s);
    // The path is wrapped in double quotes and its % is doubled.
    EXPECT_EQ(readText(serviceFile()), u"[Unit]\n"
                                       u"Description=Lumora: Lernerinnerung anzeigen\n"
                                       u"\n"
                                       u"[Service]\n"
                                       u"Type=oneshot\n"
                                       u"ExecStart=\"/opt/Lumora Apps/100%% frei/lumora\" --notify-reminder\n"_s);
    // Enabled as systemctl would, so a new login starts it again.
    EXPECT_EQ(QFileInfo(wantedLink()).symLinkTarget(), timerFile());
    // reload comes before start so systemd reads the new units; schedule does not call check.
    EXPECT_EQ(manager->calls, (QStringList{u"reload"_s, u"start lumora-reminder-1.timer"_s}));
}

// Cancel stops the timer, deletes both units and the link, then reloads; a second cancel finds
// nothing and sends no calls.
TEST_F(SystemdTimerSchedulerTest, CancelStopsTheTimerAndRemovesItsUnits) {
    SystemdTimerScheduler scheduler = make(u"/usr/bin/lumora"_s);
    ASSERT_FALSE(failed(scheduler.schedule(1, at(19, 0))));
    manager->calls.clear();

    ASSERT_FALSE(failed(scheduler.cancel(1)));
    EXPECT_FALSE(anyUnitFile());
    EXPECT_EQ(manager->calls, (QStringList{u"stop lumora-reminder-1.timer"_s, u"reload"_s}));

    manager->calls.clear();
    ASSERT_FALSE(failed(scheduler.cancel(1)));
    EXPECT_TRUE(manager->calls.isEmpty()) << "with nothing planned the manager is left alone";
}

// Even when stopping fails the units are deleted and reload still runs; cancel then reports the
// stop's error.
TEST_F(SystemdTimerSchedulerTest, ACancelWhoseStopFailsStillRemovesTheUnits) {
    SystemdTimerScheduler scheduler = make(u"/usr/bin/lumora"_s);
    ASSERT_FALSE(failed(scheduler.schedule(1, at(19, 0))));
    manager->failing = QStringList{u"stop lumora-reminder-1.timer"_s};
    QString message;
    EXPECT_TRUE(failed(scheduler.cancel(1), &message));
    EXPECT_EQ(message, u"stop lumora-reminder-1.timer abgelehnt"_s);
    EXPECT_FALSE(anyUnitFile());
    EXPECT_EQ(manager->calls.last(), u"reload"_s);
}

TEST_F(SystemdTimerSchedulerTest, AFailedPlanLeavesNoUnitsBehind) {
    // Each pass fails a different step of the plan; calls accumulate across passes and are not
    // checked here.
    for (const QString &failing : {u"reload"_s, u"start lumora-reminder-1.timer"_s}) {
        SCOPED_TRACE(failing.toStdString());
        manager->failing = QStringList{failing};
        SystemdTimerScheduler scheduler = make(u"/usr/bin/lumora"_s);
        EXPECT_TRUE(failed(scheduler.schedule(1, at(19, 0))));
        EXPECT_FALSE(anyUnitFile()) << "units left behind would start at the next login";
    }
}

// initialise calls check on the manager, and its failure reaches the returned future.
TEST_F(SystemdTimerSchedulerTest, InitialisingAsksTheManager) {
    SystemdTimerScheduler scheduler = make(u"/usr/bin/lumora"_s);
    EXPECT_FALSE(failed(scheduler.initialise()));
    manager->failing = QStringList{u"check"_s};
    EXPECT_TRUE(failed(scheduler.initialise()));
}

// execCommand always wraps the path in double quotes and appends --notify-reminder; each % is
// doubled, e.g. "/opt/100%/%h" becomes "/opt/100%%/%%h", while $, ;, # and non-ASCII letters stay
// as they are.
TEST(SystemdExecCommandTest, QuotesThePathForSystemd) {
    const std::pair<QString, QString> cases[] = {
        {u"/usr/bin/lumora"_s, u"\"/usr/bin/lumora\" --notify-reminder"_s},
        {u"/home/anna/Meine Apps/lumora"_s, u"\"/home/anna/Meine Apps/lumora\" --notify-reminder"_s},
        // Specifiers are expanded inside quotes too.
        {u"/opt/100%/%h/lumora"_s, u"\"/opt/100%%/%%h/lumora\" --notify-reminder"_s},
        // The program path is never a variable, so a dollar stays as it is.
        {u"/opt/$HOME/lumora"_s, u"\"/opt/$HOME/lumora\" --notify-reminder"_s},
        {u"/opt/übung; x=1 #2/lumora"_s, u"\"/opt/übung; x=1 #2/lumora\" --notify-reminder"_s},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(SystemdTimerScheduler::execCommand(path), expected) << path.toStdString();
}

// systemd refuses such a program path however it is escaped, so nothing is
// written and the caller keeps its in-app timer.
TEST_F(SystemdTimerSchedulerTest, APathSystemdCannotRunIsRefusedBeforeAnythingIsWritten) {
    // A relative path and paths with a double quote, single quote, backslash, newline or tab are
    // all refused.
    for (const QString &path : {u"lumora"_s, u"/opt/Meine \"Apps\"/lumora"_s, u"/opt/Anna's Apps/lumora"_s,
                                u"/opt/a\\b/lumora"_s, u"/opt/line\nbreak/lumora"_s, u"/opt/tab\t/lumora"_s}) {
        SCOPED_TRACE(path.toStdString());
        // Each refusal leaves no files and makes no manager call.
        SystemdTimerScheduler scheduler = make(path);
        EXPECT_TRUE(failed(scheduler.schedule(1, at(19, 0))));
        EXPECT_FALSE(anyUnitFile());
        EXPECT_TRUE(manager->calls.isEmpty());
    }
}

// systemd's own parser reads the written units: the quoted path must name
// the real executable, however odd its folder name.
TEST_F(SystemdTimerSchedulerTest, SystemdAcceptsTheWrittenUnits) {
    // Skipped where systemd-analyze cannot be found.
    const QString analyze = QStandardPaths::findExecutable(u"systemd-analyze"_s);
    if (analyze.isEmpty())
        GTEST_SKIP() << "systemd-analyze is not installed";
    // The folder name mixes a space, a specifier, two dollar forms, a semicolon and a hash, so the
    // quoted ExecStart must still name this exact file.
    const QString folder = config.path() + u"/Meine Apps 100%h $X ${Y};#1"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString executable = folder + u"/lumora"_s;
    {
        // A small shell script with the owner's execute bit serves as the executable that verify
        // checks for.
        QFile file(executable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    SystemdTimerScheduler scheduler = make(executable);
    ASSERT_FALSE(failed(scheduler.schedule(1, at(19, 0))));

    QProcess verify;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps verify's output limited to warnings and errors.
    env.insert(u"SYSTEMD_LOG_LEVEL"_s, u"warning"_s);
    // The user mode wants a runtime folder, even offline.
    const QString runtime = config.path() + u"/runtime"_s;
    ASSERT_TRUE(QDir().mkpath(runtime));
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime);
    verify.setProcessEnvironment(env);
    verify.setProcessChannelMode(QProcess::MergedChannels);
    // verify checks both written units in user mode; its merged output is read after it exits.
    verify.start(analyze, {u"verify"_s, u"--man=no"_s, u"--user"_s, timerFile(), serviceFile()});
    ASSERT_TRUE(verify.waitForFinished(30'000));
    const QString output = QString::fromUtf8(verify.readAll());
    EXPECT_EQ(verify.exitCode(), 0) << output.toStdString();
    // Any message naming the units counts as a failure too, even when the exit code is 0.
    EXPECT_FALSE(output.contains(u"lumora-reminder-1"_s)) << output.toStdString();
}

} // namespace
} // namespace lumora
