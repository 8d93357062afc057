#pragma once

#include "app/boot/boot_data.h"
#include "app/providers/outfit_controller.h"
#include "app/providers/settings_controller.h"
#include "app/router/router.h"
#include "app/session/app_services.h"
#include "app/session/now_ticker.h"
#include "core/sound/haptics.h"
#include "data/db/app_database.h"
#include "features/economy/data/wallet_view.h"
#include "features/progress/data/progress_map.h"
#include "features/akten/domain/build_akten.h"
#include "features/economy/domain/reward_rules.h"
#include "features/quiz/data/stored_session.h"
#include "data/db/tables/progress_tables.h"
#include "data/db/tables/round_result_tables.h"

#include <QObject>
#include <QSet>

#include <memory>

namespace lumora {

/// Everything that exists only after a successful boot: the state holders,
/// the live values the screens read, and the app-wide side effects of the
/// running app (sound, sync at start and on resume, the reminder). Built in
/// dependency order, destroyed in reverse.
class AppSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(lumora::SettingsController *settings READ settings CONSTANT)
    Q_PROPERTY(lumora::OutfitController *outfit READ outfit CONSTANT)
    Q_PROPERTY(lumora::NowTicker *clock READ nowTicker CONSTANT)
    Q_PROPERTY(lumora::Router *router READ router CONSTANT)
    Q_PROPERTY(qint64 coinBalance READ coinBalance NOTIFY walletChanged)
    Q_PROPERTY(QString localProfileId READ localProfileId CONSTANT)
    Q_PROPERTY(int changedQuestions READ changedQuestions CONSTANT)
    Q_PROPERTY(QString examAreaId READ examAreaId NOTIFY examAreaChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)

public:
    struct Services {
        SoundControl &sound;
        ReminderScheduler &reminder;
        SyncTrigger &sync;
        Lifecycle &lifecycle;
        const Clock &clock;
    };

    AppSession(db::AppDatabase &database, const BootData &boot, Services services, QObject *parent = nullptr);
    ~AppSession() override;

    /// The app root's first steps: sound switches and start, then the music
    /// with the settings current when the start completed.
    void start();
    /// After the first frame of the running app: the start sync, then the reminder.
    Q_INVOKABLE void firstFrameShown();

    SettingsController *settings() const { return _settings.get(); }
    OutfitController *outfit() const { return _outfit.get(); }
    NowTicker *nowTicker() const { return _now.get(); }
    Router *router() const { return _router.get(); }
    /// The effects and music of the app.
    SoundControl &sound() const { return _services.sound; }
    /// The daily reminder; the settings page re-plans it after each reminder change.
    ReminderScheduler &reminder() const { return _services.reminder; }
    /// Haptic feedback that follows the haptics setting at every call.
    const Haptics &haptics() const { return *_haptics; }
    /// The device's feedback itself, for the click that ignores the setting.
    HapticFeedback &hapticFeedback() { return _hapticFeedback; }
    db::AppDatabase &database() const { return _database; }
    const Clock &clock() const { return _services.clock; }
    const WalletView &wallet() const { return _wallet; }
    qint64 coinBalance() const { return _wallet.spendable(); }
    QString localProfileId() const { return _boot.localProfileId; }
    int changedQuestions() const { return _boot.changedQuestions; }

    const BootData &boot() const { return _boot; }
    /// The session's backend: the sync status and service, coin purchases,
    /// the credentials and the server; null when the session runs without
    /// one, and then the screens show no server state.
    BackendSync *backend() const { return _services.sync.backend(); }
    /// Starts a sync (or joins the running one) whether or not a server is behind it.
    SyncTrigger &syncTrigger() const { return _services.sync; }

    /// A snack bar text that must reach the learner even when the page that
    /// asked for it has been left meanwhile (an export's file path): the
    /// running app shows it over whatever page is on screen.
    void notify(const QString &text) { emit notice(text); }

    /// Fewer animations: the setting, or the desktop's own request, which the
    /// app root passes on.
    bool reducedMotion() const { return _reducedMotion; }
    void setDesktopAnimationsOff(bool off);

    /// Live values of the stored progress: each delivers at once and again
    /// after every commit that wrote its tables.
    db::Watch<ProgressMap> &progressMap() const { return *_progressMap; }
    db::Watch<std::vector<db::DailyStatRow>> &dailyStats() const { return *_dailyStats; }
    db::Watch<qint64> &totalXp() const { return *_totalXp; }
    db::Watch<QSet<QString>> &ownedItems() const { return *_ownedItems; }
    /// The newest active round, offered as "Runde fortsetzen".
    db::Watch<std::optional<StoredSession>> &latestActiveSession() const { return *_latestActive; }
    /// Every stored Akte stage result.
    db::Watch<std::vector<db::AkteProgressRow>> &akteProgress() const { return *_akteProgress; }
    /// Every stored duel best, one per set of duel rules.
    db::Watch<std::vector<db::DuelRecordRow>> &duelRecords() const { return *_duelRecords; }

    const RewardRules &rewardRules() const { return _rewardRules; }
    /// The Akten of the catalog, built once per session.
    const QList<AkteDef> &akten() const { return _akten; }
    /// The chosen subject, or empty when none is chosen or the catalog has no such area.
    QString examAreaId() const;
    /// The chosen subject's catalog; the whole catalog when none is chosen.
    std::shared_ptr<const Catalog> examCatalog() const;

signals:
    void walletChanged();
    /// See `notify`.
    void notice(const QString &text);
    void examAreaChanged();
    void reducedMotionChanged();

private:
    void onSettingsChanged();
    void onActiveChanged(bool active);
    void applySoundSwitches(const AppSettings &settings);
    void updateReducedMotion();

    db::AppDatabase &_database;
    BootData _boot;
    Services _services;
    std::unique_ptr<NowTicker> _now;
    std::unique_ptr<Router> _router;
    DesktopHapticFeedback _hapticFeedback;
    std::unique_ptr<Haptics> _haptics;
    std::unique_ptr<SettingsController> _settings;
    std::unique_ptr<OutfitController> _outfit;
    std::unique_ptr<db::Watch<QSet<QString>>> _ownedItems;
    std::unique_ptr<db::Watch<WalletView>> _walletWatch;
    std::unique_ptr<db::Watch<ProgressMap>> _progressMap;
    std::unique_ptr<db::Watch<std::vector<db::DailyStatRow>>> _dailyStats;
    std::unique_ptr<db::Watch<qint64>> _totalXp;
    std::unique_ptr<db::Watch<std::optional<StoredSession>>> _latestActive;
    std::unique_ptr<db::Watch<std::vector<db::AkteProgressRow>>> _akteProgress;
    std::unique_ptr<db::Watch<std::vector<db::DuelRecordRow>>> _duelRecords;
    RewardRules _rewardRules;
    QList<AkteDef> _akten;
    WalletView _wallet;
    AppSettings _lastSettings;
    mutable std::shared_ptr<const Catalog> _examCatalog;
    mutable QString _examCatalogFor;
    bool _firstFrameDone = false;
    bool _desktopAnimationsOff = false;
    bool _reducedMotion = false;
};

} // namespace lumora
