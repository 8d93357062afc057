// Starting rounds over a catalog of 30,000 questions with a stored learning
// state for every one of them and 100,000 recorded answers: reading the
// progress, picking, the option orders and the stored round, as the round
// start does it on the database worker. Reports the median and p99 of one
// start and its ratio to the floor measured in the same run.
#include "core/util/uuid_source.h"
#include "data/db/schema.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_repository.h"
#include "features/quiz/application/session_service.h"
#include "features/quiz/domain/question_picker.h"
#include "catalog_generator.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

class FixedClock final : public Clock {
public:
    Instant now() const override { return Instant::fromUtc(2026, 5, 4, 8); }
};

std::shared_ptr<const Catalog> catalog() {
    static const std::shared_ptr<const Catalog> c = [] {
        CatalogGeneratorOptions options;
        options.questions = 30000;
        options.seed = 11;
        return Catalog::parseBytes(CatalogGenerator::generate(options)).catalog();
    }();
    return c;
}

// Every question answered once or more, spread over the boxes and due times.
void storeProgress(db::Db &db, const Catalog &catalog, Instant now) {
    db.transaction([&](db::Db &tx) {
        int i = 0;
        for (const Question &q : catalog.questions()) {
            const int box = i % 6;
            const Instant answered = now.addSecs(-qint64(i % 40) * 86400);
            db::QuestionStateRow row{q.id,
                                     box,
                                     answered.addSecs(qint64(box) * 86400),
                                     i % 5 == 0 ? u"wrong"_s : u"correct"_s,
                                     answered,
                                     1 + i % 7,
                                     i % 7,
                                     i % 11 == 0,
                                     i % 13 == 0,
                                     q.solutionHash,
                                     false,
                                     answered,
                                     i % 5 == 0 ? std::nullopt : std::optional(answered),
                                     answered};
            tx.insert(row);
            ++i;
        }
    });
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

// The stored learning state of every question and 100,000 recorded answers
// (20 rounds of 5,000), made once and shared by every benchmark below.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::Db> db;
    FixedClock clock;
    // One source for every start: the stored rounds' ids must not repeat.
    SequentialUuidSource uuids;
    sqlite3 *reader = nullptr;
    Fixture() : db(db::schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s))) {
        storeProgress(*db, *catalog(), clock.now());
        db->transaction([&](db::Db &tx) {
            const QList<const Question *> &questions = catalog()->playable();
            for (int i = 0; i < 100000; ++i) {
                const Question &q = *questions[i % questions.size()];
                const Instant at = clock.now().addSecs(-qint64(i % 40) * 86400);
                tx.rawUpdate("INSERT INTO attempts (id, session_id, question_id, mode, outcome, answered_at, "
                             "day_key, catalog_version, revision, solution_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {u"attempt-"_s + QString::number(i), u"session-"_s + QString::number(i / 5000), q.id,
                              u"training"_s, i % 5 == 0 ? u"wrong"_s : u"correct"_s, at.toIsoText(),
                              at.toIsoText().left(10), u"1"_s, q.revision, q.solutionHash},
                             {"attempts"});
            }
        });
        sqlite3_open_v2(dir.filePath(u"lumora.sqlite"_s).toUtf8().constData(), &reader, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Fixture() { sqlite3_close(reader); }
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

// The floor of a start that reads the learning state: sqlite stepping over
// every stored state and touching each column, with no conversion at all.
void bareReadOfStates(sqlite3 *handle) {
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(handle, "SELECT * FROM question_states", -1, &stmt, nullptr);
    std::size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i)
            bytes += std::size_t(sqlite3_column_bytes(stmt, i)) + std::size_t(sqlite3_column_int64(stmt, i) & 1);
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(bytes);
}

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point t0) {
    return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

// One start of `mode`, and in each iteration the same run's floor: a
// training start (which reads no learning state) plus a bare read of every
// stored state. Reports both medians and their ratio.
void startRound(benchmark::State &state, QuizMode mode, int count) {
    Fixture &f = fixture();
    SeededRandomSource random(3);
    const RewardRules rules{RewardConfig{}};
    const QList<AkteDef> akten;
    const SessionService::Dependencies deps{f.clock, catalog(), rules, akten, f.uuids, random, [] { return 10; }, {}};
    const QuizConfig config({.mode = mode, .questionCount = count});
    const QuizConfig training({.mode = QuizMode::training, .questionCount = 20});
    std::vector<double> ms, floorMs;
    for (auto _ : state) {
        auto t0 = Steady::now();
        const StartResult result = SessionService(*f.db, deps).start(config);
        ms.push_back(msSince(t0));
        if (result.picked == 0)
            state.SkipWithError("nothing picked");
        benchmark::DoNotOptimize(result);

        state.PauseTiming();
        t0 = Steady::now();
        benchmark::DoNotOptimize(SessionService(*f.db, deps).start(training));
        bareReadOfStates(f.reader);
        floorMs.push_back(msSince(t0));
        state.ResumeTiming();
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["floor_ms"] = percentile(floorMs, 0.5);
    state.counters["x_floor"] = percentile(ms, 0.5) / percentile(floorMs, 0.5);
}

void startTrainingRound(benchmark::State &state) { startRound(state, QuizMode::training, 20); }
void startDailyRound(benchmark::State &state) { startRound(state, QuizMode::daily, 5); }
void startReviewRound(benchmark::State &state) { startRound(state, QuizMode::review, 20); }
void startMistakesRound(benchmark::State &state) { startRound(state, QuizMode::mistakes, 20); }
BENCHMARK(startTrainingRound)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(startDailyRound)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(startReviewRound)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(startMistakesRound)->Unit(benchmark::kMillisecond)->Iterations(30);

// The parts of a start, to see where its time goes.
void loadProgress(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressRepository::loadAll(*f.db));
}
BENCHMARK(loadProgress)->Unit(benchmark::kMillisecond);

// The read a round start makes: the states of the catalog's playable questions.
void loadProgressForPicking(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressRepository::loadForPicking(*f.db, *catalog()));
}
BENCHMARK(loadProgressForPicking)->Unit(benchmark::kMillisecond);

// The same states by question id.
void loadProgressForPickingById(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressRepository::loadForPicking(*f.db));
}
BENCHMARK(loadProgressForPickingById)->Unit(benchmark::kMillisecond);

void bareRead(benchmark::State &state) {
    Fixture &f = fixture();
    for (auto _ : state)
        bareReadOfStates(f.reader);
}
BENCHMARK(bareRead)->Unit(benchmark::kMillisecond);

void pickOnly(benchmark::State &state) {
    Fixture &f = fixture();
    const FixedClock &clock = f.clock;
    const ProgressByQuestion progress = ProgressRepository::loadForPicking(*f.db, *catalog());
    SeededRandomSource random(3);
    const QuizConfig config({.mode = QuizMode::training, .questionCount = 20});
    for (auto _ : state) {
        const QuestionPicker picker(catalog(), progress, clock.now(), &random);
        benchmark::DoNotOptimize(picker.pick(config));
    }
}
BENCHMARK(pickOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
