#include "features/catalog/application/catalog_query.h"

#include "features/catalog/domain/search_text.h"

#include <algorithm>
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
    // out questions never cost a search and the result needs no sort.
    std::vector<const Question *> candidates;
    candidates.reserve(std::size_t(catalog.currentById().size()));
    for (const Question *q : catalog.currentById()) {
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
        candidates.push_back(q);
    }

    // Rank of each candidate: -1 exact id, 0 all tokens in id or prompt,
    // 1 elsewhere, 2 dropped.
    std::vector<signed char> ranks(candidates.size(), 0);
    if (!tokens.isEmpty()) {
        auto rankOne = [&](std::size_t i) {
            const Question &q = *candidates[i];
            const NormalizedFields &fields = q.searchFields();
            if (!std::all_of(tokens.begin(), tokens.end(), [&](const SearchToken &t) { return t.matches(fields); })) {
                ranks[i] = 2;
            } else if (q.id.size() <= upperQuery.size() && q.id.toUpper() == upperQuery) {
                ranks[i] = -1;
            } else {
                const QByteArrayView spelled = q.idPromptSpelled();
                const QByteArrayView plain = q.idPromptPlain();
                ranks[i] = std::all_of(tokens.begin(), tokens.end(),
                                       [&](const SearchToken &t) { return t.matchesEither(spelled, plain); })
                               ? 0
                               : 1;
            }
        };
        // The token test is independent per question and reads only immutable
        // data, so a large catalog is split over a few threads; the call
        // still returns only when all are done.
        const std::size_t n = candidates.size();
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t workers = std::min<std::size_t>(std::min(hardware, 8u), n / 4000);
        if (workers <= 1) {
            for (std::size_t i = 0; i < n; ++i)
                rankOne(i);
        } else {
            std::vector<std::thread> threads;
            for (std::size_t w = 1; w < workers; ++w) {
                threads.emplace_back([&, w] {
                    for (std::size_t i = n * w / workers; i < n * (w + 1) / workers; ++i)
                        rankOne(i);
                });
            }
            for (std::size_t i = 0; i < n / workers; ++i)
                rankOne(i);
            for (std::thread &t : threads)
                t.join();
        }
    }

    QList<CatalogHit> byRank[3];
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (ranks[i] == 2)
            continue;
        const Question *q = candidates[i];
        const QuestionProgress &p = progressOf(progress, q->id);
        byRank[ranks[i] + 1].append(CatalogHit{q, p.status(now), p.favorite});
    }
    QList<CatalogHit> hits = std::move(byRank[0]);
    hits.append(byRank[1]);
    hits.append(byRank[2]);
    return hits;
}

} // namespace lumora
