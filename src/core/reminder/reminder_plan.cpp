#include "core/reminder/reminder_plan.h"

#include <QDateTime>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace lumora::reminder {

namespace {

constexpr qint64 kMsPerDay = 86'400'000;

int offsetAtMs(const QTimeZone &zone, qint64 ms) {
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()));
}

} // namespace

QString title() { return u"Zeit für eine kurze Runde"_s; }

QString body() { return u"Deine Tagesrunde und fällige Wiederholungen warten. Ein paar Minuten genügen."_s; }

int clampMinutes(int minutes) { return std::clamp(minutes, 0, kMinutesPerDay - 1); }

QTimeZone zoneFor(const QByteArray &ianaId) {
    if (!ianaId.isEmpty()) {
        QTimeZone zone(ianaId);
        if (zone.isValid())
            return zone;
    }
    return QTimeZone(QByteArrayLiteral("Europe/Vienna"));
}

Instant wallClockInstant(QDate date, int minutes, const QTimeZone &zone) {
    const int m = clampMinutes(minutes);
    // The wall time read as if it were UTC; the real instant is that minus
    // the zone's offset, and only an offset that maps back to it counts.
    const qint64 wallMs = QDateTime(date, QTime(m / 60, m % 60), QTimeZone::utc()).toMSecsSinceEpoch();
    const int before = offsetAtMs(zone, wallMs - kMsPerDay);
    const int after = offsetAtMs(zone, wallMs + kMsPerDay);
    std::array<int, 2> offsets{std::max(before, after), std::min(before, after)};
    for (int offset : offsets) {
        const qint64 candidate = wallMs - qint64(offset) * 1000;
        if (offsetAtMs(zone, candidate) == offset)
            return Instant::fromMillis(candidate); // the larger offset is the earlier instant
    }
    // In the gap of a spring-forward change: read with the offset before it.
    return Instant::fromMillis(wallMs - qint64(before) * 1000);
}

Instant nextReminderTime(Instant now, int minutes, const QTimeZone &zone) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(now.millis(), zone).date();
    const Instant todays = wallClockInstant(today, minutes, zone);
    if (todays > now)
        return todays;
    return wallClockInstant(today.addDays(1), minutes, zone);
}

} // namespace lumora::reminder
