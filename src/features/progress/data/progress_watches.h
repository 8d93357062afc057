#pragma once

#include "data/db/app_database.h"
#include "data/db/tables/learning_state_tables.h"
#include "data/db/tables/progress_tables.h"
#include "features/progress/data/progress_map.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lumora {

/// The watched reads of the learning progress for the screens: each delivers
/// at once and again after every commit that wrote the table it reads.
class ProgressWatches {
public:
    explicit ProgressWatches(db::AppDatabase &database) : _database(database) {}

    std::unique_ptr<db::Watch<ProgressMap>> watchAll() const;
    /// The note's body, or none while the question has no note.
    std::unique_ptr<db::Watch<std::optional<QString>>> watchNote(const QString &questionId) const;
    std::unique_ptr<db::Watch<std::vector<db::DailyStatRow>>> watchDailyStats() const;
    std::unique_ptr<db::Watch<qint64>> watchTotalXp() const;
    std::unique_ptr<db::Watch<std::vector<db::AttemptRow>>> watchAttempts() const;

private:
    db::AppDatabase &_database;
};

} // namespace lumora
