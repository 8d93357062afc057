#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace lumora {

/// A point in time with microsecond precision. Stored instants are UTC; an
/// instant read from text with an offset keeps that offset as its local form,
/// but compares by the moment alone.
class Instant {
public:
    constexpr Instant() = default;

    static constexpr Instant fromMicros(qint64 microsSinceEpoch) { return Instant(microsSinceEpoch, std::nullopt); }
    static constexpr Instant fromMillis(qint64 millisSinceEpoch) { return Instant(millisSinceEpoch * 1000, std::nullopt); }
    /// The instant of `dateTime`; an invalid value gives the epoch.
    static Instant fromDateTime(const QDateTime &dateTime);
    /// A UTC instant from calendar fields; `micros` is the sub-second part.
    static Instant fromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                           int millis = 0, int micros = 0);

    constexpr qint64 micros() const { return _micros; }
    constexpr qint64 millis() const { return _micros >= 0 ? _micros / 1000 : -((-_micros + 999) / 1000); }

    constexpr bool isUtc() const { return !_offsetSeconds.has_value(); }
    /// Offset of the local form from UTC in seconds; 0 for UTC.
    constexpr int offsetSeconds() const { return _offsetSeconds.value_or(0); }
    constexpr Instant toUtc() const { return Instant(_micros, std::nullopt); }
    /// The same moment, shown with the given offset from UTC.
    constexpr Instant withOffset(int offsetSeconds) const { return Instant(_micros, offsetSeconds); }

    constexpr Instant addMicros(qint64 us) const { return Instant(_micros + us, _offsetSeconds); }
    constexpr Instant addMillis(qint64 ms) const { return addMicros(ms * 1000); }
    constexpr Instant addSecs(qint64 s) const { return addMicros(s * 1000000); }

    /// Milliseconds from this instant to `later` (negative when `later` lies before).
    constexpr qint64 msecsTo(Instant later) const {
        const qint64 d = later._micros - _micros;
        return d >= 0 ? d / 1000 : -((-d) / 1000);
    }

    /// The moment as a QDateTime in UTC (or with the offset of the local form), cut to milliseconds.
    QDateTime toDateTime() const;

    /// Stored text: "2025-03-14T09:26:53.589Z", three more digits only when the
    /// microseconds are not zero; the local form ends in " +01:00" instead of "Z".
    /// Throws std::invalid_argument for an offset with a seconds part.
    QString toIsoText() const;

    /// Reads stored text: with a trailing offset (only after a time part) as a
    /// local instant, otherwise as UTC with or without "Z". Accepts "T" or a
    /// blank between date and time, seconds and fractions optional.
    static std::optional<Instant> parseIsoText(QStringView text);

    friend constexpr bool operator==(Instant a, Instant b) { return a._micros == b._micros; }
    friend constexpr std::strong_ordering operator<=>(Instant a, Instant b) { return a._micros <=> b._micros; }

private:
    constexpr Instant(qint64 us, std::optional<int> offset) : _micros(us), _offsetSeconds(offset) {}

    qint64 _micros = 0;
    std::optional<int> _offsetSeconds;
};

} // namespace lumora
