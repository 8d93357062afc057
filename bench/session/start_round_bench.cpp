// Starting a training round of 20 over a catalog of 30,000 questions with a
// stored learning state for every one of them: reading the progress, picking,
// the option orders and the stored round, as the round start does it on the
// database worker. Reports the median and p99 of one start.
#include "core/util/uuid_source.h"
#include "data/db/schema.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/catalog/domain/catalog.h"
#include "features/progress/data/progress_repository.h"
#include "features/quiz/application/session_service.h"
#include "features/quiz/domain/question_picker.h"
#include "catalog_generator.h"

#include <QTemporaryDir>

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

void startTrainingRound(benchmark::State &state) {
    QTemporaryDir dir;
    auto db = db::schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s));
    FixedClock clock;
    const auto questions = catalog();
    storeProgress(*db, *questions, clock.now());
    SequentialUuidSource uuids;
    SeededRandomSource random(3);
    const RewardRules rules{RewardConfig{}};
    const QList<AkteDef> akten;
    const SessionService::Dependencies deps{clock, questions, rules, akten, uuids, random, [] { return 10; }, {}};
    const QuizConfig config({.mode = QuizMode::training, .questionCount = 20});

    std::vector<double> ms;
    using Steady = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Steady::now();
        const StartResult result = SessionService(*db, deps).start(config);
        ms.push_back(std::chrono::duration<double, std::milli>(Steady::now() - t0).count());
        if (result.picked != 20)
            state.SkipWithError("fewer than 20 questions picked");
        benchmark::DoNotOptimize(result);
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p99_ms"] = percentile(ms, 0.99);
}
BENCHMARK(startTrainingRound)->Unit(benchmark::kMillisecond)->Iterations(100);

// A daily round reads every question's learning state to find the due ones.
void startDailyRound(benchmark::State &state) {
    QTemporaryDir dir;
    auto db = db::schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s));
    FixedClock clock;
    const auto questions = catalog();
    storeProgress(*db, *questions, clock.now());
    SequentialUuidSource uuids;
    SeededRandomSource random(3);
    const RewardRules rules{RewardConfig{}};
    const QList<AkteDef> akten;
    const SessionService::Dependencies deps{clock, questions, rules, akten, uuids, random, [] { return 10; }, {}};
    const QuizConfig config({.mode = QuizMode::daily, .questionCount = 5});
    for (auto _ : state)
        benchmark::DoNotOptimize(SessionService(*db, deps).start(config));
}
BENCHMARK(startDailyRound)->Unit(benchmark::kMillisecond)->Iterations(20);

// The parts of a start, to see where its time goes.
void loadProgress(benchmark::State &state) {
    QTemporaryDir dir;
    auto db = db::schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s));
    FixedClock clock;
    storeProgress(*db, *catalog(), clock.now());
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgressRepository::loadAll(*db));
}
BENCHMARK(loadProgress)->Unit(benchmark::kMillisecond);

void pickOnly(benchmark::State &state) {
    QTemporaryDir dir;
    auto db = db::schema::openAndMigrate(dir.filePath(u"lumora.sqlite"_s));
    FixedClock clock;
    storeProgress(*db, *catalog(), clock.now());
    QHash<QString, QuestionProgress> progress;
    for (const auto &[id, p] : ProgressRepository::loadAll(*db))
        progress.insert(id, p);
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
