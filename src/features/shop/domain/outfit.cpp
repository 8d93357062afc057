/*
 * Builds every outfit through one sanitising constructor. The default constructor, fromStored,
 * with_, restrictTo, shown and Compatibility::equip each first produce a slot-to-id map and hand
 * it to that constructor. The constructor resolves each slot through validOrDefault. The finished
 * outfit holds catalogue pointers, so reading an id or a cosmetic needs no further checks.
 */
#include "features/shop/domain/outfit.h"

#include "features/shop/domain/cosmetics.h"

#include <QHashFunctions>

namespace lumora {

namespace {

// Falls back when the id names nothing or names a cosmetic of the other slot, such as a garment id
// stored under avatar. The fallback dereference needs the slot's default id to be in the
// catalogue.
const Cosmetic &validOrDefault(Slot slot, const QString &id)
{
    const Cosmetic *cosmetic = cosmeticById(id);
    if (cosmetic != nullptr && cosmetic->slot == slot)
        return *cosmetic;
    return *cosmeticById(defaultCosmeticId(slot));
}

} // namespace

Outfit::Outfit()
    : Outfit(QMap<Slot, QString>{})
{
}

Outfit::Outfit(const QMap<Slot, QString> &items)
{
    // Filling the slots in allSlots order leaves no entry of _items null.
    for (const Slot slot : allSlots)
        _items[index(slot)] = &validOrDefault(slot, items.value(slot));
}

Outfit Outfit::fromStored(const QList<StoredSlot> &rows)
{
    QMap<Slot, QString> items;
    for (const StoredSlot &row : rows) {
        // Rows with unknown slot names are dropped, and insert replaces an earlier entry, so the
        // last row for a slot wins.
        if (const auto slot = slotFromName(row.slot))
            items.insert(*slot, row.itemId);
    }
    return Outfit(items);
}

QMap<Slot, QString> Outfit::toMap() const
{
    QMap<Slot, QString> result;
    for (const Slot slot : allSlots)
        result.insert(slot, id(slot));
    return result;
}

Outfit Outfit::with_(Slot slot, const QString &id) const
{
    QMap<Slot, QString> changed = toMap();
    changed.insert(slot, id);
    return Outfit(changed);
}

Outfit Outfit::restrictTo(const std::function<bool(const Cosmetic &)> &allowed) const
{
    QMap<Slot, QString> kept;
    for (const Slot slot : allSlots)
        kept.insert(slot, allowed(of(slot)) ? id(slot) : defaultCosmeticId(slot));
    return Outfit(kept);
}

Outfit Outfit::shown() const
{
    return with_(Slot::garment, defaultCosmeticId(Slot::garment));
}

const AvatarArt &Outfit::avatar() const
{
    // Sanitising guarantees an avatar-slot cosmetic, and every avatar has art.
    return *of(Slot::avatar).art;
}

std::size_t qHash(const Outfit &outfit, std::size_t seed)
{
    // Hashes the same two ids that equality compares through pointers, so equal outfits hash
    // alike.
    return qHashMulti(seed, outfit.id(Slot::avatar), outfit.id(Slot::garment));
}

EquipResult Compatibility::equip(const Outfit &outfit, const Cosmetic &cosmetic)
{
    return EquipResult{outfit.with_(cosmetic.slot, cosmetic.id)};
}

} // namespace lumora
