/*
 * Holds the app's settings in memory and stores them as one encoded row under a fixed key. load
 * decodes that row at boot and tolerates faults. Every setter hands update a transform. update
 * applies it, starts the write through persist, and then emits one signal for each property that
 * changed, followed by settingsChanged.
 */
#include "app/providers/settings_controller.h"

#include "app/providers/error_message.h"
#include "data/db/tables/profile_tables.h"

#include <QLoggingCategory>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(settingsLog, "lumora.settings")

const QString kRecordKey = u"app"_s;

} // namespace

// Starts from the boot's settings and writes nothing.
SettingsController::SettingsController(db::AppDatabase &database, AppSettings initial, QObject *parent)
    : QObject(parent), _database(database), _settings(std::move(initial))
{
}

AppSettings SettingsController::load(db::Db &db)
{
    // A missing row reaches decodeTolerant as nullopt. An unreadable field is reported in faults
    // and logged below, and it never fails the boot.
    const auto row = db.selectOneOrNone<db::SettingRow>(db::col(&db::SettingRow::key) == kRecordKey);
    QStringList faults;
    AppSettings settings = AppSettings::decodeTolerant(row ? std::optional<QString>(row->value) : std::nullopt, faults);
    for (const QString &fault : std::as_const(faults))
        qCWarning(settingsLog).noquote() << "Einstellung nicht lesbar, Standardwert verwendet:" << fault;
    return settings;
}

QFuture<void> SettingsController::update(const Transform &transform)
{
    // A copy is kept so that notifyChanges can compare the old and new values field by field.
    const AppSettings before = _settings;
    _settings = transform(_settings);
    // The write is queued before anyone hears of the change: a listener that
    // changes a setting in turn queues its write after this one, so the
    // stored record always ends as the value in memory.
    QFuture<void> written = persist(_settings);
    // Signals go out only once _settings holds the new value, so a listener reads the changed
    // settings.
    notifyChanges(before);
    return written;
}

QFuture<void> SettingsController::persist(const AppSettings &settings)
{
    // The text is encoded on the calling thread and captured by value, so the job never reads
    // _settings later; the upsert keeps exactly one row under the key.
    return _database.run([text = settings.encode()](db::Db &db) { db.upsert(db::Settings::insert(kRecordKey, text)); })
        .onFailed([](const std::exception &error) {
            // Nobody may be waiting on the future; the log keeps the failure,
            // and the rethrow hands the error on unchanged in type.
            qCDebug(settingsLog).noquote() << u"Einstellungen konnten nicht gespeichert werden: "_s + errorMessage(error);
            throw;
        });
}

void SettingsController::notifyChanges(const AppSettings &before)
{
    const AppSettings &now = _settings;
    // When the settings are equal, no signal is emitted, not even settingsChanged.
    if (before == now)
        return;
    // Each changed property emits its own signal, then settingsChanged follows once. For example,
    // a transform that moves sfxVolume from 0.5 to 0.8 emits only sfxVolumeChanged and
    // settingsChanged.
    if (before.sfxEnabled() != now.sfxEnabled())
        emit sfxEnabledChanged();
    if (before.musicEnabled() != now.musicEnabled())
        emit musicEnabledChanged();
    if (before.sfxVolume() != now.sfxVolume())
        emit sfxVolumeChanged();
    if (before.musicVolume() != now.musicVolume())
        emit musicVolumeChanged();
    if (before.hapticsEnabled() != now.hapticsEnabled())
        emit hapticsEnabledChanged();
    if (before.reducedMotion() != now.reducedMotion())
        emit reducedMotionChanged();
    if (before.dailyGoal() != now.dailyGoal())
        emit dailyGoalChanged();
    if (before.preferredSections() != now.preferredSections())
        emit preferredSectionsChanged();
    if (before.learningHints() != now.learningHints())
        emit learningHintsChanged();
    if (before.remindersEnabled() != now.remindersEnabled())
        emit remindersEnabledChanged();
    if (before.reminderMinutes() != now.reminderMinutes())
        emit reminderMinutesChanged();
    if (before.themeMode() != now.themeMode())
        emit themeModeChanged();
    if (before.examTargetPercent() != now.examTargetPercent())
        emit examTargetPercentChanged();
    if (before.activeExam() != now.activeExam())
        emit activeExamChanged();
    if (before.examDates() != now.examDates())
        emit examDatesChanged();
    if (before.studyWeekdays() != now.studyWeekdays())
        emit studyWeekdaysChanged();
    emit settingsChanged();
}

QVariantMap SettingsController::examDatesMap() const
{
    QVariantMap map;
    // Copies each exam date into a QVariantMap under the same key.
    for (auto it = _settings.examDates().cbegin(); it != _settings.examDates().cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

QFuture<void> SettingsController::setSfxEnabled(bool value)
{
    // Each setter only names its with-method; update does the storing and the signalling.
    return update([value](const AppSettings &s) { return s.withSfxEnabled(value); });
}

QFuture<void> SettingsController::setMusicEnabled(bool value)
{
    return update([value](const AppSettings &s) { return s.withMusicEnabled(value); });
}

QFuture<void> SettingsController::setSfxVolume(double value)
{
    return update([value](const AppSettings &s) { return s.withSfxVolume(value); });
}

QFuture<void> SettingsController::setMusicVolume(double value)
{
    return update([value](const AppSettings &s) { return s.withMusicVolume(value); });
}

QFuture<void> SettingsController::setHapticsEnabled(bool value)
{
    return update([value](const AppSettings &s) { return s.withHapticsEnabled(value); });
}

QFuture<void> SettingsController::setReducedMotion(bool value)
{
    return update([value](const AppSettings &s) { return s.withReducedMotion(value); });
}

QFuture<void> SettingsController::setDailyGoal(int value)
{
    return update([value](const AppSettings &s) { return s.withDailyGoal(value); });
}

QFuture<void> SettingsController::togglePreferredSection(const QString &key)
{
    return update([key](const AppSettings &s) {
        QStringList sections = s.preferredSections();
        // removeAll returns how many copies it removed. Zero means the key was absent, so it is
        // appended; otherwise every copy is gone. For example, ["a","b"] toggled with "a" gives
        // ["b"], and toggled with "c" gives ["a","b","c"].
        if (!sections.removeAll(key))
            sections.append(key);
        return s.withPreferredSections(sections);
    });
}

QFuture<void> SettingsController::setLearningHints(bool value)
{
    return update([value](const AppSettings &s) { return s.withLearningHints(value); });
}

QFuture<void> SettingsController::setRemindersEnabled(bool value)
{
    return update([value](const AppSettings &s) { return s.withRemindersEnabled(value); });
}

QFuture<void> SettingsController::setReminderMinutes(int value)
{
    return update([value](const AppSettings &s) { return s.withReminderMinutes(value); });
}

QFuture<void> SettingsController::setThemeMode(ThemeMode value)
{
    return update([value](const AppSettings &s) { return s.withThemeMode(value); });
}

QFuture<void> SettingsController::setExamTargetPercent(int value)
{
    return update([value](const AppSettings &s) { return s.withExamTargetPercent(value); });
}

QFuture<void> SettingsController::setActiveExam(const QString &areaId)
{
    // The area id is not checked here; it goes to withActiveExam as given.
    return update([areaId](const AppSettings &s) { return s.withActiveExam(areaId); });
}

} // namespace lumora
