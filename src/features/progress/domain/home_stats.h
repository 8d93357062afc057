#pragma once

#include "core/time/instant.h"
#include "data/db/tables/progress_tables.h"
#include "features/progress/domain/progress_lookup.h"

#include <QList>

#include <optional>

namespace lumora {

class Catalog;
class LearningCalendar;

/// The dashboard figures of the current learning day. Every screen that
/// shows them reads this one value instead of counting again.
struct HomeStats {
    qint64 dueCount = 0;
    qint64 masteredCount = 0;
    qint64 answeredToday = 0;
    int dailyGoal = 0;
    int currentStreak = 0;
    bool dailyRoundDone = false;
    /// Calendar days since the latest day with an answer; 0 when that is
    /// today, none when there is no such day.
    std::optional<qint64> daysSinceLastActive;
    qint64 weakCount = 0;

    /// Counts the exam catalog's playable questions that have progress; the
    /// daily rows of every subject give today's figures, the streak and the
    /// last active day.
    static HomeStats compute(const Catalog &examCatalog, const ProgressLookup &progress,
                             const QList<db::DailyStatRow> &dailyStats, int dailyGoal, Instant now,
                             const LearningCalendar &calendar);

    friend bool operator==(const HomeStats &, const HomeStats &) = default;
};

} // namespace lumora
