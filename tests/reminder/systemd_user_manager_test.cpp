/*
 * Tests DbusSystemdUserManager against a private dbus-daemon started for each test, where
 * FakeSystemd is exported under systemd's bus name, object path and Manager interface. The tests
 * check the method names and the "replace" mode that reach the fake, that stopping a unit that is
 * not loaded counts as done, and that a bus without the service, or a connection that never
 * opened, makes calls fail with NotificationError.
 */
#include "core/reminder/systemd_user_manager.h"
#include "core/reminder/notification_scheduler.h"
#include "support/event_wait.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

/// Stands in for the user's systemd on a private bus: records the calls it
/// gets and knows only the units it was told about.
class FakeSystemd : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
    Q_PROPERTY(QString Version READ version)

public:
    // Exported as the Version property; the fake returns a fixed value.
    QString version() const { return u"252"_s; }
    QStringList calls;
    // StopUnit answers with a NoSuchUnit error for any name not listed here.
    QStringList loadedUnits;

public slots:
    void Reload() { calls << u"Reload"_s; }
    // Records the call and returns a job path without checking loadedUnits.
    QDBusObjectPath StartUnit(const QString &name, const QString &mode) {
        calls << u"StartUnit "_s + name + u' ' + mode;
        return QDBusObjectPath(u"/org/freedesktop/systemd1/job/1"_s);
    }
    QDBusObjectPath StopUnit(const QString &name, const QString &mode) {
        calls << u"StopUnit "_s + name + u' ' + mode;
        if (!loadedUnits.contains(name))
            sendErrorReply(u"org.freedesktop.systemd1.NoSuchUnit"_s, u"Unit "_s + name + u" not loaded."_s);
        return QDBusObjectPath(u"/org/freedesktop/systemd1/job/2"_s);
    }
};

/// Waits for `future` and says whether it failed.
bool fails(QFuture<void> future) {
    // Replies from the bus arrive through the event loop, so the wait keeps processing events;
    // only NotificationError counts as a failure, and any other exception escapes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, test::kEventWait));
    try {
        future.waitForFinished();
    } catch (const NotificationError &) {
        return true;
    }
    return false;
}

class DbusSystemdUserManagerTest : public ::testing::Test {
protected:
    // Starts a private session bus whose address is printed on stdout; output is gathered until a
    // full line has arrived.
    void SetUp() override {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        bus.start(daemon, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        ASSERT_TRUE(bus.waitForStarted(30'000));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                bus.waitForReadyRead(100);
                address += QString::fromUtf8(bus.readAllStandardOutput());
                return address.contains(u'\n');
            },
            test::kEventWait));
        // Trimming drops the newline ending the address.
        address = address.trimmed();
        // A named connection so TearDown can drop it by name.
        client = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, u"lumora-client"_s));
        ASSERT_TRUE(client->isConnected());
    }

    // Runs even after a skipped SetUp, so the daemon is killed only if it is still running;
    // connections are dropped first.
    void TearDown() override {
        QDBusConnection::disconnectFromBus(u"lumora-client"_s);
        QDBusConnection::disconnectFromBus(u"lumora-systemd"_s);
        if (bus.state() != QProcess::NotRunning) {
            bus.kill();
            bus.waitForFinished(30'000);
        }
    }

    /// Puts the fake systemd on the bus.
    void offerSystemd() {
        // A second connection on the same bus, so the fake systemd and the client are separate
        // peers.
        QDBusConnection service = QDBusConnection::connectToBus(address, u"lumora-systemd"_s);
        ASSERT_TRUE(service.registerObject(u"/org/freedesktop/systemd1"_s, &systemd,
                                           QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        // Claiming systemd's well-known name is what lets the client reach the fake.
        ASSERT_TRUE(service.registerService(u"org.freedesktop.systemd1"_s));
    }

    QProcess bus;
    QString address;
    std::unique_ptr<QDBusConnection> client;
    FakeSystemd systemd;
};

// checkAvailable leaves no entry in calls; start and stop both use the "replace" mode.
TEST_F(DbusSystemdUserManagerTest, CallsTheManagerAsSystemdNamesIt) {
    offerSystemd();
    DbusSystemdUserManager manager(*client);
    EXPECT_FALSE(fails(manager.checkAvailable()));
    EXPECT_FALSE(fails(manager.reload()));
    EXPECT_FALSE(fails(manager.startUnit(u"lumora-reminder-1.timer"_s)));
    systemd.loadedUnits << u"lumora-reminder-1.timer"_s;
    EXPECT_FALSE(fails(manager.stopUnit(u"lumora-reminder-1.timer"_s)));
    EXPECT_EQ(systemd.calls, (QStringList{u"Reload"_s, u"StartUnit lumora-reminder-1.timer replace"_s,
                                          u"StopUnit lumora-reminder-1.timer replace"_s}));
}

// The NoSuchUnit error reply is treated as success.
TEST_F(DbusSystemdUserManagerTest, StoppingAUnitThatIsNotLoadedIsDone) {
    offerSystemd();
    DbusSystemdUserManager manager(*client);
    EXPECT_FALSE(fails(manager.stopUnit(u"lumora-reminder-1.timer"_s)));
}

// Without offerSystemd no peer owns systemd's name, so each call fails.
TEST_F(DbusSystemdUserManagerTest, ABusWithoutSystemdFailsEveryCall) {
    DbusSystemdUserManager manager(*client);
    EXPECT_TRUE(fails(manager.checkAvailable()));
    EXPECT_TRUE(fails(manager.reload()));
    EXPECT_TRUE(fails(manager.startUnit(u"lumora-reminder-1.timer"_s)));
}

TEST(DbusSystemdUserManagerWithoutBus, FailsWhenNotConnected) {
    // The address points to a socket that does not exist, so the connection never opens.
    DbusSystemdUserManager manager(QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, u"lumora-none"_s));
    EXPECT_TRUE(fails(manager.checkAvailable()));
    QDBusConnection::disconnectFromBus(u"lumora-none"_s);
}

} // namespace
} // namespace lumora

#include "systemd_user_manager_test.moc"
