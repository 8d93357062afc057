#include "features/catalog/application/catalog_query.h"

#include "features/catalog/domain/search_text.h"

#include <algorithm>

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

struct RankedHit {
    int rank = 0;
    CatalogHit hit;
};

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

    std::vector<RankedHit> ranked;
    for (const Question &q : catalog.questions()) {
        if (!query.sectionKeys().isEmpty() && !query.sectionKeys().contains(Catalog::sectionKeyOf(q)))
            continue;
        if (!query.topicIds().isEmpty() && !query.topicIds().contains(q.topicId))
            continue;
        if (!query.types().isEmpty() && !query.types().contains(q.type))
            continue;
        if (!query.difficulties().isEmpty() && !(q.difficulty && query.difficulties().contains(*q.difficulty)))
            continue;
        if (!catalog.isCurrent(q))
            continue;

        // The status is a pure function of progress and time, so without a
        // status or favourite filter it is only worked out for the hits.
        const QuestionProgress *p = nullptr;
        LearningStatus status = LearningStatus::unanswered;
        if (needsProgressFirst) {
            p = &progressOf(progress, q.id);
            status = p->status(now);
            if (!query.statuses().isEmpty() && !query.statuses().contains(status)
                && !(query.statuses().contains(LearningStatus::due) && p->isDue(now)))
                continue;
            if (query.favoritesOnly() && !p->favorite)
                continue;
        }

        int rank = 0;
        if (!tokens.isEmpty()) {
            const QByteArray &text = q.searchText();
            if (!std::all_of(tokens.begin(), tokens.end(), [&](const SearchToken &t) { return t.matches(text); }))
                continue;
            if (q.id.size() <= upperQuery.size() && q.id.toUpper() == upperQuery) {
                rank = -1;
            } else {
                const QByteArrayView spelled = q.idPromptSpelled();
                const QByteArrayView plain = q.idPromptPlain();
                const bool inHead = std::all_of(tokens.begin(), tokens.end(), [&](const SearchToken &t) {
                    return t.matchesEither(spelled, plain);
                });
                rank = inHead ? 0 : 1;
            }
        }

        if (!p) {
            p = &progressOf(progress, q.id);
            status = p->status(now);
        }
        ranked.push_back(RankedHit{rank, CatalogHit{&q, status, p->favorite}});
    }

    std::sort(ranked.begin(), ranked.end(), [](const RankedHit &a, const RankedHit &b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.hit.question->id < b.hit.question->id;
    });

    QList<CatalogHit> hits;
    hits.reserve(qsizetype(ranked.size()));
    for (const RankedHit &r : ranked)
        hits.append(r.hit);
    return hits;
}

} // namespace lumora
