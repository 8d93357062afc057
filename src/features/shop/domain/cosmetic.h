#pragma once

#include "features/shop/domain/slot.h"

#include <QString>

#include <optional>

namespace lumora {

/// How a cosmetic is obtained.
enum class Availability {
    /// Owned by every learner from the start; never bought.
    free,
    /// Bought with coins at the price of the economy configuration.
    coins,
};

/// The picture data of an avatar on the 860 × 1254 design canvas.
struct AvatarArt {
    /// Base name of the picture, e.g. "01_paragraphen_profi".
    QString file;
    double anchorX = 0;
    /// Height of the neck line, above which the mood overlays are anchored.
    double neckY = 0;

    /// The picture's path inside the asset bundle.
    QString asset() const;

    friend bool operator==(const AvatarArt &, const AvatarArt &) = default;
};

/// One entry of the fixed cosmetics catalogue.
struct Cosmetic {
    QString id;
    Slot slot = Slot::avatar;
    QString name;
    QString description;
    Availability availability = Availability::free;
    /// Present for every avatar, absent for every garment.
    std::optional<AvatarArt> art;

    bool isFree() const { return availability == Availability::free; }

    friend bool operator==(const Cosmetic &, const Cosmetic &) = default;
};

} // namespace lumora
