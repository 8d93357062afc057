#pragma once

#include "data/db/app_database.h"
#include "features/progress/domain/answer_fact.h"

#include <memory>
#include <vector>

namespace lumora {

/// Every stored answer as the statistics read it; the rows' other columns
/// (responses, ids, revisions) are left in the database.
std::vector<AnswerFact> readAnswerFacts(db::Db &db);

using AnswerFacts = std::shared_ptr<const std::vector<AnswerFact>>;

/// The answers, again after every write to the attempts table. Shared, so
/// that a computation on another thread reads them without a copy.
std::unique_ptr<db::Watch<AnswerFacts>> watchAnswerFacts(db::AppDatabase &database);

} // namespace lumora
