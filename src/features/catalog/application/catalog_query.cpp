#include "features/catalog/application/catalog_query.h"

#include "features/catalog/domain/search_text.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora {

bool CatalogQuery::hasFilters() const {
    return !_sectionKeys.isEmpty() || !_topicIds.isEmpty() || !_types.isEmpty() || !_difficulties.isEmpty()
           || !_statuses.isEmpty() || _favoritesOnly;
}

bool CatalogQuery::isEmpty() const {
    return _text.trimmed().isEmpty() && !hasFilters();
}

CatalogQuery CatalogQuery::copyWith(const Changes &changes) const {
    CatalogQuery q = *this;
    if (changes.text)
        q._text = *changes.text;
    if (changes.sectionKeys)
        q._sectionKeys = *changes.sectionKeys;
    if (changes.topicIds)
        q._topicIds = *changes.topicIds;
    if (changes.types)
        q._types = *changes.types;
    if (changes.difficulties)
        q._difficulties = *changes.difficulties;
    if (changes.statuses)
        q._statuses = *changes.statuses;
    if (changes.favoritesOnly)
        q._favoritesOnly = *changes.favoritesOnly;
    if (changes.selectedId)
        q._selectedId = *changes.selectedId;
    return q;
}

CatalogQuery CatalogQuery::withFiltersCleared() const {
    CatalogQuery q;
    q._text = _text;
    return q;
}

namespace {

// A few threads that live as long as the process and help with a scan that
// finds many texts to search. Made once, not per keystroke, and they take
// work in small chunks, so a helper the system holds back holds up at most
// one chunk and the caller does the rest. One scan at a time uses them; a
// scan that comes while they are busy runs alone.
class ScanHelpers {
public:
    static ScanHelpers &instance() {
        static ScanHelpers helpers;
        return helpers;
    }

    /// Calls `body(k)` once for every k below `chunks`, on the caller and the helpers.
    void run(std::size_t chunks, const std::function<void(std::size_t)> &body) {
        std::unique_lock<std::mutex> turn(_turn, std::try_to_lock);
        if (!turn.owns_lock() || _threads.empty()) {
            for (std::size_t k = 0; k < chunks; ++k)
                body(k);
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _body = &body;
            _chunks = chunks;
            _next.store(0, std::memory_order_relaxed);
            _finished = 0;
            ++_generation;
        }
        _wake.notify_all();
        work();
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _finished == _chunks && _busy == 0; });
        _body = nullptr;
    }

private:
    ScanHelpers() {
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned t = 0; t < std::min(hardware - 1, 3u); ++t)
            _threads.emplace_back([this] { serve(); });
    }
    ~ScanHelpers() {
        {
            const std::lock_guard<std::mutex> lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        for (std::thread &t : _threads)
            t.join();
    }

    void serve() {
        std::unique_lock<std::mutex> lock(_mutex);
        unsigned seen = _generation;
        for (;;) {
            _wake.wait(lock, [&] { return _stop || _generation != seen; });
            if (_stop)
                return;
            seen = _generation;
            ++_busy;
            lock.unlock();
            work();
            lock.lock();
            --_busy;
            if (_busy == 0)
                _done.notify_all();
        }
    }

    void work() {
        std::size_t did = 0;
        for (std::size_t k; (k = _next.fetch_add(1, std::memory_order_relaxed)) < _chunks; ++did)
            (*_body)(k);
        if (did > 0) {
            const std::lock_guard<std::mutex> lock(_mutex);
            _finished += did;
            if (_finished == _chunks)
                _done.notify_all();
        }
    }

    std::mutex _turn;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    std::vector<std::thread> _threads;
    const std::function<void(std::size_t)> *_body = nullptr;
    std::size_t _chunks = 0;
    std::atomic<std::size_t> _next{0};
    std::size_t _finished = 0;
    unsigned _generation = 0;
    int _busy = 0;
    bool _stop = false;
};

// Rank of the i-th text: -1 exact id, 0 every token in id or prompt, 1 every
// token somewhere, 2 dropped. A token found in the id or prompt needs no
// search of the rest: those pieces lie in the text, and each ends before a
// blank, so an occurrence there is one of the text and no occurrence starts
// in them and runs past their end.
signed char rankOf(const SearchIndex &index, qsizetype i, const Question &q, const QList<SearchToken> &tokens,
                   const QString &upperQuery) {
    const QByteArrayView spelled = index.headSpelled(i);
    const QByteArrayView plain = index.headPlain(i);
    const QByteArrayView rest = index.text(i).sliced(spelled.size());
    bool allInHead = true;
    for (const SearchToken &t : tokens) {
        if (t.matchesEither(spelled, plain))
            continue;
        if (!t.matches(rest))
            return 2;
        allInHead = false;
    }
    if (q.id.size() <= upperQuery.size() && q.id.toUpper() == upperQuery)
        return -1;
    return allInHead ? 0 : 1;
}

const QuestionProgress &progressOf(const ProgressMap &progress, const QString &id) {
    static const QuestionProgress never;
    if (progress.isEmpty())
        return never;
    const auto it = progress.constFind(id);
    return it == progress.cend() ? never : *it;
}

} // namespace

QList<CatalogHit> computeCatalogHits(const Catalog &catalog, const CatalogQuery &query, const ProgressMap &progress,
                                     Instant now) {
    const QList<SearchToken> tokens = SearchText::tokenize(query.text());
    const QString upperQuery = query.text().trimmed().toUpper();
    const bool needsProgressFirst = !query.statuses().isEmpty() || query.favoritesOnly();

    // The filters that need no text work run first, in id order, so filtered
    // out questions never cost a search and the result needs no sort. A
    // candidate is its position in `currentById`, which is also its place in
    // the search index.
    const QList<const Question *> &byId = catalog.currentById();
    std::vector<std::uint32_t> candidates;
    candidates.reserve(std::size_t(byId.size()));
    for (qsizetype i = 0; i < byId.size(); ++i) {
        const Question *q = byId[i];
        if (!query.sectionKeys().isEmpty() && !query.sectionKeys().contains(Catalog::sectionKeyOf(*q)))
            continue;
        if (!query.topicIds().isEmpty() && !query.topicIds().contains(q->topicId))
            continue;
        if (!query.types().isEmpty() && !query.types().contains(q->type))
            continue;
        if (!query.difficulties().isEmpty() && !(q->difficulty && query.difficulties().contains(*q->difficulty)))
            continue;
        if (needsProgressFirst) {
            const QuestionProgress &p = progressOf(progress, q->id);
            if (!query.statuses().isEmpty() && !query.statuses().contains(p.status(now))
                && !(query.statuses().contains(LearningStatus::due) && p.isDue(now)))
                continue;
            if (query.favoritesOnly() && !p.favorite)
                continue;
        }
        candidates.push_back(std::uint32_t(i));
    }

    // Rank of each candidate: -1 exact id, 0 all tokens in id or prompt,
    // 1 elsewhere, 2 dropped.
    std::vector<signed char> ranks(candidates.size(), 0);
    if (!tokens.isEmpty() && !candidates.empty()) {
        const SearchIndex &index = catalog.searchIndex();
        // The texts that may hold every token in one of its folds; only
        // those are searched.
        SearchIndex::Bitmap possible;
        for (const SearchToken &t : tokens) {
            SearchIndex::Bitmap either = index.mayContain(t.first);
            if (t.second != t.first) {
                const SearchIndex::Bitmap second = index.mayContain(t.second);
                for (std::size_t w = 0; w < either.size(); ++w)
                    either[w] |= second[w];
            }
            if (possible.empty()) {
                possible = std::move(either);
            } else {
                for (std::size_t w = 0; w < possible.size(); ++w)
                    possible[w] &= either[w];
            }
        }
        std::vector<std::uint32_t> searched; // indexes into `candidates`
        searched.reserve(candidates.size());
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (SearchIndex::has(possible, candidates[c]))
                searched.push_back(std::uint32_t(c));
            else
                ranks[c] = 2;
        }
        const auto rankRange = [&](std::size_t from, std::size_t to) {
            for (std::size_t s = from; s < to; ++s) {
                const std::uint32_t c = searched[s];
                ranks[c] = rankOf(index, candidates[c], *byId[candidates[c]], tokens, upperQuery);
            }
        };
        constexpr std::size_t chunk = 256;
        if (searched.size() < 8 * chunk) {
            rankRange(0, searched.size());
        } else {
            ScanHelpers::instance().run((searched.size() + chunk - 1) / chunk, [&](std::size_t k) {
                rankRange(k * chunk, std::min(searched.size(), (k + 1) * chunk));
            });
        }
    }

    QList<CatalogHit> byRank[3];
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        if (ranks[c] == 2)
            continue;
        const Question *q = byId[candidates[c]];
        const QuestionProgress &p = progressOf(progress, q->id);
        byRank[ranks[c] + 1].append(CatalogHit{q, p.status(now), p.favorite});
    }
    QList<CatalogHit> hits = std::move(byRank[0]);
    hits.append(byRank[1]);
    hits.append(byRank[2]);
    return hits;
}

} // namespace lumora
