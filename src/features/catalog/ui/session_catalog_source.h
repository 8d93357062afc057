#pragma once

#include "features/catalog/ui/catalog_data_source.h"

namespace lumora {

/// The catalog source of a running session (an `AppSession`), made on first
/// use and kept as the session's child, so the browser's query lives as long
/// as the session. Null for anything that is not a session.
CatalogDataSource *catalogSourceForSession(QObject *session);

} // namespace lumora
