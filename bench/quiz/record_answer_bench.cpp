// Recording one answer: the learning engine's whole transaction on a WAL
// database file, against a bare sqlite3 transaction running the same reads and
// writes with statements prepared once. Each iteration answers a new question.
// engineAgainstBare interleaves both and reports median, p99 and their ratio.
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

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

// A learner's pace: an answer every few minutes, so a learning day holds a few
// hundred claims, not the whole run's.
class TickingClock final : public Clock {
public:
    // Each call moves the stored time 150 s forward and returns the new value, so the first answer
    // is stamped 08:02:30 UTC. mutable lets the const override change it.
    Instant now() const override { return _now = _now.addSecs(150); }

private:
    mutable Instant _now = Instant::fromUtc(2026, 5, 4, 8);
};

// Built once on first use: 5,000 questions with seed 7.
std::shared_ptr<const Catalog> catalog() {
    static const std::shared_ptr<const Catalog> c = [] {
        CatalogGeneratorOptions options;
        options.questions = 5000;
        options.seed = 7;
        return Catalog::parseBytes(CatalogGenerator::generate(options)).catalog();
    }();
    return c;
}

// Keeps only playable single-choice questions that have correct answer ids, so recordOne can
// always build a correct response. The pointers point into the static catalog, so they stay valid.
std::vector<const Question *> choiceQuestions() {
    std::vector<const Question *> out;
    for (const Question &q : catalog()->questions())
        if (q.playable && q.type == QuestionType::singleChoice && q.correctAnswerIds)
            out.push_back(&q);
    return out;
}

/// The learning engine on its own WAL file, answering a new question each call.
class EngineRig {
public:
    // Members are initialized in declaration order: _dir first so the file path exists, then _db,
    // and _clock and _uuids before _ledger and _engine receive them.
    EngineRig()
        : _db(db::schema::openAndMigrate(_dir.filePath(u"lumora.sqlite"_s))), _ledger(*_db, _clock, _uuids),
          _rules(rewards()), _engine(*_db, _clock, _ledger, _rules, [] { return 20; }, _uuids),
          _questions(choiceQuestions()) {}

    void recordOne() {
        // _i cycles through the choice questions, and the session id is taken from _i after the
        // increment. With 1,000 choice questions, for example, call 1,000 answers question 999
        // under "round-1", and call 1,001 begins the second pass.
        const Question &q = *_questions[_i++ % _questions.size()];
        ChoiceResponse choice;
        // Selecting every correct id makes Grader mark the response correct.
        for (const QString &id : *q.correctAnswerIds)
            choice.ids.insert(id);
        AttemptInput input;
        input.sessionId = u"round-"_s + QString::number(_i / _questions.size());
        input.question = &q;
        input.response = QuestionResponse(choice);
        input.grade = Grader::grade(q, input.response);
        input.catalogVersion = u"bench"_s;
        input.durationMs = 8000;
        benchmark::DoNotOptimize(_engine.record(input));
    }

private:
    // firstCorrect 3 matches the amount 3 that the bare claim insert writes.
    static RewardConfig rewards() {
        RewardConfig r;
        r.firstCorrect = 3;
        r.firstCorrectDailyCap = 1'000'000; // every answer books its claim, as in the bare variant
        return r;
    }

    QTemporaryDir _dir;
    std::unique_ptr<db::Db> _db;
    TickingClock _clock;
    SequentialUuidSource _uuids;
    LedgerRepository _ledger;
    RewardRules _rules;
    LearningEngine _engine;
    std::vector<const Question *> _questions;
    std::size_t _i = 0;
};

void engineRecord(benchmark::State &state) {
    EngineRig rig;
    for (auto _ : state)
        rig.recordOne();
}
BENCHMARK(engineRecord)->Unit(benchmark::kMicrosecond);

// The same shape of work by hand: read the attempt, the state, the claim and
// the day; write the attempt, the state, the claim, the XP and the day.
class BareRig {
public:
    // Migrates through the typed layer, then releases that connection, opens a raw handle in WAL
    // mode and prepares all twelve statements once.
    BareRig() {
        const QString path = _dir.filePath(u"lumora.sqlite"_s);
        db::schema::openAndMigrate(path).reset();
        sqlite3_open(path.toUtf8().constData(), &_h);
        sqlite3_exec(_h, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        _begin = prep("BEGIN");
        _commit = prep("COMMIT");
        _findAttempt = prep("SELECT id FROM attempts WHERE session_id = ? AND question_id = ?");
        _findState = prep("SELECT * FROM question_states WHERE question_id = ?");
        _findClaim = prep("SELECT event_id FROM coin_ledger WHERE reward_key = ?");
        _findDay = prep("SELECT * FROM daily_stats WHERE day_key = ?");
        // The fifth read counts non-rejected 'first' claims whose created_at falls in a range.
        // recordOne binds that range to one fixed day as text.
        _countToday = prep("SELECT COUNT(event_id) FROM coin_ledger WHERE kind = 'first' AND status <> "
                           "'rejected' AND created_at >= ? AND created_at < ?");
        _addAttempt = prep("INSERT INTO attempts (id, session_id, question_id, mode, outcome, response_json, "
                           "duration_ms, answered_at, day_key, catalog_version, revision, solution_hash, "
                           "first_attempt) VALUES (?, ?, ?, 'training', 'correct', ?, 8000, ?, '2026-05-04', "
                           "'bench', '1', 'h', 1)");
        // On a conflict only box and updated_at change. excluded.updated_at is the value the
        // insert carried in placeholder 6.
        _putState = prep("INSERT INTO question_states (question_id, box, due_at, last_outcome, "
                         "last_answered_at, attempts, correct_count, solution_hash, first_answered_at, "
                         "first_correct_at, updated_at) VALUES (?, 1, ?, 'correct', ?, 1, 1, 'h', ?, ?, ?) "
                         "ON CONFLICT (question_id) DO UPDATE SET box = 1, updated_at = excluded.updated_at");
        _addClaim = prep("INSERT INTO coin_ledger (event_id, reward_key, kind, amount, status, reason, "
                         "created_at) VALUES (?, ?, 'first', 3, 'pending', 'Erste richtige Antwort', ?)");
        _addXp = prep("INSERT INTO xp_events (id, amount, reason, ref_key, created_at) VALUES (?, 10, ?, ?, ?)");
        // The first answer inserts the day with answered 1 and xp 10. Each later answer adds 1
        // answered, 1 correct and 10 XP to the same row.
        _putDay = prep("INSERT INTO daily_stats (day_key, answered, correct, first_attempts, first_correct, xp, "
                       "active_ms) VALUES ('2026-05-04', 1, 1, 1, 1, 10, 8000) ON CONFLICT (day_key) DO UPDATE "
                       "SET answered = answered + 1, correct = correct + 1, xp = xp + 10");
    }
    ~BareRig() {
        for (auto *s : {_begin, _commit, _findAttempt, _findState, _findClaim, _findDay, _countToday, _addAttempt,
                        _putState, _addClaim, _addXp, _putDay})
            sqlite3_finalize(s);
        sqlite3_close(_h);
    }
    // A copy would finalize the statements and close the handle a second time, so copying is
    // deleted.
    BareRig(const BareRig &) = delete;
    BareRig &operator=(const BareRig &) = delete;

    void recordOne() {
        // _n makes every question, attempt, event and XP id unique, so no insert hits a conflict
        // and each call answers a new question.
        const std::string id = std::to_string(_n++);
        const std::string q = "q" + id;
        const std::string now = _clock.now().toIsoText().toStdString();
        run(_begin);
        // Comma expressions run left to right, so both binds happen before the statement is
        // stepped.
        text(_findAttempt, 1, "round"), text(_findAttempt, 2, q), run(_findAttempt);
        text(_findState, 1, q), run(_findState);
        text(_findClaim, 1, "first:" + q), run(_findClaim);
        text(_findDay, 1, "2026-05-04"), run(_findDay);
        text(_countToday, 1, "2026-05-03T22:00:00.000Z"), text(_countToday, 2, "2026-05-04T22:00:00.000Z");
        run(_countToday);
        text(_addAttempt, 1, "a" + id), text(_addAttempt, 2, "round"), text(_addAttempt, 3, q);
        text(_addAttempt, 4, "{\"kind\":\"choice\",\"ids\":[\"a\"]}"), text(_addAttempt, 5, now), run(_addAttempt);
        // Placeholder 1 takes the question id. Placeholders 2–6 (due_at, last_answered_at,
        // first_answered_at, first_correct_at, updated_at) all take the same timestamp.
        for (int i = 1; i <= 6; ++i)
            text(_putState, i, i == 1 ? q : now);
        run(_putState);
        text(_addClaim, 1, "e" + id), text(_addClaim, 2, "first:" + q), text(_addClaim, 3, now), run(_addClaim);
        text(_addXp, 1, "x" + id), text(_addXp, 2, "Antwort " + q), text(_addXp, 3, "attempt:a" + id);
        text(_addXp, 4, now), run(_addXp);
        // The day upsert binds nothing, because all its values are written into the SQL.
        run(_putDay);
        run(_commit);
    }

private:
    sqlite3_stmt *prep(const char *sql) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(_h, sql, -1, &s, nullptr);
        return s;
    }
    // Steps until no row is left, so each SELECT is read to its end, while a write stops after one
    // step. Then it resets and clears bindings for reuse.
    static void run(sqlite3_stmt *s) {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    static void text(sqlite3_stmt *s, int i, const std::string &v) {
        sqlite3_bind_text(s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
    }

    QTemporaryDir _dir;
    sqlite3 *_h = nullptr;
    // These stay unset until the constructor assigns them, and the destructor finalizes all
    // twelve.
    sqlite3_stmt *_begin, *_commit, *_findAttempt, *_findState, *_findClaim, *_findDay, *_countToday, *_addAttempt,
        *_putState, *_addClaim, *_addXp, *_putDay;
    // A clock of its own, read once per recordOne, so each bare answer is stamped 150 s after the
    // previous one.
    TickingClock _clock;
    qint64 _n = 0;
};

void bareRecord(benchmark::State &state) {
    BareRig rig;
    for (auto _ : state)
        rig.recordOne();
}
BENCHMARK(bareRecord)->Unit(benchmark::kMicrosecond);

// Nearest-rank percentile on a sorted copy: the index is ceil(p·n) − 1, clamped to the last
// element. For 3,000 samples, p = 0.5 gives index 1499 and p = 0.99 gives index 2969.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

// Both variants in one run, answer by answer in turn, so that the disk and
// the cache treat them alike: each answer's time, and the ratio of the medians.
void engineAgainstBare(benchmark::State &state) {
    // Each rig has its own temporary directory, and both are built before the loop, so setup is
    // not timed.
    EngineRig engine;
    BareRig bare;
    std::vector<double> engineUs;
    std::vector<double> bareUs;
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    // steady_clock times each record separately. The library's own timer still measures the pair
    // together.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.recordOne();
        const auto t1 = Clock::now();
        bare.recordOne();
        const auto t2 = Clock::now();
        engineUs.push_back(micros(t1 - t0));
        bareUs.push_back(micros(t2 - t1));
    }
    const double engineMedian = percentile(engineUs, 0.5);
    const double bareMedian = percentile(bareUs, 0.5);
    state.counters["engine_median_us"] = engineMedian;
    state.counters["engine_p99_us"] = percentile(engineUs, 0.99);
    state.counters["bare_median_us"] = bareMedian;
    state.counters["bare_p99_us"] = percentile(bareUs, 0.99);
    // The ratio of the medians: for example, 300 µs for the engine against 100 µs bare gives 3.0.
    // The p99 ratio is computed the same way from separate sorts.
    state.counters["ratio_median"] = engineMedian / bareMedian;
    state.counters["ratio_p99"] = percentile(engineUs, 0.99) / percentile(bareUs, 0.99);
}
// Fixed at 3,000 iterations, so each variant's percentiles always rest on 3,000 samples.
BENCHMARK(engineAgainstBare)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
