/*
 * Each data source creates its own CatalogQueryController as a Qt child, so the browser's query
 * lives exactly as long as the source.
 */
#include "features/catalog/ui/catalog_data_source.h"

#include "features/catalog/application/catalog_query_controller.h"

namespace lumora {

CatalogDataSource::CatalogDataSource(QObject *parent)
    : QObject(parent), _query(new CatalogQueryController(this)) {}

CatalogDataSource::~CatalogDataSource() = default;

} // namespace lumora
