#pragma once

#include "core/time/instant.h"
#include "features/catalog/application/catalog_query.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

namespace lumora {

/// The browser's hits like `CatalogResults`, but computed on the thread pool,
/// so typing into the search field never waits for a search. Every change of
/// an input starts a new computation; only the newest one is published, so a
/// burst of keystrokes ends in the hits of the last text. The catalog is
/// immutable and shared, which is what makes reading it off the UI thread safe.
class BackgroundCatalogResults : public QObject {
    Q_OBJECT

public:
    explicit BackgroundCatalogResults(QObject *parent = nullptr);
    ~BackgroundCatalogResults() override;

    void setCatalog(std::shared_ptr<const Catalog> catalog);
    void setQuery(const CatalogQuery &query);
    void setProgress(ProgressMap progress);
    void setNow(Instant now);

    /// The hits of the newest finished computation; they point into
    /// `catalog()`, which stays alive with them.
    const QList<CatalogHit> &hits() const { return _published.hits; }
    const std::shared_ptr<const Catalog> &catalog() const { return _published.catalog; }
    /// The query the published hits belong to.
    const CatalogQuery &query() const { return _published.query; }
    /// A computation for newer inputs is still running.
    bool pending() const { return _running || _queued; }

signals:
    /// New hits were published (also when the list equals the old one, since
    /// the query they belong to may differ).
    void hitsChanged();

private:
    struct Result {
        std::shared_ptr<const Catalog> catalog;
        CatalogQuery query;
        QList<CatalogHit> hits;
    };

    void schedule();
    void startNext();
    void finished();

    std::shared_ptr<const Catalog> _catalog;
    CatalogQuery _query;
    ProgressMap _progress;
    Instant _now;
    Result _published;
    QFutureWatcher<Result> *_watcher = nullptr;
    bool _running = false;
    bool _queued = false;
};

} // namespace lumora
