#pragma once

#include "core/design/theme/color_scheme.h"
#include "core/design/theme/component_colors.h"
#include "core/design/theme/feedback_colors.h"

#include <QColor>

namespace lumora {

inline constexpr QRgb kLightPageBackground = 0xFFFFFFFF;
inline constexpr QRgb kDarkPageBackground = 0xFF15130F;

/// Every colour of one theme variant: the scheme, the feedback colours, the
/// control colours and the page background. The unit that the theme
/// animation blends.
struct ThemePalette {
    ColorScheme colors;
    FeedbackColors feedback;
    ComponentColors components;
    QColor pageBackground;

    static ThemePalette light();
    static ThemePalette dark();
    static ThemePalette forDark(bool dark) { return dark ? ThemePalette::dark() : ThemePalette::light(); }

    [[nodiscard]] ThemePalette lerp(const ThemePalette &other, double t) const;
    friend bool operator==(const ThemePalette &a, const ThemePalette &b);
};

/// The colours shown `progress` (0..1, clamped) of the way through a theme
/// change from `from` to `to`: one value drives every colour of the screen.
ThemePalette animatedColors(const ThemePalette &from, const ThemePalette &to, double progress);

} // namespace lumora
