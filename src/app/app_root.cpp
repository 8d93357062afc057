/*
 * Builds the process-wide objects and ties the session's lifetime to the boot. systemPlatform
 * assembles the real services. The constructor then sets up assets, theme and the boot controller,
 * routing a successful boot to buildSession and an imminent database reset to dropSession.
 * buildSession makes a fresh sync and session over the boot's database and lets the session's
 * settings drive the theme mode; dropSession tears both down and hands the theme back to the
 * platform. applyMotion runs after each change, so reduced motion follows the desktop before a
 * session exists and the session once one does.
 */
#include "app/app_root.h"
#include "app/session/platform_services.h"

#include "app/router/route_table.h"
#include "app/session/backend_sync.h"
#include "core/design/theme/portal_motion.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

AppRoot::Platform AppRoot::systemPlatform() {
    Platform p;
    p.dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    p.tempDirectory = QDir::tempPath();
    p.assetRoot = u":/"_s;
    p.clock = std::make_unique<SystemClock>();
    p.uuids = std::make_unique<RandomUuidSource>();
    p.sound = ServiceSound::create(p.assetRoot);
    p.reminder = ServiceReminder::create(*p.clock);
    // The lambda captures raw pointers rather than the unique_ptrs, which move with the Platform
    // into AppRoot; moving a unique_ptr keeps the pointee in place, so these stay valid as long as
    // _platform holds them.
    Clock *clock = p.clock.get();
    UuidSource *uuids = p.uuids.get();
    p.makeSync = [clock, uuids](db::AppDatabase &database, const BootData &boot) -> std::unique_ptr<SyncTrigger> {
        return std::make_unique<BackendSync>(database, boot, *clock, *uuids);
    };
    p.lifecycle = std::make_unique<ApplicationLifecycle>();
    p.startLocation = commandLineLocation(QCoreApplication::arguments());
    p.desktopMotion = std::make_unique<PortalDesktopMotion>(QDBusConnection::sessionBus());
    return p;
}

AppRoot::AppRoot(Platform platform, QObject *parent) : QObject(parent), _platform(std::move(platform)) {
    _assets = std::make_unique<FileAssetSource>(_platform.assetRoot);
    _theme = std::make_unique<Theme>();
    _systemScheme = std::make_unique<SystemColorSchemeWatcher>();
    // The platform's scheme is read before the connect so the theme starts correct even if no
    // change signal ever arrives.
    _theme->setSystemDark(_systemScheme->isDark());
    _theme->finishTransition(); // the first frame does not animate
    connect(_systemScheme.get(), &SystemColorSchemeWatcher::darkChanged, _theme.get(), &Theme::setSystemDark);
    if (_platform.desktopMotion)
        connect(_platform.desktopMotion.get(), &DesktopMotion::animationsOffChanged, this, &AppRoot::applyMotion);
    // Run once here so the boot frame already honours the desktop's request; without a
    // desktopMotion the flag is false.
    applyMotion();
    BootController::Environment env;
    env.dataDirectory = _platform.dataDirectory;
    env.tempDirectory = _platform.tempDirectory;
    env.clock = _platform.clock.get();
    env.uuids = _platform.uuids.get();
    env.assets = _assets.get();
    // env.stampClock stays null, so a local-data reset names its backup with this same clock.
    _boot = std::make_unique<BootController>(env);
    connect(_boot.get(), &BootController::succeeded, this, &AppRoot::buildSession);
    // This signal comes before the database is closed, so the session and its sync are gone while
    // the file is still open.
    connect(_boot.get(), &BootController::aboutToResetDatabase, this, &AppRoot::dropSession);
}

AppRoot::~AppRoot() {
    // The session reads the database: it goes first, then its sync.
    _session.reset();
    _sessionSync.reset();
}

void AppRoot::buildSession() {
    // With no earlier session this returns at once; otherwise the old session and sync go before
    // the new ones are built.
    dropSession();
    _sessionSync = _platform.makeSync(_boot->database(), _boot->data());
    AppSession::Services services{*_platform.sound, *_platform.reminder, *_sessionSync, *_platform.lifecycle,
                                  *_platform.clock};
    _session = std::make_unique<AppSession>(_boot->database(), _boot->data(), services);
    // The router is at the start location before any page is built, so
    // the shell's stacks open on it as on any other first page.
    if (!_platform.startLocation.isEmpty())
        _session->router()->go(_platform.startLocation);
    _session->start();
    SettingsController *settings = _session->settings();
    // The lambda reads the setting each time, so it needs nothing from the signal and can run
    // right now for the initial mode.
    auto applyMode = [this, settings] { _theme->setModeName(settings->themeModeName()); };
    applyMode();
    // The connection belongs to the settings object, so it ends when the session that owns it is
    // dropped.
    connect(settings, &SettingsController::themeModeChanged, _theme.get(), applyMode);
    connect(_session.get(), &AppSession::reducedMotionChanged, this, &AppRoot::applyMotion);
    // From now on the session, already told the desktop's flag, decides reduced motion.
    applyMotion();
    emit sessionChanged();
}

void AppRoot::dropSession() {
    if (!_session)
        return;
    _session.reset();
    // A running cycle holds on to its service: the sync goes after the session,
    // once nothing can start another cycle.
    _sessionSync.reset();
    // Back on the boot frame: the platform decides again.
    _theme->setModeName(QStringLiteral("system"));
    // No session any more, so reduced motion falls back to the desktop's flag alone.
    applyMotion();
    emit sessionChanged();
}

// A live session is told the desktop's flag first, then its combined verdict is taken; without
// one, desktop animations off gives reduced motion true.
void AppRoot::applyMotion() {
    const bool desktopOff = _platform.desktopMotion && _platform.desktopMotion->animationsOff();
    if (_session)
        _session->setDesktopAnimationsOff(desktopOff);
    _theme->setReducedMotion(_session ? _session->reducedMotion() : desktopOff);
}

} // namespace lumora
