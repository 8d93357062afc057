#include "features/catalog/application/catalog_parser.h"

#include <QtConcurrent/QtConcurrentRun>

#include <new>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

// A failure of any kind comes back as a typed result: an exception in the
// worker would only fail the future, which a value continuation skips.
CatalogResult parseCatalog(const QByteArray &bytes) {
    try {
        return Catalog::parseBytes(bytes);
    } catch (const std::bad_alloc &) {
        return CatalogError{CatalogError::Kind::format, u"Der Fragenkatalog ist zu groß für den verfügbaren Speicher."_s};
    } catch (...) {
        return CatalogError{CatalogError::Kind::format, u"Der Fragenkatalog konnte nicht gelesen werden."_s};
    }
}

QFuture<CatalogResult> parseCatalogInBackground(QByteArray bytes) {
    return QtConcurrent::run([bytes = std::move(bytes)] { return parseCatalog(bytes); });
}

} // namespace lumora
