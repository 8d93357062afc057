/*
 * Converts Instant values to and from calendar fields, QDateTime and the stored ISO-like text.
 * Every conversion runs through microseconds since the epoch and the civil day-number helpers, so
 * any year works without QDate's validity limits. toIsoText shifts the UTC microseconds by the
 * offset to build local fields. parseIsoText does the reverse: it reads local fields, then
 * subtracts a trailing offset to get UTC microseconds and keeps that offset as the local form.
 * readDigits and trailingOffset are the small scanners the parser shares.
 */
#include "core/time/instant.h"

#include "core/time/civil_date.h"

#include <QTimeZone>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

constexpr qint64 kMicrosPerSecond = 1000000;
constexpr qint64 kMicrosPerDay = 86400 * kMicrosPerSecond;

using civil::civilFromDays;
using civil::daysFromCivil;
using civil::floorDiv;

QString pad(qint64 value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// Reads exactly `count` ASCII digits at `pos`. On failure, `pos` and `out` stay untouched, so a
// caller can try another shape at the same place. Example: "0930" with count 2 at 0 gives 9 and
// moves pos to 2.
bool readDigits(QStringView text, qsizetype &pos, int count, int &out) {
    if (pos + count > text.size())
        return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[pos + i];
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    pos += count;
    out = value;
    return true;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Finds a trailing " ?([-+])(\d\d)(?::?(\d\d))?" and returns its offset in
// seconds together with the length of the text before it.
std::optional<std::pair<int, qsizetype>> trailingOffset(QStringView text) {
    const qsizetype n = text.size();
    // Accepts a sign at signPos, two hour digits, then an optional colon and two minute digits,
    // ending exactly at `end`. The returned length also drops one blank before the sign, so
    // "T09:00 +01:00" leaves "T09:00".
    auto tryAt = [&](qsizetype signPos, qsizetype end) -> std::optional<std::pair<int, qsizetype>> {
        if (signPos < 0 || (text[signPos] != u'+' && text[signPos] != u'-'))
            return std::nullopt;
        qsizetype p = signPos + 1;
        int hours = 0;
        int minutes = 0;
        if (!readDigits(text, p, 2, hours))
            return std::nullopt;
        if (p < end) {
            if (text[p] == u':')
                ++p;
            if (!readDigits(text, p, 2, minutes))
                return std::nullopt;
        }
        if (p != end)
            return std::nullopt;
        const int sign = text[signPos] == u'-' ? -1 : 1;
        qsizetype before = signPos;
        if (before > 0 && text[before - 1] == u' ')
            --before;
        return std::make_pair(sign * (hours * 3600 + minutes * 60), before);
    };
    // The three shapes: ±HH, ±HHMM, ±HH:MM.
    for (qsizetype len : {qsizetype(6), qsizetype(5), qsizetype(3)}) {
        if (n >= len) {
            if (auto r = tryAt(n - len, n))
                return r;
        }
    }
    return std::nullopt;
}

} // namespace

Instant Instant::fromDateTime(const QDateTime &dateTime) {
    // An invalid date-time gives the default instant (epoch, UTC). A valid one keeps only its
    // moment, so the result is always UTC.
    if (!dateTime.isValid())
        return Instant();
    return Instant::fromMillis(dateTime.toMSecsSinceEpoch());
}

Instant Instant::fromUtc(int year, int month, int day, int hour, int minute, int second, int millis, int micros) {
    const qint64 days = daysFromCivil(year, month, day);
    const qint64 us = days * kMicrosPerDay + (qint64(hour) * 3600 + minute * 60 + second) * kMicrosPerSecond +
                      qint64(millis) * 1000 + micros;
    return Instant::fromMicros(us);
}

QDateTime Instant::toDateTime() const {
    // millis() rounds toward the earlier millisecond, so sub-millisecond digits are dropped, not
    // rounded.
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(millis(), Qt::UTC);
    if (isUtc())
        return utc;
    return utc.toOffsetFromUtc(offsetSeconds());
}

QString Instant::toIsoText() const {
    const int offset = offsetSeconds();
    // The text form shows only ±HH:MM, so an offset must be whole minutes to round-trip.
    if (offset % 60 != 0) {
        throw std::invalid_argument("Cannot be mapped to SQL: Invalid UTC offset " + std::to_string(offset) + "s");
    }
    const qint64 local = _micros + qint64(offset) * kMicrosPerSecond;
    // floorDiv keeps times before the epoch on the right day. A local value of -1 µs gives day -1
    // and inDay 86399999999, which is 23:59:59.999999 on 1969-12-31.
    const qint64 days = floorDiv(local, kMicrosPerDay);
    const qint64 inDay = local - days * kMicrosPerDay;
    const civil::CivilDate c = civilFromDays(days);
    const qint64 secs = inDay / kMicrosPerSecond;
    const qint64 sub = inDay % kMicrosPerSecond;

    QString out;
    out.reserve(32);
    // Years outside 0..9999 get a sign and six digits, the form parseIsoText reads back after a
    // leading sign.
    if (c.year >= 0 && c.year <= 9999)
        out += pad(c.year, 4);
    else
        out += (c.year < 0 ? u"-"_s : u"+"_s) + pad(c.year < 0 ? -c.year : c.year, 6);
    out += u'-' + pad(c.month, 2) + u'-' + pad(c.day, 2) + u'T' + pad(secs / 3600, 2) + u':' +
           pad((secs / 60) % 60, 2) + u':' + pad(secs % 60, 2) + u'.' + pad(sub / 1000, 3);
    // Example: sub 589123 prints ".589123", while sub 589000 prints just ".589".
    if (sub % 1000 != 0)
        out += pad(sub % 1000, 3);
    if (isUtc()) {
        out += u'Z';
    } else {
        const int abs = offset < 0 ? -offset : offset;
        // Example: an offset of -5400 prints " -01:30".
        out += (offset < 0 ? u" -"_s : u" +"_s) + pad(abs / 3600, 2) + u':' + pad((abs / 60) % 60, 2);
    }
    return out;
}

std::optional<Instant> Instant::parseIsoText(QStringView text) {
    qsizetype pos = 0;
    int sign = 1;
    int yearDigits = 4;
    // A leading sign means the year has exactly six digits, as toIsoText writes it.
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        sign = text[0] == u'-' ? -1 : 1;
        yearDigits = 6;
        pos = 1;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    if (!readDigits(text, pos, yearDigits, year) || pos >= text.size() || text[pos++] != u'-' ||
        !readDigits(text, pos, 2, month) || pos >= text.size() || text[pos++] != u'-' ||
        !readDigits(text, pos, 2, day))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;

    QStringView rest = text.mid(pos);
    std::optional<int> offset;
    if (!rest.isEmpty() && (rest[0] == u'T' || rest[0] == u't' || rest[0] == u' ')) {
        // Only a text with a time part can carry an offset; "2025-03-07" has none.
        if (auto found = trailingOffset(rest)) {
            offset = found->first;
            rest = rest.first(found->second);
        } else if (rest.endsWith(u'Z') || rest.endsWith(u'z')) {
            rest.chop(1);
        }
    } else if (rest == u"Z" || rest == u"z") {
        rest = {};
    }

    int hour = 0;
    int minute = 0;
    int second = 0;
    qint64 fraction = 0;
    if (!rest.isEmpty()) {
        // Starts at 1 to skip the separator ("T", "t" or a blank) that selected this branch.
        qsizetype p = 1;
        if (!readDigits(rest, p, 2, hour))
            return std::nullopt;
        if (p < rest.size() && rest[p] == u':')
            ++p;
        if (!readDigits(rest, p, 2, minute))
            return std::nullopt;
        if (p < rest.size()) {
            if (rest[p] == u':')
                ++p;
            if (!readDigits(rest, p, 2, second))
                return std::nullopt;
        }
        // Only the first six fraction digits count, and the rest are cut off. The value is then
        // scaled to microseconds: ".5" gives 500000, ".1234567" gives 123456.
        if (p < rest.size() && (rest[p] == u'.' || rest[p] == u',')) {
            ++p;
            int digits = 0;
            while (p < rest.size() && isDigit(rest[p])) {
                if (digits < 6) {
                    fraction = fraction * 10 + (rest[p].unicode() - u'0');
                }
                ++digits;
                ++p;
            }
            if (digits == 0)
                return std::nullopt;
            for (int i = digits; i < 6; ++i)
                fraction *= 10;
        }
        if (p != rest.size())
            return std::nullopt;
        // Hour 24 passes this check, and the arithmetic below turns 24:00 into the next day's
        // midnight. Likewise, day 31 in a shorter month rolls into the following month through
        // daysFromCivil.
        if (hour > 24 || minute > 59 || second > 59)
            return std::nullopt;
    }

    const qint64 days = daysFromCivil(qint64(sign) * year, month, day);
    qint64 us = days * kMicrosPerDay + (qint64(hour) * 3600 + minute * 60 + second) * kMicrosPerSecond + fraction;
    // The parsed fields are local, so the offset is subtracted. Example: "10:00 +01:00" yields
    // 09:00 UTC microseconds and keeps 3600 as the local form.
    if (offset) {
        us -= qint64(*offset) * kMicrosPerSecond;
        return Instant(us, offset);
    }
    return Instant(us, std::nullopt);
}

} // namespace lumora
