/*
 * Builds the session that follows a successful boot. The constructor creates the controllers,
 * opens the database watches and wires their changed signals into cached values and this object's
 * signals. start() sends the sound switches and, once the sound service is ready, the music;
 * firstFrameShown() runs the start sync and the reminder plan once. A settings change sends the
 * sound switches again and touches the music only when its switch or volume moved since
 * _lastSettings. Lifecycle changes reach the sound service, and each resume triggers a sync.
 */
#include "app/session/app_session.h"

#include "app/providers/owned_items.h"
#include "core/util/release_memory.h"
#include "features/economy/data/ledger_watches.h"
#include "features/progress/data/progress_watches.h"
#include "features/quiz/data/session_repository.h"

#include <QThreadPool>

namespace lumora {

AppSession::AppSession(db::AppDatabase &database, const BootData &boot, Services services, QObject *parent)
    : QObject(parent), _database(database), _boot(boot), _services(services), _rewardRules(boot.economy.rewards),
      _akten(boot.akten ? *boot.akten : buildAkten(*boot.catalog)) {
    _now = std::make_unique<NowTicker>(_services.clock);
    _router = std::make_unique<Router>();
    _settings = std::make_unique<SettingsController>(_database, _boot.settings);
    _outfit = std::make_unique<OutfitController>(_database, _boot.outfit);
    // Seeds the music baseline with the boot settings, so the first settingsChanged compares
    // against the settings in force before any change.
    _lastSettings = _settings->settings();
    // The lambda reads the settings at each call, so turning haptics off takes effect without
    // rebuilding Haptics; it relies on _settings, created above.
    _haptics = std::make_unique<Haptics>(_hapticFeedback, [this] { return _settings->settings().hapticsEnabled(); });

    _ownedItems = watchOwnedItems(_database);
    // Each commit to the owned items hands the new set to the outfit controller.
    connect(_ownedItems.get(), &db::WatchBase::changed, this,
            [this] { _outfit->setOwnedItems(_ownedItems->value()); });

    _walletWatch = LedgerWatches(_database).watchWallet();
    // The wallet is copied into _wallet so coinBalance stays a plain read; walletChanged is the
    // NOTIFY signal of the coinBalance property.
    connect(_walletWatch.get(), &db::WatchBase::changed, this, [this] {
        _wallet = _walletWatch->value();
        emit walletChanged();
    });

    const ProgressWatches progress(_database);
    _progressMap = progress.watchAll();
    _dailyStats = progress.watchDailyStats();
    _totalXp = progress.watchTotalXp();
    _latestActive = SessionRepository::watchLatestActive(_database);
    // Both watches run a full select again whenever a commit wrote the named table.
    _akteProgress = _database.watch<std::vector<db::AkteProgressRow>>(
        {std::string(db::AkteProgress::name)}, [](db::Db &db) { return db.select<db::AkteProgressRow>({}); });
    _duelRecords = _database.watch<std::vector<db::DuelRecordRow>>(
        {std::string(db::DuelRecords::name)}, [](db::Db &db) { return db.select<db::DuelRecordRow>({}); });

    connect(_settings.get(), &SettingsController::settingsChanged, this, &AppSession::onSettingsChanged);
    connect(_settings.get(), &SettingsController::activeExamChanged, this, &AppSession::examAreaChanged);
    connect(_settings.get(), &SettingsController::reducedMotionChanged, this, &AppSession::updateReducedMotion);
    // Seeded from the setting alone; the desktop flag starts false and arrives later through
    // setDesktopAnimationsOff.
    _reducedMotion = _settings->reducedMotion();
    connect(&_services.lifecycle, &Lifecycle::activeChanged, this, &AppSession::onActiveChanged);
}

AppSession::~AppSession() = default;

void AppSession::setDesktopAnimationsOff(bool off) {
    _desktopAnimationsOff = off;
    updateReducedMotion();
}

void AppSession::updateReducedMotion() {
    // Emits only when the combined value flips: with the setting already on, the desktop flag
    // going from false to true emits nothing.
    const bool reduced = _settings->reducedMotion() || _desktopAnimationsOff;
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    emit reducedMotionChanged();
}

void AppSession::applySoundSwitches(const AppSettings &settings) {
    _services.sound.setSfxEnabled(settings.sfxEnabled());
    _services.sound.setSfxVolume(settings.effectiveSfxVolume());
}

void AppSession::start() {
    // The switches go out before init so effects follow the settings from the start; the
    // continuation runs in this object's context and is cancelled if this object is destroyed
    // first.
    applySoundSwitches(_settings->settings());
    // The music follows the settings of the moment the sound service is ready,
    // not those read before the wait: a change meanwhile must not be undone.
    _services.sound.init().then(this, [this] {
        const AppSettings &current = _settings->settings();
        _services.sound.setMusic(current.musicEnabled(), current.effectiveMusicVolume());
        // Records what the music was set with, so onSettingsChanged does not repeat it.
        _lastSettings = current;
    });
}

void AppSession::firstFrameShown() {
    // Later calls return here, so the start sync and the reminder plan run once per session.
    if (_firstFrameDone)
        return;
    _firstFrameDone = true;
    _services.sync.syncNow(QStringLiteral("start"));
    _services.reminder.reschedule(_settings->settings());
    // The start's peak (the catalog's document above all) is free by now but
    // still held by the allocator; give it back, off the main thread.
    QThreadPool::globalInstance()->start([] { releaseFreedMemory(); });
}

void AppSession::onSettingsChanged() {
    const AppSettings &next = _settings->settings();
    applySoundSwitches(next);
    // Example: when only the effects volume changed, the switches are sent again but setMusic is
    // not called.
    if (next.musicEnabled() != _lastSettings.musicEnabled() ||
        next.effectiveMusicVolume() != _lastSettings.effectiveMusicVolume())
        _services.sound.setMusic(next.musicEnabled(), next.effectiveMusicVolume());
    _lastSettings = next;
}

void AppSession::onActiveChanged(bool active) {
    _services.sound.setAppActive(active);
    // Only a return to the active state syncs; going inactive just passes the flag to the sound
    // service.
    if (active)
        _services.sync.syncNow(QStringLiteral("resume"));
}

QString AppSession::examAreaId() const {
    const auto id = _settings->settings().activeExam();
    // A stored subject the catalog no longer has counts as none, so the screens fall back to the
    // whole catalog.
    if (!id || !_boot.catalog->areaById(*id))
        return {};
    return *id;
}

std::shared_ptr<const Catalog> AppSession::examCatalog() const {
    const QString area = examAreaId();
    if (area.isEmpty())
        return _boot.catalog;
    // The cache is mutable for this const method and is rebuilt only when the area differs from
    // the one it was built for, so repeated reads for one area return the same catalog pointer.
    if (!_examCatalog || _examCatalogFor != area) {
        _examCatalog = _boot.catalog->forArea(area);
        _examCatalogFor = area;
    }
    return _examCatalog;
}

} // namespace lumora
