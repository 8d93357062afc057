#include "features/shop/domain/slot.h"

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
    for (const Slot slot : allSlots) {
        if (name == slotName(slot))
            return slot;
    }
    return std::nullopt;
}

} // namespace lumora
