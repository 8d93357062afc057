/*
 * Recomputes the hit list on the calling thread after each input change, and publishes it only
 * when the list differs.
 */
#include "features/catalog/application/catalog_results.h"

namespace lumora {

CatalogResults::CatalogResults(QObject *parent) : QObject(parent) {}

void CatalogResults::setCatalog(std::shared_ptr<const Catalog> catalog) {
    if (catalog == _catalog)
        return;
    // The old hits point into the old catalog: keep it until they are replaced.
    const std::shared_ptr<const Catalog> previous = std::exchange(_catalog, std::move(catalog));
    recompute();
}

void CatalogResults::setQuery(const CatalogQuery &query) {
    if (query == _query)
        return;
    _query = query;
    recompute();
}

// The progress map and time are not compared, so every call recomputes, though hitsChanged may
// still stay silent.
void CatalogResults::setProgress(ProgressMap progress) {
    _progress = std::move(progress);
    recompute();
}

void CatalogResults::setNow(Instant now) {
    _now = now;
    recompute();
}

void CatalogResults::recompute() {
    QList<CatalogHit> next = _catalog ? computeCatalogHits(*_catalog, _query, _progress, _now) : QList<CatalogHit>{};
    // Hits compare by question pointer, status and favourite, so identical hits from a new catalog
    // still count as changed.
    if (next == _hits)
        return;
    _hits = std::move(next);
    emit hitsChanged();
}

} // namespace lumora
