/*
 * Forwards the QML singleton's lookup to catalogSourceForSession, so every page resolves a
 * session's catalog source the same way.
 */
#include "features/catalog/ui/catalog_sources.h"

#include "features/catalog/ui/session_catalog_source.h"

namespace lumora {

CatalogDataSource *CatalogSources::forSession(QObject *session) {
    return catalogSourceForSession(session);
}

} // namespace lumora
