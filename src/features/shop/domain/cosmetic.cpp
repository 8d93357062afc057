/*
 * Builds an avatar picture's bundle path from its base file name.
 */
#include "features/shop/domain/cosmetic.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

QString AvatarArt::asset() const
{
    return u"assets/avatars/"_s + file + u".png"_s;
}

} // namespace lumora
