#pragma once

#include "core/time/instant.h"
#include "features/catalog/application/catalog_query.h"

#include <QObject>

#include <memory>

namespace lumora {

/// The browser's list of hits, recomputed in full whenever one of its inputs
/// changes: the subject's catalog, the query, the progress map (empty while
/// none is loaded: every question counts as never answered) and the current
/// time. `hitsChanged` fires only when the list differs.
class CatalogResults : public QObject {
    Q_OBJECT

public:
    explicit CatalogResults(QObject *parent = nullptr);

    void setCatalog(std::shared_ptr<const Catalog> catalog);
    void setQuery(const CatalogQuery &query);
    void setProgress(ProgressMap progress);
    void setNow(Instant now);

    /// Hits point into `catalog()`, which this object keeps alive.
    const QList<CatalogHit> &hits() const { return _hits; }
    const std::shared_ptr<const Catalog> &catalog() const { return _catalog; }
    const CatalogQuery &query() const { return _query; }
    Instant now() const { return _now; }

signals:
    void hitsChanged();

private:
    void recompute();

    std::shared_ptr<const Catalog> _catalog;
    CatalogQuery _query;
    ProgressMap _progress;
    Instant _now;
    QList<CatalogHit> _hits;
};

} // namespace lumora
