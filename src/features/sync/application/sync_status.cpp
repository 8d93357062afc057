/*
 * Stores the sync status and signals listeners only when it actually changes.
 */
#include "features/sync/application/sync_status.h"

namespace lumora {

void SyncStatusController::set(const SyncStatus &status) {
    if (status == _status)
        return;
    _status = status;
    emit statusChanged();
}

} // namespace lumora
