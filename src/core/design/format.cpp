/*
 * Builds the Austrian German display texts from fixed name tables and plain arithmetic. The two
 * tables are function-local statics, built on first use and indexed from zero. Each public
 * function therefore checks, or takes from a valid QDate, a 1-based number before indexing.
 * Invalid or absent input yields the en dash from noValue instead of an empty string.
 */
#include "core/design/format.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

const std::array<QString, 12> &monthNames() {
    static const std::array<QString, 12> names = {
        u"Jänner"_s, u"Februar"_s, u"März"_s,     u"April"_s,   u"Mai"_s,      u"Juni"_s,
        u"Juli"_s,   u"August"_s,  u"September"_s, u"Oktober"_s, u"November"_s, u"Dezember"_s,
    };
    return names;
}

const std::array<QString, 7> &weekdayNames() {
    static const std::array<QString, 7> names = {
        u"Montag"_s, u"Dienstag"_s, u"Mittwoch"_s, u"Donnerstag"_s, u"Freitag"_s, u"Samstag"_s, u"Sonntag"_s,
    };
    return names;
}

QString noValue() { return QString(QChar(0x2013)); }

} // namespace

QString formatDate(QDate date) {
    if (!date.isValid())
        return noValue();
    // A valid QDate has a month from 1 to 12, so the index needs no check: 7 March 2025 gives "7.
    // März 2025".
    return QString::number(date.day()) + u". " + monthNames()[std::size_t(date.month() - 1)] + u' '
           + QString::number(date.year());
}

QString monthName(int month) {
    return month >= 1 && month <= 12 ? monthNames()[std::size_t(month - 1)] : QString();
}

QString weekdayName(int isoWeekday) {
    return isoWeekday >= 1 && isoWeekday <= 7 ? weekdayNames()[std::size_t(isoWeekday - 1)] : QString();
}

QString formatLongDate(QDate date) {
    if (!date.isValid())
        return noValue();
    // On a valid date dayOfWeek runs from 1 for Monday to 7 for Sunday, the order of the table.
    return weekdayNames()[std::size_t(date.dayOfWeek() - 1)] + u", " + formatDate(date);
}

QString formatDuration(std::chrono::milliseconds duration) {
    return formatDuration(qint64(duration.count()));
}

QString formatDuration(qint64 milliseconds) {
    // Negative values count as zero, and integer division drops the fraction: 125 400 ms gives 125
    // s, that is 2 min and 5 s, shown as "2 min 05 s".
    const qint64 totalSeconds = milliseconds > 0 ? milliseconds / 1000 : 0;
    const qint64 minutes = totalSeconds / 60;
    const qint64 seconds = totalSeconds % 60;
    if (minutes < 1)
        return QString::number(seconds) + u" s";
    if (minutes < 60)
        return QString::number(minutes) + u" min " + QString::number(seconds).rightJustified(2, u'0') + u" s";
    // From one hour on the seconds are dropped: 3 725 000 ms is 62 minutes, giving "1 h 2 min".
    return QString::number(minutes / 60) + u" h " + QString::number(minutes % 60) + u" min";
}

QString formatIsoDate(QStringView text) {
    if (text.size() < 10)
        return noValue();
    // Positions 0 to 3, 5 to 6 and 8 to 9 of "2025-03-07" hold year, month and day; nothing checks
    // that they are digits.
    return text.mid(8, 2) + u'.' + text.mid(5, 2) + u'.' + text.left(4);
}

QString formatIsoDate(const QString &text) {
    return formatIsoDate(QStringView(text));
}

QString formatIsoDate(const std::optional<QString> &text) {
    return text ? formatIsoDate(QStringView(*text)) : noValue();
}

QString formatCoins(qint64 amount) {
    // The magnitude as unsigned, so the smallest qint64 has one too.
    const quint64 magnitude = amount < 0 ? quint64(0) - quint64(amount) : quint64(amount);
    const QString digits = QString::number(magnitude);
    const qsizetype length = digits.size();
    QString out;
    // Room for one separator per three digits and the sign.
    out.reserve(length + length / 3 + 1);
    if (amount < 0)
        out += QChar(0x2212);
    for (qsizetype i = 0; i < length; ++i) {
        // A separator goes before each digit that starts a group of three counted from the end:
        // for 1234567, of length 7, that is before i = 1 and i = 4.
        if (i > 0 && (length - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return out;
}

} // namespace lumora
