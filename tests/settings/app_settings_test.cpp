/*
 * Checks AppSettings, an immutable settings value whose with* methods return changed copies,
 * together with its JSON record. encode writes the keys in a fixed order with sets sorted, and
 * decode rebuilds the value. The strict decode throws SettingsDecodeError on any malformed record
 * or wrongly typed key and treats null or missing keys as defaults. decodeTolerant instead keeps
 * every readable key and lists one fault per problem. Stored numbers stay as given, and the
 * derived reminder time and effective volumes clamp them only when they are read.
 */
#include "features/settings/domain/app_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// The exact encoding of default settings; reminderMinutes 1140 is 19 × 60, which reminderTime
// reads as 19:00.
const QString kDefaultRecord =
    u"{\"sfxEnabled\":true,\"musicEnabled\":false,\"sfxVolume\":0.8,\"musicVolume\":0.35,"
    "\"hapticsEnabled\":true,\"reducedMotion\":false,\"dailyGoal\":10,\"preferredSections\":[],"
    "\"learningHints\":true,\"remindersEnabled\":false,\"reminderMinutes\":1140,\"themeMode\":\"system\","
    "\"examTargetPercent\":60,\"activeExam\":null,\"examDates\":{},\"studyWeekdays\":[1,2,3,4,5,6,7]}"_s;

// No stored record at all decodes to plain defaults.
TEST(AppSettingsTest, DefaultsWithoutRecord) {
    const AppSettings s = AppSettings::decode(std::nullopt);
    EXPECT_EQ(s, AppSettings());
    EXPECT_EQ(s.reminderTime(), QTime(19, 0));
    EXPECT_EQ(s.studyWeekdays(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(s.themeMode(), ThemeMode::System);
    EXPECT_EQ(s.activeExam(), std::nullopt);
    EXPECT_EQ(s.activeExamDate(), std::nullopt);
    EXPECT_DOUBLE_EQ(s.sfxVolume(), 0.8);
    EXPECT_DOUBLE_EQ(s.musicVolume(), 0.35);
}

// Round trips both ways, which pins the default record byte for byte.
TEST(AppSettingsTest, DefaultsEncodeToTheStoredRecord) {
    EXPECT_EQ(AppSettings().encode(), kDefaultRecord);
    EXPECT_EQ(AppSettings::decode(kDefaultRecord), AppSettings());
}

// Sets are deduplicated and sorted on encode: the sections {zr.b, ör.a, zr.a, zr.b} become [zr.a,
// zr.b, ör.a], with ö after z, and the weekdays {6,1,3,1} become [1,3,6]. examDates keys are
// sorted too, and activeExamDate looks the active exam up in examDates.
TEST(AppSettingsTest, ChangedSettingsEncodeSortedAndReadBack) {
    const AppSettings s = AppSettings()
                              .withSfxVolume(1.0)
                              .withDailyGoal(25)
                              .withPreferredSections({u"zr.b"_s, u"ör.a"_s, u"zr.a"_s, u"zr.b"_s})
                              .withThemeMode(ThemeMode::Dark)
                              .withActiveExam(u"zivilrecht"_s)
                              .withExamDates({{u"zivilrecht"_s, u"2026-06-15"_s}, {u"strafrecht"_s, u"2026-09-01"_s}})
                              .withStudyWeekdays({6, 1, 3, 1});
    const QString expected =
        u"{\"sfxEnabled\":true,\"musicEnabled\":false,\"sfxVolume\":1.0,\"musicVolume\":0.35,"
        "\"hapticsEnabled\":true,\"reducedMotion\":false,\"dailyGoal\":25,"
        "\"preferredSections\":[\"zr.a\",\"zr.b\",\"ör.a\"],"
        "\"learningHints\":true,\"remindersEnabled\":false,\"reminderMinutes\":1140,\"themeMode\":\"dark\","
        "\"examTargetPercent\":60,\"activeExam\":\"zivilrecht\","
        "\"examDates\":{\"strafrecht\":\"2026-09-01\",\"zivilrecht\":\"2026-06-15\"},\"studyWeekdays\":[1,3,6]}"_s;
    EXPECT_EQ(s.encode(), expected);
    EXPECT_EQ(AppSettings::decode(s.encode()), s);
    EXPECT_EQ(s.activeExamDate(), u"2026-06-15"_s);
}

// One strict decode case, named for the failure trace.
struct DecodeCase {
    const char *name;
    QString record;
    std::optional<AppSettings> expected; // none: the record is refused
};

// Each expected value is the default d with only the decoded keys changed; a key that is null
// counts as missing.
std::vector<DecodeCase> decodeCases() {
    const AppSettings d;
    return {
        // Missing and null keys.
        {"empty object", u"{}"_s, d},
        {"every key null",
         u"{\"sfxEnabled\":null,\"musicEnabled\":null,\"sfxVolume\":null,\"musicVolume\":null,"
         "\"hapticsEnabled\":null,\"reducedMotion\":null,\"dailyGoal\":null,\"preferredSections\":null,"
         "\"learningHints\":null,\"remindersEnabled\":null,\"reminderMinutes\":null,\"themeMode\":null,"
         "\"examTargetPercent\":null,\"activeExam\":null,\"examDates\":null,\"studyWeekdays\":null}"_s,
         d},
        {"only the daily goal", u"{\"dailyGoal\":20}"_s, d.withDailyGoal(20)},
        {"unknown keys ignored", u"{\"colour\":\"red\",\"dailyGoal\":5,\"nested\":{\"x\":[1.5]}}"_s,
         d.withDailyGoal(5)},

        // Booleans.
        {"booleans flipped",
         u"{\"sfxEnabled\":false,\"musicEnabled\":true,\"hapticsEnabled\":false,\"reducedMotion\":true,"
         "\"learningHints\":false,\"remindersEnabled\":true}"_s,
         d.withSfxEnabled(false)
             .withMusicEnabled(true)
             .withHapticsEnabled(false)
             .withReducedMotion(true)
             .withLearningHints(false)
             .withRemindersEnabled(true)},
        {"boolean as text", u"{\"sfxEnabled\":\"true\"}"_s, std::nullopt},
        {"boolean as number", u"{\"remindersEnabled\":1}"_s, std::nullopt},

        // Volumes: any number, unclamped.
        {"volume integer", u"{\"sfxVolume\":1}"_s, d.withSfxVolume(1.0)},
        {"volume real", u"{\"musicVolume\":0.5}"_s, d.withMusicVolume(0.5)},
        {"volume above one kept", u"{\"sfxVolume\":1.7,\"musicVolume\":-2}"_s,
         d.withSfxVolume(1.7).withMusicVolume(-2.0)},
        {"volume as text", u"{\"sfxVolume\":\"0.5\"}"_s, std::nullopt},
        {"volume as boolean", u"{\"musicVolume\":true}"_s, std::nullopt},

        // Integers: JSON integers only, unclamped.
        {"integers", u"{\"dailyGoal\":0,\"reminderMinutes\":5000,\"examTargetPercent\":75}"_s,
         d.withDailyGoal(0).withReminderMinutes(5000).withExamTargetPercent(75)},
        {"negative integer", u"{\"reminderMinutes\":-30}"_s, d.withReminderMinutes(-30)},
        {"integer as real", u"{\"dailyGoal\":12.5}"_s, std::nullopt},
        {"integer written as 12.0", u"{\"examTargetPercent\":12.0}"_s, std::nullopt},
        {"integer as exponent", u"{\"reminderMinutes\":1e3}"_s, std::nullopt},
        {"integer as text", u"{\"dailyGoal\":\"10\"}"_s, std::nullopt},
        {"integer too large", u"{\"dailyGoal\":3000000000}"_s, std::nullopt},
        {"integer beyond 64 bits", u"{\"dailyGoal\":18446744073709551616}"_s, std::nullopt},

        // Preferred sections: a set of texts.
        {"sections deduplicated and sorted", u"{\"preferredSections\":[\"b\",\"a\",\"b\"]}"_s,
         d.withPreferredSections({u"a"_s, u"b"_s})},
        {"sections empty", u"{\"preferredSections\":[]}"_s, d},
        {"section as number", u"{\"preferredSections\":[\"a\",1]}"_s, std::nullopt},
        {"section null inside", u"{\"preferredSections\":[null]}"_s, std::nullopt},
        {"sections as text", u"{\"preferredSections\":\"a\"}"_s, std::nullopt},

        // Theme mode: anything but the three names means system.
        {"theme dark", u"{\"themeMode\":\"dark\"}"_s, d.withThemeMode(ThemeMode::Dark)},
        {"theme light", u"{\"themeMode\":\"light\"}"_s, d.withThemeMode(ThemeMode::Light)},
        {"theme unknown name", u"{\"themeMode\":\"sepia\"}"_s, d},
        {"theme other case", u"{\"themeMode\":\"Dark\"}"_s, d},
        {"theme as number", u"{\"themeMode\":2}"_s, d},

        // Active exam.
        {"active exam", u"{\"activeExam\":\"zivilrecht\"}"_s, d.withActiveExam(u"zivilrecht"_s)},
        {"active exam empty text", u"{\"activeExam\":\"\"}"_s, d.withActiveExam(QString())},
        {"active exam as number", u"{\"activeExam\":7}"_s, std::nullopt},

        // Exam dates: texts to texts.
        {"exam dates", u"{\"examDates\":{\"zivilrecht\":\"2026-06-15\"}}"_s,
         d.withExamDates({{u"zivilrecht"_s, u"2026-06-15"_s}})},
        {"exam date as number", u"{\"examDates\":{\"zivilrecht\":20260615}}"_s, std::nullopt},
        {"exam date null", u"{\"examDates\":{\"zivilrecht\":null}}"_s, std::nullopt},
        {"exam dates as list", u"{\"examDates\":[]}"_s, std::nullopt},

        // Study weekdays: integers 1 to 7.
        {"weekdays out of range dropped", u"{\"studyWeekdays\":[0,3,8,3]}"_s, d.withStudyWeekdays({3})},
        {"weekdays empty", u"{\"studyWeekdays\":[]}"_s, d.withStudyWeekdays({})},
        {"weekdays sorted", u"{\"studyWeekdays\":[7,1,-1]}"_s, d.withStudyWeekdays({1, 7})},
        {"weekday beyond 64 bits dropped", u"{\"studyWeekdays\":[18446744073709551615,2]}"_s,
         d.withStudyWeekdays({2})},
        {"weekday as real", u"{\"studyWeekdays\":[1.0]}"_s, std::nullopt},
        {"weekday as text", u"{\"studyWeekdays\":[\"1\"]}"_s, std::nullopt},
        {"weekdays as number", u"{\"studyWeekdays\":3}"_s, std::nullopt},

        // Records that are no JSON object.
        {"empty text", u""_s, std::nullopt},
        {"broken JSON", u"{\"dailyGoal\":"_s, std::nullopt},
        {"trailing comma", u"{\"dailyGoal\":10,}"_s, std::nullopt},
        {"trailing text", u"{} x"_s, std::nullopt},
        {"JSON null", u"null"_s, std::nullopt},
        {"JSON list", u"[]"_s, std::nullopt},
        {"JSON text", u"\"{}\""_s, std::nullopt},
    };
}

// Refused records must throw SettingsDecodeError. For accepted records a mismatch prints both
// encodings, and an unexpected throw is reported as a failure so the loop goes on with the next
// case.
TEST(AppSettingsTest, DecodeRules) {
    for (const DecodeCase &c : decodeCases()) {
        SCOPED_TRACE(c.name);
        if (!c.expected) {
            EXPECT_THROW(AppSettings::decode(c.record), SettingsDecodeError);
            continue;
        }
        try {
            const AppSettings s = AppSettings::decode(c.record);
            EXPECT_EQ(s, *c.expected) << s.encode().toStdString() << "\n" << c.expected->encode().toStdString();
        } catch (const SettingsDecodeError &e) {
            ADD_FAILURE() << "refused: " << e.what();
        }
    }
}

// Covers three kinds of refusal: a wrong integer type, broken JSON and a non-object. None of them
// may surface as std::invalid_argument or mention the catalog.
TEST(AppSettingsTest, DecodeErrorIsNotTakenForACatalogError) {
    // The boot treats std::invalid_argument and texts naming the catalog as a
    // broken catalog, which offers no local-data reset.
    for (const QString &record : {u"{\"dailyGoal\":12.5}"_s, u"{"_s, u"[]"_s}) {
        try {
            AppSettings::decode(record);
            ADD_FAILURE() << "accepted " << record.toStdString();
        } catch (const std::exception &e) {
            EXPECT_EQ(dynamic_cast<const std::invalid_argument *>(&e), nullptr);
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(u"catalog", Qt::CaseInsensitive)) << e.what();
        }
    }
    // The type error's message must also name the offending key.
    try {
        AppSettings::decode(u"{\"dailyGoal\":12.5}"_s);
    } catch (const SettingsDecodeError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"dailyGoal")) << e.what();
    }
}

// reminderTime clamps the minutes to 0..1439: 615 gives 10:15, 1440 and 5000 give 23:59, and any
// negative value, down to INT_MIN, gives 00:00. The stored minutes are left as given.
TEST(AppSettingsTest, ReminderTimeIsClampedToADay) {
    const struct {
        int minutes;
        QTime time;
    } cases[] = {
        {1140, QTime(19, 0)}, {615, QTime(10, 15)}, {0, QTime(0, 0)},        {1439, QTime(23, 59)},
        {1440, QTime(23, 59)}, {5000, QTime(23, 59)}, {-1, QTime(0, 0)},
        {std::numeric_limits<int>::min(), QTime(0, 0)},
    };
    for (const auto &c : cases) {
        const AppSettings s = AppSettings().withReminderMinutes(c.minutes);
        EXPECT_EQ(s.reminderTime(), c.time) << c.minutes;
        EXPECT_TRUE(s.reminderTime().isValid()) << c.minutes;
        EXPECT_EQ(s.reminderMinutes(), c.minutes) << "the stored value stays as it was";
    }
}

// The effective volumes clamp the stored value to 0..1: 1.7 gives 1, -0.5 gives 0, NaN gives 0 and
// infinity gives 1.
TEST(AppSettingsTest, VolumesAreClampedWhenUsed) {
    const struct {
        double stored;
        double used;
    } cases[] = {
        {0.35, 0.35}, {0.0, 0.0}, {1.0, 1.0}, {1.7, 1.0}, {-0.5, 0.0}, {std::nan(""), 0.0},
        {std::numeric_limits<double>::infinity(), 1.0},
    };
    for (const auto &c : cases) {
        const AppSettings s = AppSettings().withSfxVolume(c.stored).withMusicVolume(c.stored);
        EXPECT_DOUBLE_EQ(s.effectiveSfxVolume(), c.used) << c.stored;
        EXPECT_DOUBLE_EQ(s.effectiveMusicVolume(), c.used) << c.stored;
    }
}

// Each with* call returns a copy that differs only in its own field. activeExamDate is empty when
// examDates has no entry for the active exam, and withStudyWeekdays drops days outside 1..7, so
// {0, 9, 5} leaves {5}.
TEST(AppSettingsTest, CopiesReplaceOnlyTheirField) {
    const AppSettings chosen = AppSettings().withActiveExam(u"zivilrecht"_s);
    const AppSettings changed = chosen.withDailyGoal(30).withExamDates({{u"strafrecht"_s, u"2026-09-01"_s}});
    EXPECT_EQ(chosen.dailyGoal(), 10) << "the original is unchanged";
    EXPECT_EQ(changed.activeExam(), u"zivilrecht"_s);
    EXPECT_EQ(changed.activeExamDate(), std::nullopt) << "the chosen subject has no date";
    EXPECT_EQ(changed, AppSettings()
                           .withActiveExam(u"zivilrecht"_s)
                           .withDailyGoal(30)
                           .withExamDates({{u"strafrecht"_s, u"2026-09-01"_s}}));
    EXPECT_EQ(AppSettings().withStudyWeekdays({0, 9, 5}).studyWeekdays(), QList<int>{5});
}

// Names round-trip for all three modes, and the lookup is case-sensitive, so LIGHT is unknown.
TEST(AppSettingsTest, ThemeModeNames) {
    for (const ThemeMode mode : {ThemeMode::System, ThemeMode::Light, ThemeMode::Dark})
        EXPECT_EQ(themeModeFromName(themeModeName(mode)), mode);
    EXPECT_EQ(themeModeName(ThemeMode::Light), u"light"_s);
    EXPECT_EQ(themeModeFromName(u"LIGHT"), std::nullopt);
}

// The error for broken JSON is German text that includes the parser's byte position, here byte 2
// of {kaputt.
TEST(AppSettingsDecode, BrokenJsonNamesThePositionInGerman) {
    try {
        AppSettings::decode(u"{kaputt"_s);
        FAIL() << "decoded broken JSON";
    } catch (const SettingsDecodeError &e) {
        EXPECT_STREQ(e.what(), "Gespeicherte Einstellungen sind kein gültiges JSON (Fehler bei Byte 2).");
    }
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

// decodeTolerant never throws; it returns the readable part and appends one fault per problem. A
// record that does not parse as a JSON object, including one with a number beyond double range,
// falls back to defaults with one fault, even if it holds valid keys such as dailyGoal 20. Within
// an object, each wrongly typed key or out-of-range integer is one fault and is left at its
// default, while the other keys are kept.
TEST(AppSettingsDecode, ADamagedRecordKeepsEveryReadableKey) {
    const AppSettings d;
    const struct {
        const char *name;
        QString record;
        AppSettings expected;
        qsizetype faults;
    } cases[] = {
        {"broken JSON", u"{\"dailyGoal\":"_s, d, 1},
        {"a list", u"[1,2]"_s, d, 1},
        {"a number beyond double range", u"{\"dailyGoal\":20,\"sfxVolume\":1e400}"_s, d, 1},
        {"one wrong type", u"{\"dailyGoal\":\"zwanzig\",\"themeMode\":\"dark\",\"musicEnabled\":true}"_s,
         d.withThemeMode(ThemeMode::Dark).withMusicEnabled(true), 1},
        {"an integer beyond int", u"{\"reminderMinutes\":99999999999,\"dailyGoal\":25}"_s, d.withDailyGoal(25), 1},
        {"a fraction and a bad list",
         u"{\"examTargetPercent\":70.5,\"preferredSections\":[1],\"activeExam\":\"zivilrecht\"}"_s,
         d.withActiveExam(u"zivilrecht"_s), 2},
        {"a sound record", u"{\"dailyGoal\":20}"_s, d.withDailyGoal(20), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList faults;
        const AppSettings s = AppSettings::decodeTolerant(c.record, faults);
        EXPECT_EQ(s, c.expected) << s.encode().toStdString();
        EXPECT_EQ(faults.size(), c.faults) << faults.join(u" | "_s).toStdString();
        // Every fault text is German and starts either with Einstellung for a single key or with
        // Gespeicherte for the whole record.
        for (const QString &fault : std::as_const(faults))
            EXPECT_TRUE(fault.startsWith(u"Einstellung"_s) || fault.startsWith(u"Gespeicherte"_s)) << fault.toStdString();
    }
}

} // namespace
} // namespace lumora
