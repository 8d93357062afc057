#include "catalog_generator.h"

#include "features/catalog/application/catalog_query.h"
#include "features/catalog/domain/catalog.h"
#include "features/catalog/ui/hit_list_model.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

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

// Strict UTF-8 check, JSON parse and model build: what a start waits for.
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

// The same and every search text, as a start made them all before.
void BM_CatalogParseAndPrepareSearch(benchmark::State &state) {
    const QByteArray &bytes = catalogBytes(int(state.range(0)));
    for (auto _ : state) {
        CatalogResult result = Catalog::parseBytes(bytes);
        if (!result.ok())
            state.SkipWithError(result.error().message.toStdString().c_str());
        else
            result.catalog()->prepareSearch();
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

std::shared_ptr<const Catalog> loadedCatalog(int questions) {
    static std::map<int, std::shared_ptr<const Catalog>> cache;
    auto &c = cache[questions];
    if (!c)
        c = Catalog::parseBytes(catalogBytes(questions)).catalog();
    c->prepareSearch();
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

// One keystroke as the browser lives it: the search, the hits handed to the
// list model and the first screenful of rows read as a list view reads them.
struct KeystrokeTimes {
    double searchMs = 0;
    double withModelMs = 0;
};

KeystrokeTimes typeOnce(const std::shared_ptr<const Catalog> &catalog, const CatalogQuery &query, Instant now,
                        HitListModel &model, const QList<int> &roles) {
    using Steady = std::chrono::steady_clock;
    const auto t0 = Steady::now();
    QList<CatalogHit> hits = computeCatalogHits(*catalog, query, {}, now);
    const auto t1 = Steady::now();
    model.setHits(catalog, std::move(hits));
    for (int row = 0; row < std::min(model.rowCount(), 20); ++row) {
        for (int role : roles)
            benchmark::DoNotOptimize(model.data(model.index(row), role));
    }
    const auto t2 = Steady::now();
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(),
            std::chrono::duration<double, std::milli>(t2 - t0).count()};
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A keystroke as the browser lives it: the hits of "Übergabe", then of
// "gericht", each handed to the list model and the first screenful of rows
// read as a list view reads them. Reports the search alone and with the model.
void BM_KeystrokeWithListModel(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    const CatalogQuery queries[] = {CatalogQuery().copyWith({.text = u"Übergabe"_s}),
                                    CatalogQuery().copyWith({.text = u"gericht"_s})};
    const Instant now = Instant::fromUtc(2025, 6, 1, 12, 0);
    HitListModel model;
    const QList<int> roles = model.roleNames().keys();
    std::vector<double> searchMs, totalMs;
    int turn = 0;
    for (auto _ : state) {
        const KeystrokeTimes times = typeOnce(catalog, queries[turn++ % 2], now, model, roles);
        searchMs.push_back(times.searchMs);
        totalMs.push_back(times.withModelMs);
    }
    state.counters["search_ms"] = median(searchMs);
    state.counters["with_model_ms"] = median(totalMs);
}

// Typing as a user types: every prefix of "Übergabe", then of "gericht", one
// keystroke each, so short prefixes that nearly every question contains and
// the step from a word to one character more are measured too. Reports the
// median of each keystroke's prefix and the worst of those medians.
void BM_KeystrokeTyping(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    std::vector<CatalogQuery> queries;
    for (const QString &word : {u"Übergabe"_s, u"gericht"_s}) {
        for (qsizetype n = 1; n <= word.size(); ++n)
            queries.push_back(CatalogQuery().copyWith({.text = word.first(n)}));
    }
    const Instant now = Instant::fromUtc(2025, 6, 1, 12, 0);
    HitListModel model;
    const QList<int> roles = model.roleNames().keys();
    std::vector<std::vector<double>> searchMs(queries.size()), totalMs(queries.size());
    std::size_t turn = 0;
    for (auto _ : state) {
        const std::size_t k = turn++ % queries.size();
        const KeystrokeTimes times = typeOnce(catalog, queries[k], now, model, roles);
        searchMs[k].push_back(times.searchMs);
        totalMs[k].push_back(times.withModelMs);
    }
    double worstSearch = 0, worstTotal = 0;
    for (std::size_t k = 0; k < queries.size(); ++k) {
        worstSearch = std::max(worstSearch, median(searchMs[k]));
        worstTotal = std::max(worstTotal, median(totalMs[k]));
    }
    state.counters["worst_search_ms"] = worstSearch;
    state.counters["worst_with_model_ms"] = worstTotal;
}

// What the search holds in memory once every text is made.
void BM_SearchIndexBytes(benchmark::State &state) {
    const auto catalog = loadedCatalog(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(catalog->searchIndex().size());
    state.counters["search_bytes"] = double(catalog->searchIndex().byteSize());
    state.counters["bytes_per_question"] = double(catalog->searchIndex().byteSize()) / double(state.range(0));
}

} // namespace

BENCHMARK(BM_BareJsonParse)->Arg(5000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogParseBytes)->Arg(5000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogParseAndPrepareSearch)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryOneToken)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryFrequentToken)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryParagraphAndWord)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeWithListModel)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeTyping)->Arg(30000)->Iterations(15 * 60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchIndexBytes)->Arg(10000)->Arg(30000)->Iterations(1);

BENCHMARK_MAIN();
