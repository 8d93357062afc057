#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <chrono>
#include <optional>

// Austrian German texts for dates, durations and coin amounts. Month and
// weekday names come from fixed tables, never from the process locale.
namespace lumora {

/// "7. März 2025": the date's own day, month and year, no zone conversion.
/// An invalid date gives "–".
QString formatDate(QDate date);

/// "Freitag, 7. März 2025". An invalid date gives "–".
QString formatLongDate(QDate date);

/// "Jänner" to "Dezember" for 1 to 12; empty for any other number.
QString monthName(int month);
/// "Montag" to "Sonntag" for the ISO weekdays 1 to 7; empty for any other number.
QString weekdayName(int isoWeekday);

/// "45 s", "2 min 05 s", "1 h 2 min"; fractions of a second are cut. A
/// negative duration reads as "0 s", which is what a countdown past its end shows.
QString formatDuration(std::chrono::milliseconds duration);
QString formatDuration(qint64 milliseconds);

/// "07.03.2025" from a text that begins with an ISO date ("2025-03-07" or a
/// full timestamp); an absent text or one shorter than ten characters gives
/// "–". The characters are copied as they stand.
QString formatIsoDate(QStringView text);
QString formatIsoDate(const QString &text);
QString formatIsoDate(const std::optional<QString> &text);

/// Decimal digits grouped by three from the right with U+00A0 between the
/// groups ("1 234 567"); a negative amount gets "−" (U+2212) before them.
QString formatCoins(qint64 amount);

} // namespace lumora
