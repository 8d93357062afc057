#pragma once

#include <QtGlobal>

namespace lumora {

/// Measures of the tab shell's bottom bar.
inline constexpr qreal kBottomBarHeight = 68;
inline constexpr qreal kBottomBarIconLabelGap = 3;
inline constexpr qreal kBottomBarLabelSize = 12;
inline constexpr int kBottomBarLabelWeightSelected = 700;
inline constexpr int kBottomBarLabelWeight = 600;
/// The navigation rail's logo and the space above and below it.
inline constexpr qreal kRailLogoSize = 44;
inline constexpr qreal kRailLogoSpacing = 16;

/// The text scale of the bottom bar's labels: the user's scale, held to at
/// most 1.2 in a window at least 360 wide and to 1.0 in a narrower one, so
/// five labels still fit side by side.
qreal bottomBarTextScale(qreal userTextScale, qreal windowWidth);

} // namespace lumora
