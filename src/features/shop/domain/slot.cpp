/*
 * Maps slots to their stored names and back. slotFromName searches allSlots for the slot with that
 * name and gives none for any other text.
 */
#include "features/shop/domain/slot.h"

#include "core/util/enum_names.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString slotName(Slot slot)
{
    switch (slot) {
    case Slot::avatar:
        return u"avatar"_s;
    case Slot::garment:
        return u"garment"_s;
    }
    return {};
}

std::optional<Slot> slotFromName(QStringView name)
{
    return enumByName<Slot>(allSlots, slotName, name);
}

} // namespace lumora
