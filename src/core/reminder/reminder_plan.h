#pragma once

#include "core/time/instant.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTimeZone>

namespace lumora {

/// The one daily reminder: its fixed id and texts, and the pure rules that
/// plan it.
namespace reminder {

inline constexpr int kNotificationId = 1;
inline constexpr int kMinutesPerDay = 24 * 60;

QString title();
QString body();

/// Minutes after midnight, clamped to 00:00 … 23:59.
int clampMinutes(int minutes);

/// The zone of a device zone id; an id the zone database does not know (or
/// none) gives Europe/Vienna.
QTimeZone zoneFor(const QByteArray &ianaId);

/// The instant at which the wall clock in `zone` shows `minutes` after
/// midnight on `date`, seconds 0. When the clocks go back and the time
/// occurs twice, the first; when they spring forward over it, the end of
/// the gap (02:30 becomes 03:30).
Instant wallClockInstant(QDate date, int minutes, const QTimeZone &zone);

/// When the reminder is due next: today's reminder time in `zone` if it lies
/// after `now`, otherwise tomorrow's. The wall-clock time is kept across a
/// daylight-saving change, so 19:00 stays 19:00.
Instant nextReminderTime(Instant now, int minutes, const QTimeZone &zone);

} // namespace reminder

} // namespace lumora
