/*
 * Checks the two text scales and the component metrics against fixed expected values. Each style
 * is fetched by name through TypeScale::style and compared on size, weight, letter spacing and
 * line-height factor. The face test also pins each scale's font families in their exact fallback
 * order. ComponentMetrics is checked for the button and app bar text and for the shared duration,
 * border and corner values.
 */
#include "core/design/theme/component_metrics.h"
#include "core/design/theme/type_scale.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace Qt::Literals::StringLiterals;

// One expected style: the name as passed to style(), pixel size, weight, letter spacing, and
// height as a factor of the pixel size.
struct StyleCase {
    const char *name;
    qreal size;
    int weight;
    qreal letterSpacing;
    qreal height;
};

void expectStyles(const TypeScale &scale, std::initializer_list<StyleCase> cases) {
    for (const StyleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TextStyle> style = scale.style(QString::fromLatin1(c.name));
        // An ASSERT inside this helper returns from the helper only, so a missing style skips the
        // remaining cases while the test itself goes on.
        ASSERT_TRUE(style.has_value());
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so values such as 14.5 or -0.25
        // need not match bit for bit.
        EXPECT_DOUBLE_EQ(style->pixelSize, c.size);
        EXPECT_EQ(style->weight, c.weight);
        EXPECT_DOUBLE_EQ(style->letterSpacing, c.letterSpacing);
        EXPECT_DOUBLE_EQ(style->height, c.height);
    }
}

// Where a style keeps a base value (weight of the body styles, line height
// of the labels), the expected value is the standard scale's.
TEST(TypeScale, InterfaceStyles) {
    // Only the listed names are checked; displayMedium is not in this list, so its values are not
    // pinned here.
    expectStyles(TypeScale::interfaceScale(), {
                                                  {"displayLarge", 57, 400, -0.25, 1.12},
                                                  {"displaySmall", 36, 400, 0, 1.22},
                                                  {"headlineLarge", 33, 700, -0.9, 1.05},
                                                  {"headlineMedium", 28, 700, -0.7, 1.1},
                                                  {"headlineSmall", 24, 700, -0.5, 1.15},
                                                  {"titleLarge", 21, 700, -0.3, 1.2},
                                                  {"titleMedium", 17, 600, -0.1, 1.3},
                                                  {"titleSmall", 15, 600, 0, 1.3},
                                                  {"bodyLarge", 16, 400, 0, 1.45},
                                                  {"bodyMedium", 14.5, 400, 0, 1.4},
                                                  {"bodySmall", 13, 400, 0, 1.35},
                                                  {"labelLarge", 15, 600, 0, 1.43},
                                                  {"labelMedium", 13, 600, 0, 1.33},
                                                  {"labelSmall", 11.5, 600, 0.1, 1.45},
                                              });
}

// The serif scale starts from the standard scale, not from the interface
// one: its kept letter spacing and heights are the standard values.
TEST(TypeScale, QuestionStyles) {
    // displayLarge is left out here, although FacesAndFallbacks below reads it for its families.
    expectStyles(TypeScale::questionScale(), {
                                                 {"displayMedium", 45, 400, 0, 1.16},
                                                 {"headlineLarge", 35, 700, -0.6, 1.05},
                                                 {"headlineMedium", 31, 700, -0.4, 1.08},
                                                 {"headlineSmall", 27, 700, -0.3, 1.12},
                                                 {"titleLarge", 23, 700, 0, 1.27},
                                                 {"titleMedium", 18, 700, 0.15, 1.5},
                                                 {"titleSmall", 16, 700, 0.1, 1.43},
                                                 {"bodyLarge", 17.5, 400, 0.1, 1.4},
                                                 {"bodyMedium", 15.5, 400, 0.1, 1.4},
                                                 {"bodySmall", 13.5, 400, 0.15, 1.35},
                                                 {"labelLarge", 15.5, 700, 0.2, 1.43},
                                                 {"labelMedium", 13.5, 600, 0.5, 1.33},
                                                 {"labelSmall", 12, 600, 0.5, 1.45},
                                             });
}

TEST(TypeScale, FacesAndFallbacks) {
    const TextStyle sans = TypeScale::interfaceScale().bodyMedium;
    // The list is compared as a whole, so both the members and the order of the fallback families
    // are pinned.
    EXPECT_EQ(sans.families(), (QStringList{u"Instrument Sans"_s, u"Segoe UI"_s, u"Roboto"_s, u"Helvetica Neue"_s,
                                            u"Arial"_s, u"sans-serif"_s}));
    const TextStyle serif = TypeScale::questionScale().displayLarge;
    EXPECT_EQ(serif.families(), (QStringList{u"Times New Roman"_s, u"Times"_s, u"Tinos"_s, u"Liberation Serif"_s,
                                             u"Noto Serif"_s, u"serif"_s, u"Georgia"_s}));
    // lineHeight is the pixel size times the height factor: titleMedium gives 17 × 1.3 = 22.1.
    EXPECT_DOUBLE_EQ(TypeScale::interfaceScale().titleMedium.lineHeight(), 17 * 1.3);
    // A name with no style gives an empty optional rather than a default style.
    EXPECT_FALSE(TypeScale::interfaceScale().style(u"caption"_s).has_value());
}

TEST(ComponentMetrics, ButtonAndAppBarTextDeriveFromTheInterfaceScale) {
    const ComponentMetrics m = ComponentMetrics::standard();
    // These are fixed numbers that the test does not recompute from the interface scale, so a
    // change there must be mirrored here.
    EXPECT_DOUBLE_EQ(m.buttonLabel.pixelSize, 16.5);
    EXPECT_EQ(m.buttonLabel.weight, 700);
    EXPECT_EQ(m.buttonLabel.family, u"Instrument Sans"_s);
    EXPECT_DOUBLE_EQ(m.appBarTitle.pixelSize, 20);
    EXPECT_EQ(m.appBarTitle.weight, 700);
    EXPECT_DOUBLE_EQ(m.appBarTitle.letterSpacing, -0.3);
    // The same 200 that Theme's animationDuration property reports in the theme tests.
    EXPECT_EQ(m.animationDuration, 200);
    EXPECT_DOUBLE_EQ(m.borderWidth, 2);
    EXPECT_DOUBLE_EQ(m.cornerRadius, 0);
}

} // namespace
} // namespace lumora
