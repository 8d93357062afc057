/*
 * Derives the control colours of one theme variant. from() copies most roles straight out of a
 * ColorScheme and takes the page and rail backgrounds as separate inputs. It also fixes the
 * navigation selection and the current-instance card to constant colours that do not follow the
 * scheme. light() and dark() feed from() with their own variant's scheme and backgrounds, while
 * lerp and operator== delegate to lerpColorGadget and sameColorGadget.
 */
#include "core/design/theme/component_colors.h"

#include "core/design/theme/color_lerp.h"
#include "core/design/theme/theme_palette.h"

namespace lumora {

namespace {

// The focus glow is the primary colour at 16 % opacity.
constexpr double kFocusOpacity = 0.16;
constexpr QRgb kBrandRed = 0xFFBA0C2F;
constexpr QRgb kWhite = 0xFFFFFFFF;

} // namespace

ComponentColors ComponentColors::from(const ColorScheme &scheme, const QColor &pageBackground,
                                      const QColor &railBackground) {
    ComponentColors c;
    c.focus = scheme.primary;
    // qRound(0.16 * 255) = qRound(40.8) = 41, so the focus glow is primary with alpha 41 of 255.
    // The alpha is set on the copy in c.focus, so the scheme's own primary is left untouched.
    c.focus.setAlpha(qRound(kFocusOpacity * 255));
    c.border = scheme.onSurface;
    c.focusedOutline = scheme.primary;
    c.appBarBackground = pageBackground;
    c.appBarForeground = scheme.onSurface;
    c.cardBackground = scheme.surface;
    // Filled buttons and selected segments invert the surface pair: onSurface becomes the fill and
    // surface becomes the text.
    c.filledButtonBackground = scheme.onSurface;
    c.filledButtonForeground = scheme.surface;
    c.outlinedButtonForeground = scheme.onSurface;
    c.textButtonForeground = scheme.onSurface;
    c.chipSelected = scheme.primaryContainer;
    c.segmentSelectedBackground = scheme.onSurface;
    c.segmentSelectedForeground = scheme.surface;
    c.textFieldFill = scheme.surface;
    c.navigationBarBackground = scheme.surface;
    c.navigationBarSelected = scheme.primary;
    c.navigationBarUnselected = scheme.onSurface;
    c.railBackground = railBackground;
    // The rail and the bottom bar get the same fixed selection and foreground colours in both
    // variants, regardless of the scheme passed in.
    c.railIndicator = QColor::fromRgba(kBrandRed);
    c.railForeground = QColor::fromRgba(kWhite);
    c.bottomBarBackground = railBackground;
    c.bottomBarSelected = QColor::fromRgba(kBrandRed);
    c.bottomBarForeground = QColor::fromRgba(kWhite);
    c.divider = scheme.outline;
    c.snackBarBackground = scheme.inverseSurface;
    c.snackBarText = scheme.onInverseSurface;
    c.sheetBackground = scheme.surface;
    c.dialogBackground = scheme.surface;
    c.listTileIcon = scheme.onSurface;
    c.progress = scheme.primary;
    c.progressTrack = scheme.outline;
    c.switchThumbSelected = scheme.onPrimary;
    c.instanzCurrent = QColor::fromRgba(kBrandRed);
    c.instanzCurrentTrack = QColor::fromRgba(0xFFD9576F);
    c.instanzCurrentForeground = QColor::fromRgba(kWhite);
    c.instanzButtonForeground = QColor::fromRgba(0xFF1A1714);
    return c;
}

ComponentColors ComponentColors::light() {
    return from(ColorScheme::light(), QColor::fromRgba(kLightPageBackground), QColor::fromRgba(0xFF1A1714));
}

ComponentColors ComponentColors::dark() {
    return from(ColorScheme::dark(), QColor::fromRgba(kDarkPageBackground), QColor::fromRgba(0xFF2A261F));
}

ComponentColors ComponentColors::lerp(const ComponentColors &other, double t) const {
    return lerpColorGadget(*this, other, t);
}

bool operator==(const ComponentColors &a, const ComponentColors &b) {
    return sameColorGadget(a, b);
}

} // namespace lumora
