/*
 * Builds one database watch per progress read: each names the single table it depends on and runs
 * the matching static ProgressRepository read on the connection the watch hands it.
 */
#include "features/progress/data/progress_watches.h"

#include "features/progress/data/progress_repository.h"

namespace lumora {

std::unique_ptr<db::Watch<ProgressMap>> ProgressWatches::watchAll() const {
    return _database.watch<ProgressMap>({std::string(db::QuestionStates::name)},
                                        [](db::Db &db) { return ProgressRepository::loadAll(db); });
}

std::unique_ptr<db::Watch<std::optional<QString>>> ProgressWatches::watchNote(const QString &questionId) const {
    // The question id is captured by value, so every rerun reads the same question's note even
    // after the caller's string is gone.
    return _database.watch<std::optional<QString>>(
        {std::string(db::Notes::name)}, [questionId](db::Db &db) { return ProgressRepository::note(db, questionId); });
}

std::unique_ptr<db::Watch<std::vector<db::DailyStatRow>>> ProgressWatches::watchDailyStats() const {
    return _database.watch<std::vector<db::DailyStatRow>>(
        {std::string(db::DailyStats::name)}, [](db::Db &db) { return ProgressRepository::dailyStats(db); });
}

std::unique_ptr<db::Watch<qint64>> ProgressWatches::watchTotalXp() const {
    return _database.watch<qint64>({std::string(db::XpEvents::name)},
                                   [](db::Db &db) { return ProgressRepository::totalXp(db); });
}

std::unique_ptr<db::Watch<std::vector<db::AttemptRow>>> ProgressWatches::watchAttempts() const {
    // Reruns only on writes to the attempts table; the read sorts by parsed answer time, so the
    // list comes oldest first.
    return _database.watch<std::vector<db::AttemptRow>>(
        {std::string(db::Attempts::name)}, [](db::Db &db) { return ProgressRepository::attempts(db); });
}

} // namespace lumora
