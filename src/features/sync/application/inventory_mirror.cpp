/*
 * Writes the server's inventory list into the local inventory table. Each listed item is upserted
 * with its source, its acquisition time in UTC and its revocation state. Each stored row that the
 * list leaves out and that is not yet revoked is then marked revoked with a fixed German reason,
 * and no row is ever deleted.
 */
#include "features/sync/application/inventory_mirror.h"

#include "data/db/tables/inventory_tables.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString serverRevokedReason() {
    return u"Vom Server widerrufen"_s;
}

QString missingOnServerReason() {
    return u"Nicht im Serverbestand"_s;
}

void mirrorInventory(db::Db &db, const std::vector<ServerInventoryItem> &items) {
    QSet<QString> listed;
    for (const ServerInventoryItem &item : items) {
        listed.insert(item.itemId);
        // An item the server lists as not revoked has its reason set to none, so the upsert also
        // brings back a row that was revoked earlier.
        db.upsert(db::InventoryItemsCompanion{}
                      .set(&db::InventoryRow::itemId, item.itemId)
                      .set(&db::InventoryRow::source, item.source)
                      .set(&db::InventoryRow::acquiredAt, item.acquiredAt.toUtc())
                      .set(&db::InventoryRow::revoked, item.revoked)
                      .set(&db::InventoryRow::revokedReason,
                           item.revoked ? std::optional<QString>(serverRevokedReason()) : std::nullopt));
    }
    for (const db::InventoryRow &row : db.select<db::InventoryRow>()) {
        // Rows written by the loop above are in `listed` and are skipped here. A row that is
        // already revoked keeps the reason it has, so a server-revoked reason is not overwritten.
        if (row.revoked || listed.contains(row.itemId))
            continue;
        db.update(db::col(&db::InventoryRow::itemId) == row.itemId,
                  db::Partial<db::InventoryRow>{}
                      .set(&db::InventoryRow::revoked, true)
                      .set(&db::InventoryRow::revokedReason, std::optional<QString>(missingOnServerReason())));
    }
}

} // namespace lumora
