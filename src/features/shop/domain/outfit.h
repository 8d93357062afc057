#pragma once

#include "features/shop/domain/cosmetic.h"
#include "features/shop/domain/slot.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

namespace lumora {

/// One stored outfit row as read from the database: the slot's stored name
/// and the equipped item's id, neither checked yet.
struct StoredSlot {
    QString slot;
    QString itemId;
};

/// The equipped cosmetics, one per slot. Every outfit that exists is
/// complete and valid: each slot holds a catalogue cosmetic of that very
/// slot, because every way of making one sanitises its input and falls back
/// to the slot's default.
class Outfit {
public:
    /// The default outfit.
    Outfit();
    /// Sanitises a possibly partial or invalid map.
    explicit Outfit(const QMap<Slot, QString> &items);

    /// Builds an outfit from stored rows; rows whose slot name is no slot are
    /// ignored, and a later row for the same slot wins.
    static Outfit fromStored(const QList<StoredSlot> &rows);

    const QString &id(Slot slot) const { return of(slot).id; }
    /// The cosmetic equipped in `slot`; never absent.
    const Cosmetic &of(Slot slot) const { return *_items[index(slot)]; }
    /// Both slots in slot order.
    QMap<Slot, QString> toMap() const;

    /// A new outfit with `slot` set to `id`, sanitised: an id that names no
    /// cosmetic of that slot gives the slot's default, not the previous item.
    Outfit with_(Slot slot, const QString &id) const;
    /// A new outfit in which every slot whose cosmetic fails `allowed` holds
    /// the slot's default.
    Outfit restrictTo(const std::function<bool(const Cosmetic &)> &allowed) const;
    /// The outfit as avatar views draw it: always in everyday clothes.
    Outfit shown() const;
    /// The picture data of the equipped avatar.
    const AvatarArt &avatar() const;

    friend bool operator==(const Outfit &a, const Outfit &b) { return a._items == b._items; }

private:
    static constexpr std::size_t index(Slot slot) { return static_cast<std::size_t>(slot); }

    // Pointers into the catalogue, which lives for the process; one cosmetic
    // per id, so comparing pointers compares ids.
    std::array<const Cosmetic *, 2> _items{};
};

std::size_t qHash(const Outfit &outfit, std::size_t seed = 0);

/// The result of equipping a cosmetic.
struct EquipResult {
    Outfit outfit;
};

/// Equipping rules on outfits.
struct Compatibility {
    /// Puts the cosmetic into its own slot. It never refuses: whether the
    /// learner may wear it is decided before the action is offered, and the
    /// outfit controller restricts to owned items again.
    static EquipResult equip(const Outfit &outfit, const Cosmetic &cosmetic);
};

} // namespace lumora
