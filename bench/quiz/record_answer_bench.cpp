// Recording one answer: the learning engine's whole transaction on a WAL
// database file, against a bare sqlite3 transaction running the same reads and
// writes with statements prepared once. Each iteration answers a new question.
#include "core/util/uuid_source.h"
#include "data/db/schema.h"
#include "features/catalog/domain/catalog.h"
#include "features/economy/data/ledger_repository.h"
#include "features/quiz/data/learning_engine.h"
#include "features/quiz/domain/grader.h"
#include "catalog_generator.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// A learner's pace: an answer every few minutes, so a learning day holds a few
// hundred claims, not the whole run's.
class TickingClock final : public Clock {
public:
    Instant now() const override { return _now = _now.addSecs(150); }

private:
    mutable Instant _now = Instant::fromUtc(2026, 5, 4, 8);
};

std::shared_ptr<const Catalog> catalog() {
    static const std::shared_ptr<const Catalog> c = [] {
        CatalogGeneratorOptions options;
        options.questions = 5000;
        options.seed = 7;
        return Catalog::parseBytes(CatalogGenerator::generate(options)).catalog();
    }();
    return c;
}

std::vector<const Question *> choiceQuestions() {
    std::vector<const Question *> out;
    for (const Question &q : catalog()->questions())
        if (q.playable && q.type == QuestionType::singleChoice && q.correctAnswerIds)
            out.push_back(&q);
    return out;
}

void engineRecord(benchmark::State &state) {
    QTemporaryDir dir;
    auto db = db::schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s));
    TickingClock clock;
    SequentialUuidSource uuids;
    LedgerRepository ledger(*db, clock, uuids);
    RewardConfig rewards;
    rewards.firstCorrect = 3;
    rewards.firstCorrectDailyCap = 1'000'000; // every answer books its claim, as in the bare variant
    const RewardRules rules(rewards);
    LearningEngine engine(*db, clock, ledger, rules, [] { return 20; }, uuids);
    const auto questions = choiceQuestions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Question &q = *questions[i++ % questions.size()];
        ChoiceResponse choice;
        for (const QString &id : *q.correctAnswerIds)
            choice.ids.insert(id);
        AttemptInput input;
        input.sessionId = u"round-"_s + QString::number(i / questions.size());
        input.question = &q;
        input.response = QuestionResponse(choice);
        input.grade = Grader::grade(q, input.response);
        input.catalogVersion = u"bench"_s;
        input.durationMs = 8000;
        benchmark::DoNotOptimize(engine.record(input));
    }
}
BENCHMARK(engineRecord)->Unit(benchmark::kMicrosecond);

// The same shape of work by hand: read the attempt, the state, the claim and
// the day; write the attempt, the state, the claim, the XP and the day.
void bareRecord(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"lumora.sqlite"_s);
    db::schema::openAndMigrate(path).reset();
    sqlite3 *h = nullptr;
    sqlite3_open(path.toUtf8().constData(), &h);
    sqlite3_exec(h, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    auto prep = [&](const char *sql) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
        return s;
    };
    sqlite3_stmt *begin = prep("BEGIN"), *commit = prep("COMMIT");
    sqlite3_stmt *findAttempt = prep("SELECT id FROM attempts WHERE session_id = ? AND question_id = ?");
    sqlite3_stmt *findState = prep("SELECT * FROM question_states WHERE question_id = ?");
    sqlite3_stmt *findClaim = prep("SELECT event_id FROM coin_ledger WHERE reward_key = ?");
    sqlite3_stmt *findDay = prep("SELECT * FROM daily_stats WHERE day_key = ?");
    sqlite3_stmt *countToday = prep("SELECT COUNT(event_id) FROM coin_ledger WHERE kind = 'first' AND status <> "
                                    "'rejected' AND created_at >= ? AND created_at < ?");
    sqlite3_stmt *addAttempt = prep("INSERT INTO attempts (id, session_id, question_id, mode, outcome, response_json, "
                                    "duration_ms, answered_at, day_key, catalog_version, revision, solution_hash, "
                                    "first_attempt) VALUES (?, ?, ?, 'training', 'correct', ?, 8000, ?, '2026-05-04', "
                                    "'bench', '1', 'h', 1)");
    sqlite3_stmt *putState = prep("INSERT INTO question_states (question_id, box, due_at, last_outcome, "
                                  "last_answered_at, attempts, correct_count, solution_hash, first_answered_at, "
                                  "first_correct_at, updated_at) VALUES (?, 1, ?, 'correct', ?, 1, 1, 'h', ?, ?, ?) "
                                  "ON CONFLICT (question_id) DO UPDATE SET box = 1, updated_at = excluded.updated_at");
    sqlite3_stmt *addClaim = prep("INSERT INTO coin_ledger (event_id, reward_key, kind, amount, status, reason, "
                                  "created_at) VALUES (?, ?, 'first', 3, 'pending', 'Erste richtige Antwort', ?)");
    sqlite3_stmt *addXp = prep("INSERT INTO xp_events (id, amount, reason, ref_key, created_at) VALUES (?, 10, ?, ?, ?)");
    sqlite3_stmt *putDay = prep("INSERT INTO daily_stats (day_key, answered, correct, first_attempts, first_correct, xp, "
                                "active_ms) VALUES ('2026-05-04', 1, 1, 1, 1, 10, 8000) ON CONFLICT (day_key) DO UPDATE "
                                "SET answered = answered + 1, correct = correct + 1, xp = xp + 10");
    auto run = [](sqlite3_stmt *s) {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    };
    auto text = [](sqlite3_stmt *s, int i, const std::string &v) {
        sqlite3_bind_text(s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
    };
    TickingClock clock;
    qint64 n = 0;
    for (auto _ : state) {
        const std::string id = std::to_string(n++);
        const std::string q = "q" + id;
        const std::string now = clock.now().toIsoText().toStdString();
        run(begin);
        text(findAttempt, 1, "round"), text(findAttempt, 2, q), run(findAttempt);
        text(findState, 1, q), run(findState);
        text(findClaim, 1, "first:" + q), run(findClaim);
        text(findDay, 1, "2026-05-04"), run(findDay);
        text(countToday, 1, "2026-05-03T22:00:00.000Z"), text(countToday, 2, "2026-05-04T22:00:00.000Z"), run(countToday);
        text(addAttempt, 1, "a" + id), text(addAttempt, 2, "round"), text(addAttempt, 3, q);
        text(addAttempt, 4, "{\"kind\":\"choice\",\"ids\":[\"a\"]}"), text(addAttempt, 5, now), run(addAttempt);
        for (int i = 1; i <= 6; ++i)
            text(putState, i, i == 1 ? q : now);
        run(putState);
        text(addClaim, 1, "e" + id), text(addClaim, 2, "first:" + q), text(addClaim, 3, now), run(addClaim);
        text(addXp, 1, "x" + id), text(addXp, 2, "Antwort " + q), text(addXp, 3, "attempt:a" + id);
        text(addXp, 4, now), run(addXp);
        run(putDay);
        run(commit);
    }
    for (auto *s : {begin, commit, findAttempt, findState, findClaim, findDay, countToday, addAttempt, putState, addClaim, addXp, putDay})
        sqlite3_finalize(s);
    sqlite3_close(h);
}
BENCHMARK(bareRecord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
