/*
 * Caps the bottom bar's label scale by window width: a user scale of 1.5 gives 1.2 at width 360
 * and 1.0 at width 359.
 */
#include "app/router/shell_layout.h"

#include <algorithm>

namespace lumora {

namespace {

constexpr qreal kRoomyBarWidth = 360;

} // namespace

qreal bottomBarTextScale(qreal userTextScale, qreal windowWidth) {
    return std::min(userTextScale, windowWidth >= kRoomyBarWidth ? 1.2 : 1.0);
}

} // namespace lumora
