/*
 * Tests the portal-based motion reader against a fake settings portal on a private session bus
 * started for the test. PrivateBus starts a dbus-daemon and hands out named connections. The fake
 * is exported on one connection and the reader uses another, so each request crosses the bus. The
 * reader must fall back from ReadOne to Read, and must report animations off when the desktop
 * switch is false.
 */
#include "core/design/theme/portal_motion.h"
#include "support/event_wait.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// The object path, the interface, and the one group and key the fake answers; any other pair gets
// the not-found error.
const QString kPath = u"/org/freedesktop/portal/desktop"_s;
const QString kInterface = u"org.freedesktop.portal.Settings"_s;
const QString kGroup = u"org.gnome.desktop.interface"_s;
const QString kKey = u"enable-animations"_s;

/// The settings part of a desktop portal: answers `ReadOne` (unless it is
/// an old portal) and `Read` with the value it holds, in their two shapes.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Empty means the desktop has no such setting, so both methods answer with the not-found
    // error.
    std::optional<bool> enableAnimations;
    // False makes ReadOne fail with UnknownMethod, which pushes the reader onto Read.
    bool knowsReadOne = true;

public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key) {
        if (!knowsReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, u"No such method"_s);
            // Once sendErrorReply has been called, the caller receives the error and this return
            // value is ignored.
            return {};
        }
        return value(group, key);
    }
    QDBusVariant Read(const QString &group, const QString &key) {
        const QDBusVariant inner = value(group, key);
        // Read nests the value inside a second variant, so the reader has to unwrap twice to reach
        // the bool.
        return QDBusVariant(QVariant::fromValue(inner));
    }

private:
    QDBusVariant value(const QString &group, const QString &key) {
        if (group != kGroup || key != kKey || !enableAnimations) {
            sendErrorReply(u"org.freedesktop.portal.Error.NotFound"_s, u"Requested setting not found"_s);
            return {};
        }
        return QDBusVariant(*enableAnimations);
    }
};

/// A session bus of the test's own, with the fake portal on it.
class PrivateBus {
public:
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            return;
        _daemon.start(daemon, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (!_daemon.waitForStarted(30000))
            return;
        // Waits until the daemon has printed a whole address line or a wait fails; with nothing
        // read, the address stays empty and running() is false.
        while (!_daemon.canReadLine() && _daemon.waitForReadyRead(30000)) {
        }
        _address = QString::fromUtf8(_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString &name : _names)
            QDBusConnection::disconnectFromBus(name);
        _daemon.terminate();
        _daemon.waitForFinished(30000);
    }

    bool running() const { return !_address.isEmpty(); }

    QDBusConnection connect(const QString &name) {
        // Names are recorded so that the destructor can disconnect each one before the daemon is
        // stopped.
        _names << name;
        return QDBusConnection::connectToBus(_address, name);
    }

    /// Puts `portal` on the bus under the portal's name and path.
    bool serve(FakePortal &portal) {
        QDBusConnection bus = connect(u"portal"_s);
        return bus.registerObject(kPath, &portal, QDBusConnection::ExportAllSlots)
               && bus.registerService(u"org.freedesktop.portal.Desktop"_s);
    }

private:
    QProcess _daemon;
    QString _address;
    QStringList _names;
};

TEST(PortalDesktopMotion, ReadsTheDesktopsAnimationSwitchFromEitherPortalVersion) {
    for (const bool knowsReadOne : {true, false}) {
        SCOPED_TRACE(knowsReadOne ? "ReadOne" : "Read only");
        PrivateBus bus;
        if (!bus.running())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        FakePortal portal;
        portal.knowsReadOne = knowsReadOne;
        portal.enableAnimations = false;
        ASSERT_TRUE(bus.serve(portal));

        // The spy is attached only after construction, so the test passes only if the change is
        // signalled later from the event loop.
        PortalDesktopMotion motion(bus.connect(u"app"_s));
        QSignalSpy changed(&motion, &DesktopMotion::animationsOffChanged);
        ASSERT_TRUE(changed.wait(test::kEventWait));
        EXPECT_TRUE(motion.animationsOff());
    }
}

TEST(PortalDesktopMotion, NoBusMeansNoRequest) {
    // A connection name that was never connected gives no bus, and animationsOff must stay false.
    PortalDesktopMotion motion(QDBusConnection(u"lumora-no-such-bus"_s));
    EXPECT_FALSE(motion.animationsOff());
}

} // namespace
} // namespace lumora

#include "portal_motion_test.moc"
