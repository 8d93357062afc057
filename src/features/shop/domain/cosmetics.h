#pragma once

#include "features/shop/domain/cosmetic.h"
#include "features/shop/domain/slot.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace lumora {

/// The fixed catalogue of everything the avatar can be or wear: fifty
/// avatars, then seven garments. Compiled in, built on first use and never
/// changed; lists taken from it keep its order.
const QList<Cosmetic> &cosmetics();

/// The cosmetic with this id; null for an id that names none. The pointer
/// stays valid for the life of the process.
const Cosmetic *cosmeticById(QStringView id);

/// The cosmetics of one slot, in catalogue order.
QList<Cosmetic> cosmeticsFor(Slot slot);

/// Whether screens list the cosmetic at all: garments exist in every outfit
/// but no screen offers one.
bool isOffered(const Cosmetic &cosmetic);

/// The id a slot falls back to; both defaults are free.
QString defaultCosmeticId(Slot slot);

} // namespace lumora
