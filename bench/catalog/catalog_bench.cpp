#include "catalog_generator.h"

#include "features/catalog/application/catalog_query.h"
#include "features/catalog/domain/catalog.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

const QByteArray &catalogBytes(int questions) {
    static std::map<int, QByteArray> cache;
    auto it = cache.find(questions);
    if (it == cache.end())
        it = cache.emplace(questions, CatalogGenerator::generate({.questions = questions, .seed = 42})).first;
    return it->second;
}

// The floor: nlohmann's own DOM parse of the same bytes.
void BM_BareJsonParse(benchmark::State &state) {
    const QByteArray &bytes = catalogBytes(int(state.range(0)));
    for (auto _ : state) {
        auto root = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Strict UTF-8 check, JSON parse, model build and every search text.
void BM_CatalogParseBytes(benchmark::State &state) {
    const QByteArray &bytes = catalogBytes(int(state.range(0)));
    for (auto _ : state) {
        CatalogResult result = Catalog::parseBytes(bytes);
        if (!result.ok())
            state.SkipWithError(result.error().message.toStdString().c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

std::shared_ptr<const Catalog> loadedCatalog(int questions) {
    static std::map<int, std::shared_ptr<const Catalog>> cache;
    auto &c = cache[questions];
    if (!c)
        c = Catalog::parseBytes(catalogBytes(questions)).catalog();
    return c;
}

// One full recompute of the browser's hits for a search of one word.
void BM_QueryOneToken(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    const CatalogQuery query = CatalogQuery().copyWith({.text = u"Übergabe"_s});
    const ProgressMap progress;
    const Instant now = Instant::fromUtc(2025, 6, 1, 12, 0);
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<CatalogHit> result = computeCatalogHits(*catalog, query, progress, now);
        hits = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = double(hits);
}

// A word that most questions contain: the worst case for one token.
void BM_QueryFrequentToken(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    const CatalogQuery query = CatalogQuery().copyWith({.text = u"gericht"_s});
    const Instant now = Instant::fromUtc(2025, 6, 1, 12, 0);
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<CatalogHit> result = computeCatalogHits(*catalog, query, {}, now);
        hits = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = double(hits);
}

// A paragraph token and a rarer word: two tokens, one with the digit rule.
void BM_QueryParagraphAndWord(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    const CatalogQuery query = CatalogQuery().copyWith({.text = u"§ 12 Säumnis"_s});
    const Instant now = Instant::fromUtc(2025, 6, 1, 12, 0);
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<CatalogHit> result = computeCatalogHits(*catalog, query, {}, now);
        hits = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = double(hits);
}

} // namespace

BENCHMARK(BM_BareJsonParse)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogParseBytes)->Arg(5000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOneToken)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryFrequentToken)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryParagraphAndWord)->Arg(30000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
