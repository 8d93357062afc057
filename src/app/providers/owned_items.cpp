/*
 * Reads the owned cosmetic ids from the inventory table. queryOwnedItems does this once. The watch
 * reruns the same query on that table's commits.
 */
#include "app/providers/owned_items.h"

#include "data/db/tables/inventory_tables.h"
#include "features/shop/domain/ownership.h"

namespace lumora {

QSet<QString> queryOwnedItems(db::Db &db)
{
    db::SelectOptions unrevoked;
    // Revoked rows are left out, so a revoked item stops counting as owned.
    unrevoked.where = db::col(&db::InventoryRow::revoked) == false;
    QStringList ids;
    for (const db::InventoryRow &row : db.select<db::InventoryRow>(unrevoked))
        ids.append(row.itemId);
    return ownedItemIds(ids);
}

std::unique_ptr<db::Watch<QSet<QString>>> watchOwnedItems(db::AppDatabase &database)
{
    return database.watch<QSet<QString>>({std::string(db::InventoryItems::name)}, &queryOwnedItems);
}

} // namespace lumora
