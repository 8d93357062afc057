/*
 * Reads every row of the attempts table as AnswerFacts, and wraps that read in a database watch
 * that reruns it after writes to that table, handing out each result as a shared immutable vector.
 */
#include "features/progress/data/answer_facts.h"

#include "data/db/tables/learning_state_tables.h"

namespace lumora {

std::vector<AnswerFact> readAnswerFacts(db::Db &db) {
    const auto rows = db.rawSelect("SELECT question_id, outcome, first_attempt, duration_ms FROM attempts");
    std::vector<AnswerFact> facts;
    facts.reserve(rows.size());
    for (const db::SqlRow &row : rows) {
        // Any nonzero first_attempt counts as true; duration_ms may be absent.
        facts.push_back({row.text("question_id"), parseOutcome(row.text("outcome")), row.integer("first_attempt") != 0,
                         row.optionalInteger("duration_ms")});
    }
    return facts;
}

std::unique_ptr<db::Watch<AnswerFacts>> watchAnswerFacts(db::AppDatabase &database) {
    return database.watch<AnswerFacts>({std::string(db::Attempts::name)}, [](db::Db &db) {
        return std::make_shared<const std::vector<AnswerFact>>(readAnswerFacts(db));
    });
}

} // namespace lumora
