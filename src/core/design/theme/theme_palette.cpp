/*
 * Builds the fixed light and dark palettes from each part's own presets plus a page background
 * constant. It also blends two palettes part by part and compares them. animatedColors is the
 * single blend that Theme calls on every progress step.
 */
#include "core/design/theme/theme_palette.h"

#include "core/design/theme/color_lerp.h"

namespace lumora {

ThemePalette ThemePalette::light() {
    return {ColorScheme::light(), FeedbackColors::light(), ComponentColors::light(),
            QColor::fromRgba(kLightPageBackground)};
}

ThemePalette ThemePalette::dark() {
    return {ColorScheme::dark(), FeedbackColors::dark(), ComponentColors::dark(),
            QColor::fromRgba(kDarkPageBackground)};
}

ThemePalette ThemePalette::lerp(const ThemePalette &other, double t) const {
    return {colors.lerp(other.colors, t), feedback.lerp(other.feedback, t), components.lerp(other.components, t),
            lerpColor(pageBackground, other.pageBackground, t)};
}

bool operator==(const ThemePalette &a, const ThemePalette &b) {
    // Backgrounds are compared by their ARGB value, so colours that store the same ARGB in
    // different colour specs count as equal.
    return a.colors == b.colors && a.feedback == b.feedback && a.components == b.components
           && a.pageBackground.rgba() == b.pageBackground.rgba();
}

ThemePalette animatedColors(const ThemePalette &from, const ThemePalette &to, double progress) {
    return from.lerp(to, progress);
}

} // namespace lumora
