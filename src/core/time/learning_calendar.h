#pragma once

#include "core/time/instant.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <mutex>
#include <stdexcept>

namespace lumora {

/// A day key whose parts are not decimal integers.
class DayKeyFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A day key with fewer than three parts, or parts too large to be a date.
class DayKeyRangeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// Maps instants to learning days: calendar days in Europe/Vienna, whatever
/// the device's own zone is. Day ranges are half-open, [startOfDay, endOfDay).
/// One immutable process-wide instance; safe to use from any thread.
class LearningCalendar {
public:
    /// The shared calendar, created on first use. Throws std::runtime_error
    /// when the zone database has no Europe/Vienna; the next call tries again.
    static const LearningCalendar &instance();

    LearningCalendar(const LearningCalendar &) = delete;
    LearningCalendar &operator=(const LearningCalendar &) = delete;

    /// "YYYY-MM-DD" of the instant's calendar date in Vienna.
    QString dayKey(Instant instant) const;
    /// Throws std::invalid_argument for an invalid date-time.
    QString dayKey(const QDateTime &dateTime) const;

    /// Vienna midnight that begins the instant's learning day, in UTC.
    Instant startOfDay(Instant instant) const;
    /// Vienna midnight of the instant's Vienna date plus `days` days, in UTC.
    Instant startOfDayPlus(Instant instant, int days) const;
    /// Exclusive end of the instant's learning day (23 or 25 hours after the
    /// start on the days the clocks change).
    Instant endOfDay(Instant instant) const;

    /// The key `days` calendar days after (or before) `key`. Pure calendar
    /// arithmetic, so exact across daylight-saving changes; overflowing
    /// months and days roll over as a calendar would ("2026-02-30" is
    /// "2026-03-02"). Throws DayKeyRangeError for fewer than three parts or
    /// parts too large, DayKeyFormatError for a part that is not decimal.
    static QString shiftDayKey(QStringView key, int days);

    /// The day key of a date: the year zero-padded to at least four digits,
    /// month and day to two.
    static QString formatDayKey(qint64 year, int month, int day);

    const QTimeZone &timeZone() const { return _zone; }

private:
    explicit LearningCalendar(QTimeZone zone);

    QDate viennaDate(Instant instant) const;

    QTimeZone _zone;
    // QTimeZone is only reentrant; the calendar is shared with the database
    // worker, so every call into the zone data is serialised.
    mutable std::mutex _zoneMutex;
};

} // namespace lumora
