/*
 * Table-driven tests for the format functions: durations, ISO date strings, German date names and
 * coin amounts. Failures print the case name or amount. The dates must keep their German names
 * whatever the default QLocale is. Coin amounts group digits by three with no-break spaces and use
 * the Unicode minus sign.
 */
#include "core/design/format.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <limits>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace lumora {
namespace {

TEST(FormatTest, Texts) {
    struct Case {
        const char *name;
        QString actual;
        QString expected;
    };
    // Durations under a minute show whole seconds, truncated. Under an hour they show minutes and
    // two-digit seconds, and from an hour hours and minutes. An integer argument counts
    // milliseconds, so 3599999 truncates to 3599 s, and a negative value shows "0 s".
    const Case cases[] = {
        {"duration 0", formatDuration(0ms), u"0 s"_s},
        {"duration 45 s", formatDuration(45s), u"45 s"_s},
        {"duration 59.9 s is cut", formatDuration(59900ms), u"59 s"_s},
        {"duration 60 s", formatDuration(60s), u"1 min 00 s"_s},
        {"duration 125 s", formatDuration(125s), u"2 min 05 s"_s},
        {"duration 3599 s", formatDuration(3599s), u"59 min 59 s"_s},
        {"duration 3599.999 s", formatDuration(3599999), u"59 min 59 s"_s},
        {"duration 3600 s", formatDuration(3600s), u"1 h 0 min"_s},
        {"duration 1 h 2 min 5 s", formatDuration(1h + 2min + 5s), u"1 h 2 min"_s},
        {"duration 25 h 3 min", formatDuration(25h + 3min), u"25 h 3 min"_s},
        {"duration negative", formatDuration(-1500), u"0 s"_s},
        {"iso date empty", formatIsoDate(u""_s), u"–"_s},
        {"iso date absent", formatIsoDate(std::optional<QString>()), u"–"_s},
        {"iso date too short", formatIsoDate(u"2025-3-7"_s), u"–"_s},
        {"iso date nine chars", formatIsoDate(u"2025-03-7"_s), u"–"_s},
        {"iso date day key", formatIsoDate(u"2025-03-07"_s), u"07.03.2025"_s},
        {"iso date timestamp", formatIsoDate(std::optional<QString>(u"2025-03-07T10:15:00Z"_s)), u"07.03.2025"_s},
        {"iso date view", formatIsoDate(QStringView(u"2025-12-24")), u"24.12.2025"_s},
        {"iso date copied unchecked", formatIsoDate(u"abcdefghij"_s), u"ij.fg.abcd"_s},
        {"date January", formatDate(QDate(2026, 1, 1)), u"1. Jänner 2026"_s},
        {"date March", formatDate(QDate(2025, 3, 7)), u"7. März 2025"_s},
        {"date December", formatDate(QDate(2025, 12, 31)), u"31. Dezember 2025"_s},
        {"date year unpadded", formatDate(QDate(987, 5, 2)), u"2. Mai 987"_s},
        {"date invalid", formatDate(QDate()), u"–"_s},
        {"long date Friday", formatLongDate(QDate(2025, 3, 7)), u"Freitag, 7. März 2025"_s},
        {"long date Sunday", formatLongDate(QDate(2025, 3, 9)), u"Sonntag, 9. März 2025"_s},
        {"long date Monday", formatLongDate(QDate(2025, 3, 10)), u"Montag, 10. März 2025"_s},
        {"long date invalid", formatLongDate(QDate()), u"–"_s},
    };
    // `actual` was computed when the table was built, so this loop only compares and labels the
    // result.
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(FormatTest, NamesDoNotFollowTheLocale) {
    // English is set as the default before formatting, so any name taken from the locale would
    // come out in English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = formatLongDate(QDate(2026, 1, 4));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    EXPECT_EQ(text, u"Sonntag, 4. Jänner 2026"_s);
}

TEST(FormatTest, Coins) {
    // Digit groups are joined by U+00A0 and negatives start with U+2212, not ASCII characters.
    const QString nbsp(QChar(0x00A0));
    const QString minus(QChar(0x2212));
    struct Case {
        qint64 amount;
        QString expected;
    };
    // Groups of three are counted from the right, so 1234567 becomes 1 234 567.
    const Case cases[] = {
        {0, u"0"_s},
        {950, u"950"_s},
        {999, u"999"_s},
        {1000, u"1"_s + nbsp + u"000"_s},
        {123456, u"123"_s + nbsp + u"456"_s},
        {1234567, u"1"_s + nbsp + u"234"_s + nbsp + u"567"_s},
        {1000000, u"1"_s + nbsp + u"000"_s + nbsp + u"000"_s},
        {-5, minus + u"5"_s},
        {-1234, minus + u"1"_s + nbsp + u"234"_s},
        {-999999, minus + u"999"_s + nbsp + u"999"_s},
        {std::numeric_limits<qint64>::min(),
         minus + u"9 223 372 036 854 775 808"_s.replace(u' ', QChar(0x00A0))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatCoins(c.amount), c.expected) << c.amount;
}

} // namespace
} // namespace lumora
