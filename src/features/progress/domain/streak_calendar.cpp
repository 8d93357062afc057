/*
 * Replays the goal days in calendar order to find the running and best streak, the freezes earned
 * and spent, and a mark for each day. fromDailyStats turns daily rows into goal days, and streaks
 * keeps only the two counts.
 */
#include "features/progress/domain/streak_calendar.h"

#include "core/time/learning_calendar.h"
#include "features/progress/domain/day_keys.h"

#include <QSet>

#include <algorithm>

namespace lumora {

namespace {

constexpr int monday = 1;
// The fifth goal day of a week, with weeks starting Monday, earns a freeze, up to maxFreezes in
// stock.
constexpr int goalDaysPerFreeze = 5;

} // namespace

StreakCalendar StreakCalendar::compute(const QStringList &goalDays, const QString &today, const ShiftDayKey &shift) {
    QSet<QString> goals;
    // Future days drop out here, and the set merges duplicate days.
    for (const QString &day : goalDays) {
        if (day <= today)
            goals.insert(day);
    }
    if (goals.isEmpty())
        return {};

    StreakCalendar result;
    int weekCount = 0;
    // Keys are ordered as strings here and in the loop.
    QString day = *std::min_element(goals.cbegin(), goals.cend());
    while (day < today) {
        if (weekdayOfDayKey(day) == monday)
            weekCount = 0;
        if (goals.contains(day)) {
            result.marks.insert(day, DayMark::goal);
            ++result.current;
            ++weekCount;
            if (weekCount == goalDaysPerFreeze && result.freezes < maxFreezes)
                ++result.freezes;
        } else if (result.current > 0 && result.freezes > 0) {
            result.marks.insert(day, DayMark::frist);
            --result.freezes;
            result.lastFreeze = day;
        } else if (result.current > 0) {
            result.marks.insert(day, DayMark::missed);
            result.current = 0;
        }
        result.best = std::max(result.best, result.current);

        QString next = shift(day, 1);
        // A shift that does not move forward would never reach today.
        if (next <= day)
            break;
        day = std::move(next);
    }

    if (goals.contains(today)) {
        result.marks.insert(today, DayMark::goal);
        ++result.current;
        result.best = std::max(result.best, result.current);
        // The loop never resets weekCount for today, so a Monday today earns no freeze.
        if (weekdayOfDayKey(today) != monday && weekCount == goalDaysPerFreeze - 1 && result.freezes < maxFreezes)
            ++result.freezes;
    }
    return result;
}

StreakCalendar StreakCalendar::fromDailyStats(const QList<db::DailyStatRow> &rows, const QString &today) {
    QStringList goalDays;
    for (const db::DailyStatRow &row : rows) {
        if (!row.goalMet)
            continue;
        // A key that names no date would stop the whole walk; it is left out,
        // and a rolled-over key is read as the day it names.
        if (const std::optional<QDate> date = tryParseDayKey(row.dayKey))
            goalDays.append(dayKeyOf(*date));
    }
    return compute(goalDays, today, [](QStringView key, int days) { return LearningCalendar::shiftDayKey(key, days); });
}

std::pair<int, int> StreakCalendar::streaks(const QList<db::DailyStatRow> &rows, const QString &today) {
    const StreakCalendar calendar = fromDailyStats(rows, today);
    return {calendar.current, calendar.best};
}

} // namespace lumora
