/*
 * Maps instants to calendar days in the Europe/Vienna zone and does arithmetic on "YYYY-MM-DD" day
 * keys. Instant-based methods pass through viennaDate or the zone under _zoneMutex, turning
 * milliseconds into a Vienna QDate and a date back into its local midnight. shiftDayKey works on
 * the key text alone: it parses three decimal parts, normalises the month and moves through the
 * civil day-number helpers, so no zone is involved. The shared instance is built on first use.
 */
#include "core/time/learning_calendar.h"

#include "core/time/civil_date.h"

#include <QList>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

using civil::civilFromDays;
using civil::daysFromCivil;
using civil::CivilDate;
using civil::floorDiv;

// Stops with a range error as soon as the running value exceeds int's maximum, so the qint64
// accumulator cannot overflow however many digits follow. Every error message quotes the whole
// key.
qint64 parseKeyPart(QStringView part, QStringView key) {
    if (part.isEmpty())
        throw DayKeyFormatError("Tagesschlüssel mit leerem Teil: " + key.toString().toStdString());
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            throw DayKeyFormatError("Tagesschlüssel ist keine Zahlenfolge: " + key.toString().toStdString());
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            throw DayKeyRangeError("Tagesschlüssel außerhalb des Bereichs: " + key.toString().toStdString());
    }
    return value;
}

} // namespace

LearningCalendar::LearningCalendar(QTimeZone zone) : _zone(std::move(zone)) {}

const LearningCalendar &LearningCalendar::instance() {
    // A throwing initialiser leaves the static uninitialised, so a later
    // call tries the zone database again.
    static const LearningCalendar calendar = [] {
        QTimeZone vienna(QByteArrayLiteral("Europe/Vienna"));
        if (!vienna.isValid())
            throw std::runtime_error("Zeitzone Europe/Vienna nicht in der Zeitzonendatenbank gefunden");
        return LearningCalendar(std::move(vienna));
    }();
    return calendar;
}

QDate LearningCalendar::viennaDate(Instant instant) const {
    const std::lock_guard lock(_zoneMutex);
    // The zone lookup runs under the lock because the shared calendar is used from several
    // threads.
    return QDateTime::fromMSecsSinceEpoch(instant.millis(), _zone).date();
}

QString LearningCalendar::dayKey(Instant instant) const {
    const QDate date = viennaDate(instant);
    return formatDayKey(date.year(), date.month(), date.day());
}

QString LearningCalendar::dayKey(const QDateTime &dateTime) const {
    if (!dateTime.isValid())
        throw std::invalid_argument("Ungültiger Zeitpunkt für einen Tagesschlüssel");
    return dayKey(Instant::fromDateTime(dateTime));
}

Instant LearningCalendar::startOfDay(Instant instant) const {
    return startOfDayPlus(instant, 0);
}

Instant LearningCalendar::startOfDayPlus(Instant instant, int days) const {
    // viennaDate takes and releases the lock before it is taken again here. std::mutex is not
    // recursive, so the lock must not be held across that call.
    const QDate date = viennaDate(instant).addDays(days);
    const std::lock_guard lock(_zoneMutex);
    // Vienna changes its clocks at 02:00 or 03:00, so local midnight always
    // exists exactly once.
    return Instant::fromMillis(QDateTime(date, QTime(0, 0), _zone).toMSecsSinceEpoch());
}

Instant LearningCalendar::endOfDay(Instant instant) const {
    // Ends at the next Vienna midnight, so the day lasts 23 or 25 hours when the clocks change.
    return startOfDayPlus(instant, 1);
}

QString LearningCalendar::shiftDayKey(QStringView key, int days) {
    // Parts after the third are ignored, so "2026-03-01-x" still shifts. A leading minus yields an
    // empty first part, so a negative-year key fails with DayKeyFormatError.
    const QList<QStringView> parts = key.split(u'-');
    if (parts.size() < 3)
        throw DayKeyRangeError("Tagesschlüssel hat weniger als drei Teile: " + key.toString().toStdString());
    const qint64 year = parseKeyPart(parts[0], key);
    const qint64 month = parseKeyPart(parts[1], key);
    const qint64 day = parseKeyPart(parts[2], key);

    // Month 0 or 13 and day 0 or 32 roll into the neighbouring month or year.
    const qint64 monthIndex = month - 1;
    // Example: "2026-13-05" gives monthIndex 12, so the year becomes 2027 and the month 1. Month 0
    // gives monthIndex -1, so the year drops by one and the month becomes 12.
    const qint64 normYear = year + floorDiv(monthIndex, 12);
    const int normMonth = int(monthIndex - floorDiv(monthIndex, 12) * 12) + 1;
    // Day 0 adds -1 to the first of the month and lands on the previous month's last day.
    const qint64 dayNumber = daysFromCivil(normYear, normMonth, 1) + (day - 1) + days;
    const CivilDate result = civilFromDays(dayNumber);
    return formatDayKey(result.year, result.month, result.day);
}

QString LearningCalendar::formatDayKey(qint64 year, int month, int day) {
    // Negative years get a minus before the padded absolute value, so -5 becomes "-0005". Years
    // above 9999 keep all their digits.
    const QString yearText = year < 0 ? u'-' + QString::number(-year).rightJustified(4, u'0')
                                      : QString::number(year).rightJustified(4, u'0');
    return yearText + u'-' + QString::number(month).rightJustified(2, u'0') + u'-'
           + QString::number(day).rightJustified(2, u'0');
}

} // namespace lumora
