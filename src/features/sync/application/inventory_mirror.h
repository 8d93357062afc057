#pragma once

#include "data/db/db.h"
#include "features/sync/domain/backend_results.h"

#include <QString>

#include <vector>

namespace lumora {

/// Mirrors the server's inventory into `inventory_items`: each listed item
/// is written with all five columns; a stored item the server no longer
/// lists is revoked; nothing is deleted. Run it inside one transaction.
void mirrorInventory(db::Db &db, const std::vector<ServerInventoryItem> &items);

/// The reason stored for an item the server itself marks as revoked.
QString serverRevokedReason();
/// The reason stored for an item the server no longer lists.
QString missingOnServerReason();

} // namespace lumora
