#include "features/catalog/application/catalog_parser.h"

#include <QtConcurrent/QtConcurrentRun>

namespace lumora {

QFuture<CatalogResult> parseCatalogInBackground(QByteArray bytes) {
    return QtConcurrent::run([bytes = std::move(bytes)]() { return Catalog::parseBytes(bytes); });
}

} // namespace lumora
