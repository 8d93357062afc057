#include "features/sync/data/sync_log.h"

namespace lumora {

// Defines the lumora.sync logging category that the header declares.
Q_LOGGING_CATEGORY(lumoraSync, "lumora.sync")

} // namespace lumora
