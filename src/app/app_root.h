#pragma once

#include "app/boot/asset_source.h"
#include "app/boot/boot_controller.h"
#include "app/session/app_services.h"
#include "app/session/app_session.h"
#include "core/design/theme/desktop_motion.h"
#include "core/design/theme/system_color_scheme.h"
#include "core/design/theme/theme.h"
#include "core/time/clock.h"
#include "core/util/uuid_source.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

/// The composition root: the objects of the process (clock, UUIDs, assets,
/// platform services), the boot with its database, and the session that
/// exists only after a successful boot. QML reads `boot` and `session`.
class AppRoot : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumora::BootController *boot READ boot CONSTANT)
    Q_PROPERTY(lumora::AppSession *session READ session NOTIFY sessionChanged)
    Q_PROPERTY(lumora::Theme *theme READ theme CONSTANT)

public:
    struct Platform {
        QString dataDirectory;
        QString tempDirectory;
        QString assetRoot; ///< ":/" in the app, the source tree in tests
        std::unique_ptr<Clock> clock;
        std::unique_ptr<UuidSource> uuids;
        std::unique_ptr<SoundControl> sound;
        std::unique_ptr<ReminderScheduler> reminder;
        /// Builds the sync of a session (it needs the database and the profile).
        std::function<std::unique_ptr<SyncTrigger>(db::AppDatabase &, const BootData &)> makeSync;
        std::unique_ptr<Lifecycle> lifecycle;
        /// Where the running app opens; empty for the router's initial location.
        QString startLocation;
        /// The desktop's request for fewer animations; none when empty.
        std::unique_ptr<DesktopMotion> desktopMotion;
    };

    /// The real platform: application-support and temporary directories, the
    /// system clock, random UUIDs, the compiled-in assets.
    static Platform systemPlatform();

    explicit AppRoot(Platform platform, QObject *parent = nullptr);
    ~AppRoot() override;

    void start() { _boot->start(); }

    BootController *boot() const { return _boot.get(); }
    AppSession *session() const { return _session.get(); }
    /// Light or dark by the platform until the session's setting takes over;
    /// reduced motion when the desktop asks for it or, once running, the
    /// setting does.
    Theme *theme() const { return _theme.get(); }
    const Platform &platform() const { return _platform; }

signals:
    void sessionChanged();

private:
    void buildSession();
    void dropSession();
    void applyMotion();

    Platform _platform;
    std::unique_ptr<FileAssetSource> _assets;
    std::unique_ptr<Theme> _theme;
    std::unique_ptr<SystemColorSchemeWatcher> _systemScheme;
    std::unique_ptr<BootController> _boot;
    std::unique_ptr<SyncTrigger> _sessionSync;
    std::unique_ptr<AppSession> _session;
};

} // namespace lumora
