#pragma once

#include "data/db/tables/progress_tables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <utility>

namespace lumora {

/// What a marked day of the streak calendar shows.
enum class DayMark {
    goal,   ///< the daily goal was met that day
    frist,  ///< a streak freeze bridged that day
    missed, ///< that day broke a running streak
};

/// The goal streak with streak freezes ("Fristverlängerung"), derived from
/// the days on which the daily goal was met. Nothing of it is stored: freezes
/// are earned and spent again on every computation, so deleting the daily
/// statistics removes them with the streak.
struct StreakCalendar {
    /// Moves a day key by a number of calendar days.
    using ShiftDayKey = std::function<QString(QStringView key, int days)>;

    static constexpr int maxFreezes = 2;

    QMap<QString, DayMark> marks; ///< by day key; unmarked days have no entry
    int current = 0;              ///< goal days of the running streak
    int best = 0;                 ///< longest streak reached, today included
    int freezes = 0;              ///< freezes in stock, 0 to maxFreezes
    std::optional<QString> lastFreeze;

    /// Walks from the earliest goal day up to today. Goal days after today
    /// are ignored; today only ever extends the streak, since its goal may
    /// still be met. Throws DayKeyFormatError or DayKeyRangeError for a goal
    /// day that names no date; fromDailyStats leaves such days out.
    static StreakCalendar compute(const QStringList &goalDays, const QString &today, const ShiftDayKey &shift);

    /// The calendar of the days whose statistics row has the goal met, moving
    /// through days with the learning calendar's key arithmetic.
    static StreakCalendar fromDailyStats(const QList<db::DailyStatRow> &rows, const QString &today);

    /// (current, best) of fromDailyStats for the same arguments.
    static std::pair<int, int> streaks(const QList<db::DailyStatRow> &rows, const QString &today);

    friend bool operator==(const StreakCalendar &, const StreakCalendar &) = default;
};

} // namespace lumora
