#pragma once

#include "features/catalog/domain/catalog.h"

#include <QByteArray>
#include <QFuture>

namespace lumora {

/// Runs `Catalog::parseBytes` on a worker thread: decoding, JSON parsing and
/// building never touch the UI event loop. The future carries the catalog or
/// the typed error, unchanged.
QFuture<CatalogResult> parseCatalogInBackground(QByteArray bytes);
/// `Catalog::parseBytes` on the calling thread, with every failure, even
/// lack of memory, as a typed error.
CatalogResult parseCatalog(const QByteArray &bytes);

} // namespace lumora
