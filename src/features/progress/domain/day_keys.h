#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace lumora {

/// The calendar date a day key names. Overflowing months and days roll over
/// as the calendar's own key arithmetic does ("2026-02-30" is 2 March 2026).
/// Throws DayKeyFormatError or DayKeyRangeError (learning_calendar.h) for a
/// key that names no date.
QDate parseDayKey(QStringView key);

/// Like parseDayKey, but none instead of throwing for a key that names no date.
std::optional<QDate> tryParseDayKey(QStringView key);

/// The day key of a date: year padded to four digits, month and day to two.
QString dayKeyOf(QDate date);

/// Calendar days from `from` to `to` (negative when `to` is earlier). Counted
/// on dates, not on elapsed time, so a day with a clock change still counts as
/// one whole day.
qint64 daysBetweenDayKeys(QStringView from, QStringView to);

/// ISO weekday (1 Monday to 7 Sunday) of the date a day key names.
int weekdayOfDayKey(QStringView key);

} // namespace lumora
