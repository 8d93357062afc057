/*
 * Reads and writes the app settings record as JSON, and offers with-setters that each return a
 * changed copy. decode throws SettingsDecodeError at the first bad key or on unparseable text.
 * decodeTolerant adds one message per faulty key and keeps that key's default; if the text is not
 * a JSON object it returns all defaults. Both go through read, which runs each key's reader inside
 * readKey. Absent and null keys keep their defaults. Preferred sections and study weekdays are
 * normalised both on read and in their setters, while volumes and reminder minutes are stored as
 * given and are clamped only by the separate clamp helpers.
 */
#include "features/settings/domain/app_settings.h"

#include "core/util/enum_names.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

using Json = nlohmann::ordered_json;

namespace key {
// read and toJson use the same constants, so a record written by toJson is read back under the
// same keys.
constexpr const char *sfxEnabled = "sfxEnabled";
constexpr const char *musicEnabled = "musicEnabled";
constexpr const char *sfxVolume = "sfxVolume";
constexpr const char *musicVolume = "musicVolume";
constexpr const char *hapticsEnabled = "hapticsEnabled";
constexpr const char *reducedMotion = "reducedMotion";
constexpr const char *dailyGoal = "dailyGoal";
constexpr const char *preferredSections = "preferredSections";
constexpr const char *learningHints = "learningHints";
constexpr const char *remindersEnabled = "remindersEnabled";
constexpr const char *reminderMinutes = "reminderMinutes";
constexpr const char *themeMode = "themeMode";
constexpr const char *examTargetPercent = "examTargetPercent";
constexpr const char *activeExam = "activeExam";
constexpr const char *examDates = "examDates";
constexpr const char *studyWeekdays = "studyWeekdays";
} // namespace key

// The German message names the key and the kind expected. In tolerant mode readKey turns it into a
// fault entry.
[[noreturn]] void wrongKind(const char *name, const char *expected) {
    throw SettingsDecodeError(std::string("Einstellung „") + name + "“: " + expected + " erwartet");
}

// A missing key and a null value both mean "not set".
const Json *valueOf(const Json &object, const char *name) {
    const auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Callers check is_string first; a non-string here would raise a library type error.
QString toQString(const Json &text) {
    return QString::fromStdString(text.get_ref<const std::string &>());
}

// The integer of a JSON integer, none when it lies beyond qint64.
std::optional<qint64> integerOf(const Json &value) {
    // Unsigned values above the qint64 maximum are refused. For example, 2^63 gives none. Callers
    // check is_number_integer first, so the signed path always holds an integer that fits int64.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(u);
    }
    return qint64(value.get<std::int64_t>());
}

// Only JSON booleans pass: 1 or "true" throw.
bool readBool(const Json &object, const char *name, bool fallback) {
    const Json *value = valueOf(object, name);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        wrongKind(name, "Wahrheitswert");
    return value->get<bool>();
}

// Integers are accepted too ("sfxVolume": 1 is 1.0); no clamping here.
double readReal(const Json &object, const char *name, double fallback) {
    const Json *value = valueOf(object, name);
    if (!value)
        return fallback;
    // is_number accepts both integers and reals. NaN and infinities cannot occur in parsed JSON.
    if (!value->is_number())
        wrongKind(name, "Zahl");
    return value->get<double>();
}

// 12.0 is a real number and therefore refused.
int readInt(const Json &object, const char *name, int fallback) {
    const Json *value = valueOf(object, name);
    if (!value)
        return fallback;
    if (!value->is_number_integer())
        wrongKind(name, "ganze Zahl");
    const std::optional<qint64> n = integerOf(*value);
    // Example: 3000000000 passes integerOf but exceeds the int maximum, so it is refused. 2^64 − 1
    // already fails in integerOf.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        wrongKind(name, "ganze Zahl im Bereich von −2147483648 bis 2147483647");
    return int(*n);
}

// A single non-text item fails the whole list, and in tolerant mode the key keeps its default.
QStringList readTextList(const Json &object, const char *name) {
    const Json *value = valueOf(object, name);
    if (!value)
        return {};
    if (!value->is_array())
        wrongKind(name, "Liste von Texten");
    QStringList out;
    for (const Json &item : *value) {
        if (!item.is_string())
            wrongKind(name, "Liste von Texten");
        out.append(toQString(item));
    }
    return out;
}

// Absent or null gives none. toJson writes none back as null, so the round trip keeps it.
std::optional<QString> readOptionalText(const Json &object, const char *name) {
    const Json *value = valueOf(object, name);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongKind(name, "Text");
    return toQString(*value);
}

// QMap orders the entries by key, so toJson writes the dates sorted by key whatever order the
// input had.
QMap<QString, QString> readTextMap(const Json &object, const char *name) {
    const Json *value = valueOf(object, name);
    if (!value)
        return {};
    if (!value->is_object())
        wrongKind(name, "Objekt mit Texten");
    QMap<QString, QString> out;
    for (const auto &[k, v] : value->items()) {
        if (!v.is_string())
            wrongKind(name, "Objekt mit Texten");
        out.insert(QString::fromStdString(k), toQString(v));
    }
    return out;
}

// Gives none when the key is absent, so read keeps the default weekdays. An empty array gives an
// empty list, which is kept. Example: [0, 3, 9, 3] reads as [3, 3], and normalisedWeekdays then
// makes it [3].
std::optional<QList<int>> readWeekdays(const Json &object, const char *name) {
    const Json *value = valueOf(object, name);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        wrongKind(name, "Liste ganzer Zahlen");
    QList<int> out;
    for (const Json &item : *value) {
        if (!item.is_number_integer())
            wrongKind(name, "Liste ganzer Zahlen");
        // Out-of-range weekdays are dropped, not an error.
        const std::optional<qint64> n = integerOf(item);
        if (n && *n >= 1 && *n <= 7)
            out.append(int(*n));
    }
    return out;
}

// Any value that is not one of the three names, text or not, means "system".
ThemeMode readThemeMode(const Json &object, const char *name) {
    const Json *value = valueOf(object, name);
    if (!value || !value->is_string())
        return ThemeMode::System;
    return themeModeFromName(toQString(*value)).value_or(ThemeMode::System);
}

std::string utf8(const QString &text) {
    return text.toStdString();
}

} // namespace

// Any value that is neither Light nor Dark falls through to "system".
QString themeModeName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::Light:
        return u"light"_s;
    case ThemeMode::Dark:
        return u"dark"_s;
    case ThemeMode::System:
        break;
    }
    return u"system"_s;
}

// The reverse of themeModeName over the three modes. An unknown name gives none.
std::optional<ThemeMode> themeModeFromName(QStringView name) {
    return enumByName({ThemeMode::System, ThemeMode::Light, ThemeMode::Dark}, themeModeName, name);
}

namespace {

// Returns any JSON value, not only objects. Callers check is_object themselves.
Json parseRecord(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    try {
        return Json::parse(bytes.cbegin(), bytes.cend());
    } catch (const Json::parse_error &e) {
        // The library's own text is English and internal; the position is what helps.
        throw SettingsDecodeError("Gespeicherte Einstellungen sind kein gültiges JSON (Fehler bei Byte " +
                                  std::to_string(e.byte) + ").");
    } catch (const Json::exception &) {
        // A number beyond the range of a double (1e400) and the like.
        throw SettingsDecodeError("Gespeicherte Einstellungen enthalten eine Zahl außerhalb des darstellbaren Bereichs.");
    }
}

// Runs one key's read; with a fault list the key's fault is noted and its
// default kept, without one the fault propagates.
template <class Read>
void readKey(QStringList *faults, Read read) {
    if (!faults) {
        read();
        return;
    }
    try {
        // The assignment sits inside read, so when a reader throws, the member keeps its default.
        read();
    } catch (const SettingsDecodeError &e) {
        faults->append(QString::fromUtf8(e.what()));
    } catch (const Json::exception &) {
        // Library exceptions such as a type error carry no key name, hence the generic message.
        faults->append(u"Gespeicherte Einstellungen: ein Wert ist nicht lesbar"_s);
    }
}

} // namespace

// No text at all gives the defaults. Otherwise a parse error or a wrong kind throws.
AppSettings AppSettings::decode(const std::optional<QString> &text) {
    if (!text)
        return AppSettings();
    return fromJson(parseRecord(*text));
}

// Unparseable text or a non-object adds exactly one fault and returns the defaults. faults is
// appended to, never cleared.
AppSettings AppSettings::decodeTolerant(const std::optional<QString> &text, QStringList &faults) {
    if (!text)
        return AppSettings();
    Json parsed;
    try {
        parsed = parseRecord(*text);
        if (!parsed.is_object())
            throw SettingsDecodeError("Gespeicherte Einstellungen sind kein JSON-Objekt");
    } catch (const SettingsDecodeError &e) {
        faults.append(QString::fromUtf8(e.what()));
        return AppSettings();
    }
    return read(parsed, &faults);
}

AppSettings AppSettings::fromJson(const nlohmann::ordered_json &object) {
    if (!object.is_object())
        throw SettingsDecodeError("Gespeicherte Einstellungen sind kein JSON-Objekt");
    return read(object, nullptr);
}

// Each key is read on its own, so in tolerant mode one bad key leaves the others intact. The
// faults appear in the order of these calls. studyWeekdays is assigned only when the key is
// present.
AppSettings AppSettings::read(const nlohmann::ordered_json &object, QStringList *faults) {
    AppSettings s;
    readKey(faults, [&] { s._sfxEnabled = readBool(object, key::sfxEnabled, kDefaultSfxEnabled); });
    readKey(faults, [&] { s._musicEnabled = readBool(object, key::musicEnabled, kDefaultMusicEnabled); });
    readKey(faults, [&] { s._sfxVolume = readReal(object, key::sfxVolume, kDefaultSfxVolume); });
    readKey(faults, [&] { s._musicVolume = readReal(object, key::musicVolume, kDefaultMusicVolume); });
    readKey(faults, [&] { s._hapticsEnabled = readBool(object, key::hapticsEnabled, kDefaultHapticsEnabled); });
    readKey(faults, [&] { s._reducedMotion = readBool(object, key::reducedMotion, kDefaultReducedMotion); });
    readKey(faults, [&] { s._dailyGoal = readInt(object, key::dailyGoal, kDefaultDailyGoal); });
    readKey(faults,
            [&] { s._preferredSections = normalisedSections(readTextList(object, key::preferredSections)); });
    readKey(faults, [&] { s._learningHints = readBool(object, key::learningHints, kDefaultLearningHints); });
    readKey(faults, [&] { s._remindersEnabled = readBool(object, key::remindersEnabled, kDefaultRemindersEnabled); });
    readKey(faults, [&] { s._reminderMinutes = readInt(object, key::reminderMinutes, kDefaultReminderMinutes); });
    readKey(faults, [&] { s._themeMode = readThemeMode(object, key::themeMode); });
    readKey(faults, [&] { s._examTargetPercent = readInt(object, key::examTargetPercent, kDefaultExamTargetPercent); });
    readKey(faults, [&] { s._activeExam = readOptionalText(object, key::activeExam); });
    readKey(faults, [&] { s._examDates = readTextMap(object, key::examDates); });
    readKey(faults, [&] {
        if (const auto weekdays = readWeekdays(object, key::studyWeekdays))
            s._studyWeekdays = normalisedWeekdays(*weekdays);
    });
    return s;
}

// Every key is written, with activeExam as null when it is unset. The ordered JSON keeps this
// insertion order in the dump.
nlohmann::ordered_json AppSettings::toJson() const {
    Json sections = Json::array();
    for (const QString &section : _preferredSections)
        sections.push_back(utf8(section));
    Json dates = Json::object();
    for (auto it = _examDates.cbegin(); it != _examDates.cend(); ++it)
        dates[utf8(it.key())] = utf8(it.value());
    Json weekdays = Json::array();
    for (const int day : _studyWeekdays)
        weekdays.push_back(day);

    Json out = Json::object();
    out[key::sfxEnabled] = _sfxEnabled;
    out[key::musicEnabled] = _musicEnabled;
    out[key::sfxVolume] = _sfxVolume;
    out[key::musicVolume] = _musicVolume;
    out[key::hapticsEnabled] = _hapticsEnabled;
    out[key::reducedMotion] = _reducedMotion;
    out[key::dailyGoal] = _dailyGoal;
    out[key::preferredSections] = std::move(sections);
    out[key::learningHints] = _learningHints;
    out[key::remindersEnabled] = _remindersEnabled;
    out[key::reminderMinutes] = _reminderMinutes;
    out[key::themeMode] = utf8(themeModeName(_themeMode));
    out[key::examTargetPercent] = _examTargetPercent;
    out[key::activeExam] = _activeExam ? Json(utf8(*_activeExam)) : Json(nullptr);
    out[key::examDates] = std::move(dates);
    out[key::studyWeekdays] = std::move(weekdays);
    return out;
}

QString AppSettings::encode() const {
    return QString::fromStdString(toJson().dump());
}

// Example: 450 gives 07:30, and 1500 is clamped to 1439, giving 23:59. A negative value gives
// 00:00.
QTime AppSettings::reminderTime() const {
    const int minutes = clampReminderMinutes(_reminderMinutes);
    return QTime(minutes / 60, minutes % 60);
}

std::optional<QString> AppSettings::activeExamDate() const {
    if (!_activeExam)
        return std::nullopt;
    const auto it = _examDates.constFind(*_activeExam);
    if (it == _examDates.cend())
        return std::nullopt;
    return *it;
}

// The range 0 to 1439 covers every minute of one day.
int AppSettings::clampReminderMinutes(int minutes) {
    return std::clamp(minutes, 0, 24 * 60 - 1);
}

double AppSettings::clampVolume(double volume) {
    // The negated comparison sends NaN as well as negatives to 0.0. Example: 1.5 gives 1.0.
    if (!(volume >= 0.0))
        return 0.0;
    return std::min(volume, 1.0);
}

QList<int> AppSettings::allWeekdays() {
    QList<int> days;
    days.reserve(7);
    for (int day = 1; day <= 7; ++day)
        days.append(day);
    return days;
}

// Sorting first lets unique drop every duplicate. Example: ["b", "a", "b"] gives ["a", "b"].
QStringList AppSettings::normalisedSections(QStringList sections) {
    sections.sort();
    sections.erase(std::unique(sections.begin(), sections.end()), sections.end());
    return sections;
}

// Example: [9, 2, 2, 5] gives [2, 5].
QList<int> AppSettings::normalisedWeekdays(QList<int> weekdays) {
    weekdays.removeIf([](int day) { return day < 1 || day > 7; });
    std::sort(weekdays.begin(), weekdays.end());
    weekdays.erase(std::unique(weekdays.begin(), weekdays.end()), weekdays.end());
    return weekdays;
}

// Each with-setter passes a member pointer and the new value to with and returns a new
// AppSettings, leaving this const object untouched. Values are stored without clamping.
AppSettings AppSettings::withSfxEnabled(bool value) const {
    return with(&AppSettings::_sfxEnabled, value);
}

AppSettings AppSettings::withMusicEnabled(bool value) const {
    return with(&AppSettings::_musicEnabled, value);
}

AppSettings AppSettings::withSfxVolume(double value) const {
    return with(&AppSettings::_sfxVolume, value);
}

AppSettings AppSettings::withMusicVolume(double value) const {
    return with(&AppSettings::_musicVolume, value);
}

AppSettings AppSettings::withHapticsEnabled(bool value) const {
    return with(&AppSettings::_hapticsEnabled, value);
}

AppSettings AppSettings::withReducedMotion(bool value) const {
    return with(&AppSettings::_reducedMotion, value);
}

AppSettings AppSettings::withDailyGoal(int value) const {
    return with(&AppSettings::_dailyGoal, value);
}

AppSettings AppSettings::withLearningHints(bool value) const {
    return with(&AppSettings::_learningHints, value);
}

AppSettings AppSettings::withRemindersEnabled(bool value) const {
    return with(&AppSettings::_remindersEnabled, value);
}

AppSettings AppSettings::withReminderMinutes(int value) const {
    return with(&AppSettings::_reminderMinutes, value);
}

AppSettings AppSettings::withThemeMode(ThemeMode value) const {
    return with(&AppSettings::_themeMode, value);
}

AppSettings AppSettings::withExamTargetPercent(int value) const {
    return with(&AppSettings::_examTargetPercent, value);
}

// This setter always stores a value, never none.
AppSettings AppSettings::withActiveExam(QString value) const {
    return with(&AppSettings::_activeExam, std::optional<QString>(std::move(value)));
}

AppSettings AppSettings::withExamDates(QMap<QString, QString> value) const {
    return with(&AppSettings::_examDates, std::move(value));
}

// Normalised here as on read, so a set value and a read value compare the same way.
AppSettings AppSettings::withPreferredSections(QStringList value) const {
    return with(&AppSettings::_preferredSections, normalisedSections(std::move(value)));
}

// Weekdays outside 1 to 7 are dropped, and the rest are sorted and deduplicated.
AppSettings AppSettings::withStudyWeekdays(QList<int> value) const {
    return with(&AppSettings::_studyWeekdays, normalisedWeekdays(std::move(value)));
}

} // namespace lumora
