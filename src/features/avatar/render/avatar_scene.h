#pragma once

#include "features/shop/domain/cosmetic.h"

#include <QImage>

#include <cstddef>

namespace lumora {

/// What the renderer draws: an avatar's art and its decoded picture. Two
/// scenes are equal when they hold the very same decoded picture.
struct AvatarScene {
    AvatarArt art;
    QImage picture;

    friend bool operator==(const AvatarScene &a, const AvatarScene &b)
    {
        return a.picture.cacheKey() == b.picture.cacheKey();
    }
};

inline std::size_t qHash(const AvatarScene &scene, std::size_t seed = 0)
{
    return ::qHash(scene.picture.cacheKey(), seed);
}

} // namespace lumora
