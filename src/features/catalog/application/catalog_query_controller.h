#pragma once

#include "features/catalog/application/catalog_query.h"

#include <QObject>

#include <functional>

namespace lumora {

/// Holds the browser's query for the life of the application, so search and
/// filters survive leaving the catalog tab. Every change goes through
/// `update`; `changed` fires only when the query really differs.
class CatalogQueryController : public QObject {
    Q_OBJECT

public:
    explicit CatalogQueryController(QObject *parent = nullptr);

    const CatalogQuery &state() const { return _state; }

    /// Replaces the query by `transform(current)` and returns the new query.
    CatalogQuery update(const std::function<CatalogQuery(const CatalogQuery &)> &transform);
    /// Keeps the search text; clears every filter and the selection.
    void reset();

signals:
    void changed(const lumora::CatalogQuery &query);

private:
    void setState(CatalogQuery next);

    CatalogQuery _state;
};

} // namespace lumora
