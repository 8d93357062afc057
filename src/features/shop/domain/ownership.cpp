/*
 * Ownership is the catalogue's free cosmetics plus the inventory ids. isOwned repeats the free
 * check, so a free cosmetic counts as owned even in a set that ownedItemIds did not build.
 */
#include "features/shop/domain/ownership.h"

#include "features/shop/domain/cosmetics.h"

namespace lumora {

QSet<QString> ownedItemIds(const QStringList &unrevokedInventoryIds)
{
    QSet<QString> owned;
    for (const Cosmetic &cosmetic : cosmetics()) {
        if (cosmetic.isFree())
            owned.insert(cosmetic.id);
    }
    // Inventory ids are inserted as given, without checking that the catalogue knows them.
    for (const QString &id : unrevokedInventoryIds)
        owned.insert(id);
    return owned;
}

bool isOwned(const QSet<QString> &owned, const Cosmetic &cosmetic)
{
    return cosmetic.isFree() || owned.contains(cosmetic.id);
}

} // namespace lumora
