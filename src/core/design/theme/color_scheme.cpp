/*
 * Builds the fixed light and dark colour schemes, then fills the roles their palettes leave open
 * through deriveOpenRoles. Blending and equality walk every colour property through the color_lerp
 * templates, so new colour properties need no code here.
 */
#include "core/design/theme/color_scheme.h"

#include "core/design/theme/color_lerp.h"

namespace lumora {

namespace {

// Roles the palette leaves open take the standard design system's defaults.
void deriveOpenRoles(ColorScheme &s) {
    // Derived roles copy their source role's value at this moment, so each factory calls this only
    // after setting tertiary, onTertiary, primary and surface.
    s.tertiaryContainer = s.tertiary;
    s.onTertiaryContainer = s.onTertiary;
    s.surfaceTint = s.primary;
    s.surfaceDim = s.surface;
    s.surfaceBright = s.surface;
    s.scrim = QColor::fromRgba(0xFF000000);
}

} // namespace

ColorScheme ColorScheme::light() {
    ColorScheme s;
    // The light primary equals the dark scheme's inversePrimary, and the light inversePrimary
    // equals the dark primary; each is a separate literal, so a change must be made in both
    // places.
    s.primary = QColor::fromRgba(0xFFBA0C2F);
    s.onPrimary = QColor::fromRgba(0xFFFFFFFF);
    s.primaryContainer = QColor::fromRgba(0xFFFBEFF1);
    s.onPrimaryContainer = QColor::fromRgba(0xFF8E0A24);
    s.secondary = QColor::fromRgba(0xFF1A1714);
    s.onSecondary = QColor::fromRgba(0xFFFFFFFF);
    s.secondaryContainer = QColor::fromRgba(0xFFF2EEE6);
    s.onSecondaryContainer = QColor::fromRgba(0xFF1A1714);
    s.tertiary = QColor::fromRgba(0xFF9A6A10);
    s.onTertiary = QColor::fromRgba(0xFFFFFFFF);
    s.error = QColor::fromRgba(0xFFA4461A);
    s.onError = QColor::fromRgba(0xFFFFFFFF);
    s.errorContainer = QColor::fromRgba(0xFFFCEDE4);
    // onErrorContainer repeats the error value in both schemes.
    s.onErrorContainer = QColor::fromRgba(0xFFA4461A);
    s.surface = QColor::fromRgba(0xFFFFFFFF);
    s.onSurface = QColor::fromRgba(0xFF1A1714);
    // The lowest and low containers repeat the surface value, container and high repeat the
    // secondary container, and highest matches outline.
    s.surfaceContainerLowest = QColor::fromRgba(0xFFFFFFFF);
    s.surfaceContainerLow = QColor::fromRgba(0xFFFFFFFF);
    s.surfaceContainer = QColor::fromRgba(0xFFF2EEE6);
    s.surfaceContainerHigh = QColor::fromRgba(0xFFF2EEE6);
    s.surfaceContainerHighest = QColor::fromRgba(0xFFD8D2C6);
    s.onSurfaceVariant = QColor::fromRgba(0xFF5E574E);
    s.outline = QColor::fromRgba(0xFFD8D2C6);
    s.outlineVariant = QColor::fromRgba(0xFFE9E3D7);
    s.shadow = QColor::fromRgba(0x22000000);
    s.inverseSurface = QColor::fromRgba(0xFF1A1714);
    s.onInverseSurface = QColor::fromRgba(0xFFFFFFFF);
    s.inversePrimary = QColor::fromRgba(0xFFEA5E73);
    deriveOpenRoles(s);
    return s;
}

ColorScheme ColorScheme::dark() {
    ColorScheme s;
    s.primary = QColor::fromRgba(0xFFEA5E73);
    s.onPrimary = QColor::fromRgba(0xFF1A0A0D);
    s.primaryContainer = QColor::fromRgba(0xFF5A1320);
    s.onPrimaryContainer = QColor::fromRgba(0xFFFFD9DE);
    s.secondary = QColor::fromRgba(0xFFF2EDE3);
    s.onSecondary = QColor::fromRgba(0xFF15130F);
    s.secondaryContainer = QColor::fromRgba(0xFF2A261F);
    s.onSecondaryContainer = QColor::fromRgba(0xFFF2EDE3);
    s.tertiary = QColor::fromRgba(0xFFE2A93B);
    s.onTertiary = QColor::fromRgba(0xFF2A1D00);
    s.error = QColor::fromRgba(0xFFF08A5D);
    s.onError = QColor::fromRgba(0xFF2A1205);
    s.errorContainer = QColor::fromRgba(0xFF41281D);
    s.onErrorContainer = QColor::fromRgba(0xFFF08A5D);
    s.surface = QColor::fromRgba(0xFF1E1B16);
    s.onSurface = QColor::fromRgba(0xFFF2EDE3);
    // In the dark scheme, lowest and low repeat onSecondary, container and high repeat the
    // secondary container, and highest, outline and outlineVariant share one value.
    s.surfaceContainerLowest = QColor::fromRgba(0xFF15130F);
    s.surfaceContainerLow = QColor::fromRgba(0xFF15130F);
    s.surfaceContainer = QColor::fromRgba(0xFF2A261F);
    s.surfaceContainerHigh = QColor::fromRgba(0xFF2A261F);
    s.surfaceContainerHighest = QColor::fromRgba(0xFF3A352D);
    s.onSurfaceVariant = QColor::fromRgba(0xFFABA395);
    s.outline = QColor::fromRgba(0xFF3A352D);
    s.outlineVariant = QColor::fromRgba(0xFF3A352D);
    s.shadow = QColor::fromRgba(0x66000000);
    s.inverseSurface = QColor::fromRgba(0xFFF2EDE3);
    s.onInverseSurface = QColor::fromRgba(0xFF15130F);
    s.inversePrimary = QColor::fromRgba(0xFFBA0C2F);
    deriveOpenRoles(s);
    return s;
}

ColorScheme ColorScheme::lerp(const ColorScheme &other, double t) const {
    // This scheme is the t = 0 end; a t at or past either end returns that scheme's colours, and
    // colour properties inherited from a base gadget are not blended.
    return lerpColorGadget(*this, other, t);
}

bool operator==(const ColorScheme &a, const ColorScheme &b) {
    // Only ARGB values are compared, so two colours with equal ARGB but a different colour spec
    // count as equal.
    return sameColorGadget(a, b);
}

} // namespace lumora
