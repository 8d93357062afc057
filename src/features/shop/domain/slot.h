#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace lumora {

/// Where a cosmetic is equipped. The declared order is the order in which an
/// outfit's slots are sanitised and stored.
enum class Slot { avatar, garment };

inline constexpr std::array<Slot, 2> allSlots{Slot::avatar, Slot::garment};

/// The stored name of a slot ("avatar", "garment").
QString slotName(Slot slot);
/// The slot with exactly this stored name; none for any other text.
std::optional<Slot> slotFromName(QStringView name);

} // namespace lumora
