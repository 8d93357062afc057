/*
 * Measures how long it takes to build a QuestionPicker and pick one round of 20 questions in four
 * quiz modes, over synthetic catalogs of 5,000 and 30,000 questions. Each catalog is generated
 * once per size and cached. Every question gets a progress entry before the timed loop. Each
 * iteration then builds a fresh picker that shares one seeded random source and picks once.
 */
#include "catalog_generator.h"

#include "features/catalog/domain/catalog.h"
#include "features/quiz/domain/question_picker.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

const Instant now = Instant::fromUtc(2026, 5, 4, 8);

// Keyed by question count, so the 30,000-question catalog is built once and reused by all four
// modes. A failed parse leaves the entry null, so the next call tries again.
std::shared_ptr<const Catalog> loadedCatalog(int questions) {
    static std::map<int, std::shared_ptr<const Catalog>> cache;
    auto &c = cache[questions];
    if (!c)
        c = Catalog::parseBytes(CatalogGenerator::generate({.questions = questions, .seed = 42})).catalog();
    return c;
}

// One progress entry per question, spread over every box, outcome and due
// time, so the due and status tests see realistic data.
QHash<QString, QuestionProgress> progressFor(const Catalog &catalog) {
    QHash<QString, QuestionProgress> progress;
    progress.reserve(catalog.questions().size());
    int i = 0;
    for (const Question &q : catalog.questions()) {
        QuestionProgress p;
        // attempts cycles through 0–6. A question with none keeps box 0 and gets no outcome,
        // answer time or due time. For example, i = 10 gives attempts 3, box 1, correctCount 1, a
        // last answer 970 s ago and a due time five days ahead.
        p.attempts = i % 7;
        p.box = p.attempts == 0 ? 0 : 1 + i % 5;
        p.correctCount = p.attempts / 2;
        if (p.attempts > 0) {
            p.lastOutcome = Outcome(i % 5);
            p.lastAnsweredAt = now.addSecs(-qint64(i) * 97);
            p.dueAt = now.addSecs(qint64(i % 11 - 5) * 86400);
        }
        p.unsure = i % 13 == 0;
        // Every 101st question is marked solutionChanged and every 13th unsure.
        p.solutionChanged = i % 101 == 0;
        progress.insert(q.id, p);
        ++i;
    }
    return progress;
}

template <QuizMode mode>
void BM_PickRound(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    // A null catalog ends the benchmark with an error instead of being dereferenced.
    if (!catalog) {
        state.SkipWithError("synthetic catalog did not load");
        return;
    }
    const QHash<QString, QuestionProgress> progress = progressFor(*catalog);
    const QuizConfig config({.mode = mode, .questionCount = 20});
    // One random source for the whole run, so each iteration continues its sequence rather than
    // repeating the same draws.
    SeededRandomSource random(1);
    for (auto _ : state) {
        // The session service builds one picker per round start, so its construction counts.
        const QuestionPicker picker(catalog, progress, now, &random);
        PickResult result = picker.pick(config);
        // An empty pick marks the run as errored, but the loop keeps going.
        if (result.ids.isEmpty())
            state.SkipWithError("nothing picked");
        benchmark::DoNotOptimize(result);
    }
    state.counters["playable"] = double(catalog->playable().size());
}

// Training runs at both sizes; the other modes run only at 30,000.
BENCHMARK_TEMPLATE(BM_PickRound, QuizMode::training)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PickRound, QuizMode::review)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PickRound, QuizMode::mistakes)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PickRound, QuizMode::daily)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
