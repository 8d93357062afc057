#include "features/progress/domain/home_stats.h"

#include "core/time/learning_calendar.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/domain/day_keys.h"
#include "features/progress/domain/streak_calendar.h"

#include <algorithm>

namespace lumora {

namespace {

// Days are counted between calendar dates rather than as elapsed 24-hour
// spans: across a clock change local midnights lie 23 or 25 hours apart,
// and a division of hours would lose or gain a day there.
std::optional<qint64> latestActiveGap(const QList<db::DailyStatRow> &rows, const QString &today) {
    std::optional<QDate> latest;
    for (const db::DailyStatRow &row : rows) {
        if (row.answered <= 0)
            continue;
        const std::optional<QDate> date = tryParseDayKey(row.dayKey);
        if (date && (!latest || *date > *latest))
            latest = date;
    }
    if (!latest)
        return std::nullopt;
    // A row dated after today (the clock was set back) means "active today",
    // never a negative absence.
    return std::max<qint64>(latest->daysTo(parseDayKey(today)), 0);
}

} // namespace

HomeStats HomeStats::compute(const Catalog &examCatalog, const ProgressLookup &progress,
                             const QList<db::DailyStatRow> &dailyStats, int dailyGoal, Instant now,
                             const LearningCalendar &calendar) {
    const QString today = calendar.dayKey(now);
    HomeStats stats;
    stats.dailyGoal = dailyGoal;

    const auto todayRow = std::find_if(dailyStats.cbegin(), dailyStats.cend(),
                                       [&today](const db::DailyStatRow &row) { return row.dayKey == today; });
    if (todayRow != dailyStats.cend()) {
        stats.answeredToday = todayRow->answered;
        stats.dailyRoundDone = todayRow->dailyRoundDone;
    }
    stats.currentStreak = StreakCalendar::streaks(dailyStats, today).first;

    for (const Question *question : examCatalog.playable()) {
        const QuestionProgress *entry = progress(question->id);
        if (!entry)
            continue;
        if (entry->isDue(now))
            ++stats.dueCount;
        const LearningStatus status = entry->status(now);
        if (status == LearningStatus::mastered)
            ++stats.masteredCount;
        else if (status == LearningStatus::wrong || status == LearningStatus::unsure)
            ++stats.weakCount;
    }

    stats.daysSinceLastActive = latestActiveGap(dailyStats, today);
    return stats;
}

} // namespace lumora
