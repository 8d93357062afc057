#include "features/catalog/application/background_catalog_results.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace lumora {

BackgroundCatalogResults::BackgroundCatalogResults(QObject *parent)
    : QObject(parent), _watcher(new QFutureWatcher<Result>(this)) {
    connect(_watcher, &QFutureWatcherBase::finished, this, &BackgroundCatalogResults::finished);
}

BackgroundCatalogResults::~BackgroundCatalogResults() {
    // The running computation holds its own copies of the inputs; waiting
    // keeps the pool from outliving a test's event loop with our work.
    _watcher->waitForFinished();
}

void BackgroundCatalogResults::setCatalog(std::shared_ptr<const Catalog> catalog) {
    if (catalog == _catalog)
        return;
    _catalog = std::move(catalog);
    // The search texts are made when a browser first needs the catalog, not
    // at start: on the pool, usually before the first word is typed. A search
    // that comes sooner makes the texts it needs itself.
    if (_catalog)
        QThreadPool::globalInstance()->start([catalog = _catalog] { catalog->prepareSearch(); });
    schedule();
}

void BackgroundCatalogResults::setQuery(const CatalogQuery &query) {
    if (query == _query)
        return;
    _query = query;
    schedule();
}

void BackgroundCatalogResults::setProgress(ProgressMap progress) {
    _progress = std::move(progress);
    schedule();
}

void BackgroundCatalogResults::setNow(Instant now) {
    _now = now;
    schedule();
}

void BackgroundCatalogResults::schedule() {
    // One computation at a time: while one runs, the newest inputs wait and
    // every intermediate state is skipped.
    if (_running) {
        _queued = true;
        return;
    }
    startNext();
}

void BackgroundCatalogResults::startNext() {
    _queued = false;
    _running = true;
    _watcher->setFuture(QtConcurrent::run(
        [catalog = _catalog, query = _query, progress = _progress, now = _now]() {
            Result r{catalog, query, {}};
            if (catalog)
                r.hits = computeCatalogHits(*catalog, query, progress, now);
            return r;
        }));
}

void BackgroundCatalogResults::finished() {
    _running = false;
    if (_queued) {
        startNext();
        return;
    }
    _published = _watcher->result();
    emit hitsChanged();
}

} // namespace lumora
