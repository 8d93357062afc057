/*
 * Pins the light and dark colour tokens of the theme value types and checks how they blend. Most
 * tokens are read back by name through Qt's meta-object property system, the same route QML
 * bindings use, and compared as 32-bit ARGB values. The lerp tests trace single channels, the
 * alpha blend and the clamping of progress. The last test checks that a whole palette blends each
 * of its parts the same way.
 */
#include "core/design/theme/color_lerp.h"
#include "core/design/theme/color_scheme.h"
#include "core/design/theme/component_colors.h"
#include "core/design/theme/feedback_colors.h"
#include "core/design/theme/theme_palette.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Pairs a property name with its expected colour written as 0xAARRGGBB.
struct Token {
    const char *name;
    QRgb argb;
};

// Reads the token through its property name, so a misspelt name that QML
// would bind to in vain fails here as well as a wrong value.
template <typename Gadget>
void expectTokens(const Gadget &gadget, std::initializer_list<Token> tokens) {
    // Gadget types expose a static meta object, so properties can be looked up without a QObject
    // instance.
    const QMetaObject &meta = Gadget::staticMetaObject;
    for (const Token &token : tokens) {
        SCOPED_TRACE(token.name);
        const int index = meta.indexOfProperty(token.name);
        // A name the type does not declare yields -1 and stops this token before an invalid
        // property is read.
        ASSERT_GE(index, 0);
        // readOnGadget returns a QVariant, which is converted to QColor before its rgba is
        // compared.
        const QColor color = meta.property(index).readOnGadget(&gadget).template value<QColor>();
        // Printed in hex so a failing token shows both ARGB values readably.
        EXPECT_EQ(color.rgba(), token.argb) << std::hex << color.rgba() << " != " << token.argb;
    }
}

// Of the derived light roles, the tertiary container pair equals tertiary and onTertiary,
// surfaceTint equals primary, surfaceDim and surfaceBright equal surface, and scrim is opaque
// black.
TEST(ColorScheme, LightRoles) {
    expectTokens(ColorScheme::light(), {
                                           {"primary", 0xFFBA0C2F},
                                           {"onPrimary", 0xFFFFFFFF},
                                           {"primaryContainer", 0xFFFBEFF1},
                                           {"onPrimaryContainer", 0xFF8E0A24},
                                           {"secondary", 0xFF1A1714},
                                           {"onSecondary", 0xFFFFFFFF},
                                           {"secondaryContainer", 0xFFF2EEE6},
                                           {"onSecondaryContainer", 0xFF1A1714},
                                           {"tertiary", 0xFF9A6A10},
                                           {"onTertiary", 0xFFFFFFFF},
                                           {"error", 0xFFA4461A},
                                           {"onError", 0xFFFFFFFF},
                                           {"errorContainer", 0xFFFCEDE4},
                                           {"onErrorContainer", 0xFFA4461A},
                                           {"surface", 0xFFFFFFFF},
                                           {"onSurface", 0xFF1A1714},
                                           {"surfaceContainerLowest", 0xFFFFFFFF},
                                           {"surfaceContainerLow", 0xFFFFFFFF},
                                           {"surfaceContainer", 0xFFF2EEE6},
                                           {"surfaceContainerHigh", 0xFFF2EEE6},
                                           {"surfaceContainerHighest", 0xFFD8D2C6},
                                           {"onSurfaceVariant", 0xFF5E574E},
                                           {"outline", 0xFFD8D2C6},
                                           {"outlineVariant", 0xFFE9E3D7},
                                           {"shadow", 0x22000000},
                                           {"inverseSurface", 0xFF1A1714},
                                           {"onInverseSurface", 0xFFFFFFFF},
                                           {"inversePrimary", 0xFFEA5E73},
                                           // Derived from the roles above.
                                           {"tertiaryContainer", 0xFF9A6A10},
                                           {"onTertiaryContainer", 0xFFFFFFFF},
                                           {"surfaceTint", 0xFFBA0C2F},
                                           {"surfaceDim", 0xFFFFFFFF},
                                           {"surfaceBright", 0xFFFFFFFF},
                                           {"scrim", 0xFF000000},
                                       });
}

TEST(ColorScheme, DarkRoles) {
    // The same derivation holds in the dark scheme: surfaceTint EA5E73 equals dark primary, and
    // surfaceDim and surfaceBright equal surface 1E1B16. Shadow is black at alpha 0x66 instead of
    // light's 0x22.
    expectTokens(ColorScheme::dark(), {
                                          {"primary", 0xFFEA5E73},
                                          {"onPrimary", 0xFF1A0A0D},
                                          {"primaryContainer", 0xFF5A1320},
                                          {"onPrimaryContainer", 0xFFFFD9DE},
                                          {"secondary", 0xFFF2EDE3},
                                          {"onSecondary", 0xFF15130F},
                                          {"secondaryContainer", 0xFF2A261F},
                                          {"onSecondaryContainer", 0xFFF2EDE3},
                                          {"tertiary", 0xFFE2A93B},
                                          {"onTertiary", 0xFF2A1D00},
                                          {"error", 0xFFF08A5D},
                                          {"onError", 0xFF2A1205},
                                          {"errorContainer", 0xFF41281D},
                                          {"onErrorContainer", 0xFFF08A5D},
                                          {"surface", 0xFF1E1B16},
                                          {"onSurface", 0xFFF2EDE3},
                                          {"surfaceContainerLowest", 0xFF15130F},
                                          {"surfaceContainerLow", 0xFF15130F},
                                          {"surfaceContainer", 0xFF2A261F},
                                          {"surfaceContainerHigh", 0xFF2A261F},
                                          {"surfaceContainerHighest", 0xFF3A352D},
                                          {"onSurfaceVariant", 0xFFABA395},
                                          {"outline", 0xFF3A352D},
                                          {"outlineVariant", 0xFF3A352D},
                                          {"shadow", 0x66000000},
                                          {"inverseSurface", 0xFFF2EDE3},
                                          {"onInverseSurface", 0xFF15130F},
                                          {"inversePrimary", 0xFFBA0C2F},
                                          {"tertiaryContainer", 0xFFE2A93B},
                                          {"onTertiaryContainer", 0xFF2A1D00},
                                          {"surfaceTint", 0xFFEA5E73},
                                          {"surfaceDim", 0xFF1E1B16},
                                          {"surfaceBright", 0xFF1E1B16},
                                          {"scrim", 0xFF000000},
                                      });
}

TEST(FeedbackColors, LightSet) {
    // In the light set, wrong and wrongContainer equal the light scheme's error and
    // errorContainer.
    expectTokens(FeedbackColors::light(), {
                                              {"correct", 0xFF1B7A4B},
                                              {"correctContainer", 0xFFE6F4EC},
                                              {"wrong", 0xFFA4461A},
                                              {"wrongContainer", 0xFFFCEDE4},
                                              {"partial", 0xFF7A5B00},
                                              {"partialContainer", 0xFFFFF5D6},
                                              {"info", 0xFF1F5E8C},
                                              {"infoContainer", 0xFFE5F0F8},
                                              {"gold", 0xFFE2A93B},
                                              {"paper", 0xFFF2EEE6},
                                              {"highlight", 0xFFF3DCE1},
                                              {"coinText", 0xFF6E5214},
                                              {"coinBorder", 0xFF8C6A1C},
                                              {"coinFill", 0xFFFFF8E6},
                                          });
}

TEST(FeedbackColors, DarkSet) {
    // In the dark set, wrong and wrongContainer likewise equal the dark error roles, while gold
    // and coinBorder keep their light values.
    expectTokens(FeedbackColors::dark(), {
                                             {"correct", 0xFF8FD4A9},
                                             {"correctContainer", 0xFF1C3A2B},
                                             {"wrong", 0xFFF08A5D},
                                             {"wrongContainer", 0xFF41281D},
                                             {"partial", 0xFFE2BC4A},
                                             {"partialContainer", 0xFF3A3218},
                                             {"info", 0xFF7DB7E3},
                                             {"infoContainer", 0xFF1D2F3D},
                                             {"gold", 0xFFE2A93B},
                                             {"paper", 0xFF2A261F},
                                             {"highlight", 0xFF4A1420},
                                             {"coinText", 0xFFE9C46A},
                                             {"coinBorder", 0xFF8C6A1C},
                                             {"coinFill", 0xFF2E2614},
                                         });
}

TEST(FeedbackColors, HoldsFourteenColoursInDeclaredOrder) {
    const FeedbackColors light = FeedbackColors::light();
    // colors() lists all fourteen tokens; info sits at index 6, after correct, wrong and partial
    // and their containers.
    const QList<QColor> colors = light.colors();
    ASSERT_EQ(colors.size(), 14);
    EXPECT_EQ(colors.first(), light.correct);
    EXPECT_EQ(colors.at(6), light.info);
    EXPECT_EQ(colors.last(), light.coinFill);
}

TEST(FeedbackColors, LerpAtBothEndsAndHalfway) {
    const FeedbackColors light = FeedbackColors::light();
    const FeedbackColors dark = FeedbackColors::dark();

    // At progress 0 and 1 the blend returns exactly the end sets, compared field by field.
    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);

    // For coinFill's red, FF is 255 and 2E is 46, whose average 150.5 becomes 151 (0x97); green
    // 248 and 38 give 143 (0x8F).
    const FeedbackColors half = light.lerp(dark, 0.5);
    // correct: 1B7A4B → 8FD4A9; each channel halfway, halves rounded up.
    EXPECT_EQ(half.correct.rgba(), 0xFF55A77Au);
    // Equal in both sets, so unchanged halfway.
    EXPECT_EQ(half.gold.rgba(), 0xFFE2A93Bu);
    EXPECT_EQ(half.coinBorder.rgba(), 0xFF8C6A1Cu);
    // coinFill: FFF8E6 → 2E2614.
    EXPECT_EQ(half.coinFill.rgba(), 0xFF978F7Du);
}

TEST(FeedbackColors, LerpWithAnotherKindOfValueKeepsTheFirstSet) {
    const FeedbackColors light = FeedbackColors::light();
    // A QVariant holding another type, or an empty one, is not a FeedbackColors, so the blend
    // keeps the light set whatever the progress.
    EXPECT_EQ(light.lerp(QVariant::fromValue(ColorScheme::dark()), 0.7), light);
    EXPECT_EQ(light.lerp(QVariant(), 0.7), light);
    // With a matching type inside the variant, progress 1 yields the dark set.
    EXPECT_EQ(light.lerp(QVariant::fromValue(FeedbackColors::dark()), 1.0), FeedbackColors::dark());
}

TEST(ColorLerp, BlendsAlphaAndClampsProgress) {
    const QColor lightShadow = QColor::fromRgba(0x22000000);
    const QColor darkShadow = QColor::fromRgba(0x66000000);
    // Alpha blends like the colour channels: 0x22 is 34 and 0x66 is 102, and halfway, 68, is 0x44.
    EXPECT_EQ(lerpColor(lightShadow, darkShadow, 0.5).rgba(), 0x44000000u);
    // Progress below 0 clamps to 0, and progress above 1 clamps to 1.
    EXPECT_EQ(lerpColor(lightShadow, darkShadow, -0.3).rgba(), 0x22000000u);
    EXPECT_EQ(lerpColor(lightShadow, darkShadow, 1.4).rgba(), 0x66000000u);
    // NaN progress yields the start colour, as progress 0 does.
    EXPECT_EQ(lerpColor(lightShadow, darkShadow, std::nan("")).rgba(), 0x22000000u);
}

TEST(ComponentColors, FilledButtonsInvertWithTheVariant) {
    const ComponentColors light = ComponentColors::light();
    const ComponentColors dark = ComponentColors::dark();
    // Light filled buttons use the light secondary as background; dark ones put the dark secondary
    // F2EDE3 over the dark surface 1E1B16.
    EXPECT_EQ(light.filledButtonBackground.rgba(), 0xFF1A1714u);
    EXPECT_EQ(light.filledButtonForeground.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(dark.filledButtonBackground.rgba(), 0xFFF2EDE3u);
    EXPECT_EQ(dark.filledButtonForeground.rgba(), 0xFF1E1B16u);
}

TEST(ComponentColors, NavigationKeepsTheBrandRedInBothVariants) {
    // BA0C2F, the light primary, is the rail and bottom-bar accent in both variants, while the
    // dark navigationBarSelected uses the dark primary EA5E73.
    expectTokens(ComponentColors::light(), {
                                               {"railBackground", 0xFF1A1714},
                                               {"railIndicator", 0xFFBA0C2F},
                                               {"railForeground", 0xFFFFFFFF},
                                               {"bottomBarBackground", 0xFF1A1714},
                                               {"bottomBarSelected", 0xFFBA0C2F},
                                               {"appBarBackground", 0xFFFFFFFF},
                                           });
    expectTokens(ComponentColors::dark(), {
                                              {"railBackground", 0xFF2A261F},
                                              {"railIndicator", 0xFFBA0C2F},
                                              {"bottomBarBackground", 0xFF2A261F},
                                              {"bottomBarSelected", 0xFFBA0C2F},
                                              {"appBarBackground", 0xFF15130F},
                                              {"navigationBarSelected", 0xFFEA5E73},
                                          });
}

TEST(ComponentColors, FocusIsPrimaryAtSixteenPercent) {
    // Alpha 0x29 is 41 of 255, about 16%, laid over each variant's primary RGB.
    EXPECT_EQ(ComponentColors::light().focus.rgba(), 0x29BA0C2Fu);
    EXPECT_EQ(ComponentColors::dark().focus.rgba(), 0x29EA5E73u);
}

TEST(ThemePalette, PageBackgroundsAndWholeBlend) {
    // White in light; in dark the page uses the dark surfaceContainerLowest, 15130F.
    EXPECT_EQ(ThemePalette::light().pageBackground.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(ThemePalette::dark().pageBackground.rgba(), 0xFF15130Fu);

    // Every part of the palette is blended with the same progress, checked below against the
    // part-level lerps.
    const ThemePalette half = animatedColors(ThemePalette::light(), ThemePalette::dark(), 0.5);
    EXPECT_EQ(half.colors.primary, lerpColor(QColor::fromRgba(0xFFBA0C2F), QColor::fromRgba(0xFFEA5E73), 0.5));
    EXPECT_EQ(half.feedback, FeedbackColors::light().lerp(FeedbackColors::dark(), 0.5));
    // railBackground 1A1714 to 2A261F: red 26 and 42 give 34 (0x22), green 23 and 38 give 30.5,
    // stored as 31 (0x1F), and blue 20 and 31 give 25.5, stored as 26 (0x1A).
    EXPECT_EQ(half.components.railBackground.rgba(), 0xFF221F1Au);
    // White to 15130F: 276/2 is 138 (0x8A), 274/2 is 137 (0x89) and 270/2 is 135 (0x87).
    EXPECT_EQ(half.pageBackground.rgba(), 0xFF8A8987u);
    // At progress 1 every part equals the dark palette.
    EXPECT_EQ(animatedColors(ThemePalette::light(), ThemePalette::dark(), 1.0), ThemePalette::dark());
}

} // namespace
} // namespace lumora
