#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace lumora {

/// Whether the app follows the system's light/dark choice or forces one.
enum class ThemeMode { System, Light, Dark };

/// "system", "light" or "dark".
QString themeModeName(ThemeMode mode);
/// The mode of one of the three names, none for any other text.
std::optional<ThemeMode> themeModeFromName(QStringView name);

/// A stored settings record that cannot be read: not JSON, not an object, or
/// a value of the wrong kind. Deliberately not a std::invalid_argument, so
/// the boot does not take it for a broken catalog.
class SettingsDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All of the user's preferences as one immutable value, stored as one JSON
/// record. Sets (preferred sections, study weekdays) are kept sorted and
/// free of duplicates, so equal settings always encode to the same text.
/// Changes go through the `with…` copies.
class AppSettings {
public:
    static constexpr bool kDefaultSfxEnabled = true;
    static constexpr bool kDefaultMusicEnabled = false;
    static constexpr double kDefaultSfxVolume = 0.8;
    static constexpr double kDefaultMusicVolume = 0.35;
    static constexpr bool kDefaultHapticsEnabled = true;
    static constexpr bool kDefaultReducedMotion = false;
    static constexpr int kDefaultDailyGoal = 10;
    static constexpr bool kDefaultLearningHints = true;
    static constexpr bool kDefaultRemindersEnabled = false;
    static constexpr int kDefaultReminderMinutes = 19 * 60;
    static constexpr ThemeMode kDefaultThemeMode = ThemeMode::System;
    static constexpr int kDefaultExamTargetPercent = 60;

    /// The defaults.
    AppSettings() = default;

    /// The settings of a stored record; no record gives the defaults.
    /// Throws SettingsDecodeError for a record that is not a JSON object or
    /// holds a value of the wrong kind.
    static AppSettings decode(const std::optional<QString> &text);
    /// Reads each known key; missing keys and null take the default, unknown
    /// keys are ignored. Throws SettingsDecodeError like `decode`.
    static AppSettings fromJson(const nlohmann::ordered_json &object);
    /// The settings of a stored record that may be damaged: every readable
    /// key is taken, every unreadable one (or the whole record, when it is no
    /// JSON object) keeps its default, and each fault is appended to `faults`
    /// as one German line. Settings are conveniences; a damaged one never
    /// stops the app.
    static AppSettings decodeTolerant(const std::optional<QString> &text, QStringList &faults);
    /// The record, keys in field order.
    nlohmann::ordered_json toJson() const;
    /// The record as compact JSON text.
    QString encode() const;

    bool sfxEnabled() const { return _sfxEnabled; }
    bool musicEnabled() const { return _musicEnabled; }
    /// As stored; the player takes `effectiveSfxVolume`.
    double sfxVolume() const { return _sfxVolume; }
    double musicVolume() const { return _musicVolume; }
    bool hapticsEnabled() const { return _hapticsEnabled; }
    bool reducedMotion() const { return _reducedMotion; }
    int dailyGoal() const { return _dailyGoal; }
    /// Section keys, sorted ascending, no duplicates.
    const QStringList &preferredSections() const { return _preferredSections; }
    bool learningHints() const { return _learningHints; }
    bool remindersEnabled() const { return _remindersEnabled; }
    /// As stored; the reminder takes `reminderTime`.
    int reminderMinutes() const { return _reminderMinutes; }
    ThemeMode themeMode() const { return _themeMode; }
    int examTargetPercent() const { return _examTargetPercent; }
    const std::optional<QString> &activeExam() const { return _activeExam; }
    /// Exam date (a day key) per area id.
    const QMap<QString, QString> &examDates() const { return _examDates; }
    /// ISO weekdays (Monday 1 … Sunday 7), sorted ascending, no duplicates.
    const QList<int> &studyWeekdays() const { return _studyWeekdays; }

    /// The reminder's time of day; a stored value outside a day is clamped
    /// to 00:00 … 23:59 so it always names a real time.
    QTime reminderTime() const;
    /// Stored volumes within 0 … 1, as an audio player accepts them.
    double effectiveSfxVolume() const { return clampVolume(_sfxVolume); }
    double effectiveMusicVolume() const { return clampVolume(_musicVolume); }
    /// The exam date of the chosen subject, if one is chosen and dated.
    std::optional<QString> activeExamDate() const;

    static int clampReminderMinutes(int minutes);
    /// 0 … 1; a value that is not a number gives 0.
    static double clampVolume(double volume);

    [[nodiscard]] AppSettings withSfxEnabled(bool value) const;
    [[nodiscard]] AppSettings withMusicEnabled(bool value) const;
    [[nodiscard]] AppSettings withSfxVolume(double value) const;
    [[nodiscard]] AppSettings withMusicVolume(double value) const;
    [[nodiscard]] AppSettings withHapticsEnabled(bool value) const;
    [[nodiscard]] AppSettings withReducedMotion(bool value) const;
    [[nodiscard]] AppSettings withDailyGoal(int value) const;
    /// Sorted and deduplicated.
    [[nodiscard]] AppSettings withPreferredSections(QStringList value) const;
    [[nodiscard]] AppSettings withLearningHints(bool value) const;
    [[nodiscard]] AppSettings withRemindersEnabled(bool value) const;
    [[nodiscard]] AppSettings withReminderMinutes(int value) const;
    [[nodiscard]] AppSettings withThemeMode(ThemeMode value) const;
    [[nodiscard]] AppSettings withExamTargetPercent(int value) const;
    /// Takes a text, never none: choosing a subject replaces the old one and
    /// no flow of the app clears it.
    [[nodiscard]] AppSettings withActiveExam(QString value) const;
    [[nodiscard]] AppSettings withExamDates(QMap<QString, QString> value) const;
    /// Sorted and deduplicated; values outside 1 … 7 are dropped.
    [[nodiscard]] AppSettings withStudyWeekdays(QList<int> value) const;

    friend bool operator==(const AppSettings &, const AppSettings &) = default;

private:
    static AppSettings read(const nlohmann::ordered_json &object, QStringList *faults);
    template <typename T>
    AppSettings with(T AppSettings::*member, T value) const {
        AppSettings copy = *this;
        copy.*member = std::move(value);
        return copy;
    }

    static QList<int> allWeekdays();
    static QStringList normalisedSections(QStringList sections);
    static QList<int> normalisedWeekdays(QList<int> weekdays);

    bool _sfxEnabled = kDefaultSfxEnabled;
    bool _musicEnabled = kDefaultMusicEnabled;
    double _sfxVolume = kDefaultSfxVolume;
    double _musicVolume = kDefaultMusicVolume;
    bool _hapticsEnabled = kDefaultHapticsEnabled;
    bool _reducedMotion = kDefaultReducedMotion;
    int _dailyGoal = kDefaultDailyGoal;
    QStringList _preferredSections;
    bool _learningHints = kDefaultLearningHints;
    bool _remindersEnabled = kDefaultRemindersEnabled;
    int _reminderMinutes = kDefaultReminderMinutes;
    ThemeMode _themeMode = kDefaultThemeMode;
    int _examTargetPercent = kDefaultExamTargetPercent;
    std::optional<QString> _activeExam;
    QMap<QString, QString> _examDates;
    QList<int> _studyWeekdays = allWeekdays();
};

} // namespace lumora
