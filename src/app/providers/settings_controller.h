#pragma once

#include "data/db/app_database.h"
#include "features/settings/domain/app_settings.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace lumora {

/// Owns the user's current settings for the running session. A change
/// replaces the value in memory at once, so every reader sees it immediately,
/// and then writes the whole record back under the key "app". Each field has
/// its own notifying property, so a view depends only on what it reads.
class SettingsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool sfxEnabled READ sfxEnabled NOTIFY sfxEnabledChanged)
    Q_PROPERTY(bool musicEnabled READ musicEnabled NOTIFY musicEnabledChanged)
    Q_PROPERTY(double sfxVolume READ sfxVolume NOTIFY sfxVolumeChanged)
    Q_PROPERTY(double musicVolume READ musicVolume NOTIFY musicVolumeChanged)
    Q_PROPERTY(bool hapticsEnabled READ hapticsEnabled NOTIFY hapticsEnabledChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
    Q_PROPERTY(int dailyGoal READ dailyGoal NOTIFY dailyGoalChanged)
    Q_PROPERTY(QStringList preferredSections READ preferredSections NOTIFY preferredSectionsChanged)
    Q_PROPERTY(bool learningHints READ learningHints NOTIFY learningHintsChanged)
    Q_PROPERTY(bool remindersEnabled READ remindersEnabled NOTIFY remindersEnabledChanged)
    Q_PROPERTY(int reminderMinutes READ reminderMinutes NOTIFY reminderMinutesChanged)
    /// "system", "light" or "dark".
    Q_PROPERTY(QString themeMode READ themeModeName NOTIFY themeModeChanged)
    Q_PROPERTY(int examTargetPercent READ examTargetPercent NOTIFY examTargetPercentChanged)
    /// Empty while no subject is chosen.
    Q_PROPERTY(QString activeExam READ activeExamId NOTIFY activeExamChanged)
    Q_PROPERTY(QVariantMap examDates READ examDatesMap NOTIFY examDatesChanged)
    Q_PROPERTY(QList<int> studyWeekdays READ studyWeekdays NOTIFY studyWeekdaysChanged)

public:
    using Transform = std::function<AppSettings(const AppSettings &)>;

    /// Starts from the settings the boot decoded; writes nothing.
    SettingsController(db::AppDatabase &database, AppSettings initial, QObject *parent = nullptr);

    /// The stored record, or the defaults when none was written yet. A
    /// damaged record keeps every readable key and the default for each
    /// unreadable one, each logged; the row stays as it is until a setting
    /// changes.
    static AppSettings load(db::Db &db);

    const AppSettings &settings() const { return _settings; }

    /// Applies `transform` to the current settings, makes the result current
    /// at once and stores it. The future completes when the write has landed
    /// and carries its error; a failed write keeps the new value in memory.
    QFuture<void> update(const Transform &transform);

    QFuture<void> setSfxEnabled(bool value);
    QFuture<void> setMusicEnabled(bool value);
    QFuture<void> setSfxVolume(double value);
    QFuture<void> setMusicVolume(double value);
    QFuture<void> setHapticsEnabled(bool value);
    QFuture<void> setReducedMotion(bool value);
    QFuture<void> setDailyGoal(int value);
    /// Adds the section key to the preferred set, or removes it when present.
    QFuture<void> togglePreferredSection(const QString &key);
    QFuture<void> setLearningHints(bool value);
    QFuture<void> setRemindersEnabled(bool value);
    QFuture<void> setReminderMinutes(int value);
    QFuture<void> setThemeMode(ThemeMode value);
    QFuture<void> setExamTargetPercent(int value);
    /// Chooses a subject; there is no way back to none.
    QFuture<void> setActiveExam(const QString &areaId);

    bool sfxEnabled() const { return _settings.sfxEnabled(); }
    bool musicEnabled() const { return _settings.musicEnabled(); }
    double sfxVolume() const { return _settings.sfxVolume(); }
    double musicVolume() const { return _settings.musicVolume(); }
    bool hapticsEnabled() const { return _settings.hapticsEnabled(); }
    bool reducedMotion() const { return _settings.reducedMotion(); }
    int dailyGoal() const { return _settings.dailyGoal(); }
    QStringList preferredSections() const { return _settings.preferredSections(); }
    bool learningHints() const { return _settings.learningHints(); }
    bool remindersEnabled() const { return _settings.remindersEnabled(); }
    int reminderMinutes() const { return _settings.reminderMinutes(); }
    QString themeModeName() const { return lumora::themeModeName(_settings.themeMode()); }
    int examTargetPercent() const { return _settings.examTargetPercent(); }
    QString activeExamId() const { return _settings.activeExam().value_or(QString()); }
    QVariantMap examDatesMap() const;
    QList<int> studyWeekdays() const { return _settings.studyWeekdays(); }

signals:
    /// After any change, once the per-field signals went out.
    void settingsChanged();

    void sfxEnabledChanged();
    void musicEnabledChanged();
    void sfxVolumeChanged();
    void musicVolumeChanged();
    void hapticsEnabledChanged();
    void reducedMotionChanged();
    void dailyGoalChanged();
    void preferredSectionsChanged();
    void learningHintsChanged();
    void remindersEnabledChanged();
    void reminderMinutesChanged();
    void themeModeChanged();
    void examTargetPercentChanged();
    void activeExamChanged();
    void examDatesChanged();
    void studyWeekdaysChanged();

private:
    QFuture<void> persist(const AppSettings &settings);
    void notifyChanges(const AppSettings &before);

    db::AppDatabase &_database;
    AppSettings _settings;
};

} // namespace lumora
