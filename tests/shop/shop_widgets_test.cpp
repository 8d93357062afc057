/*
 * Checks the shop's portrait frame and price helpers. portraitFrameLook picks band, fill and
 * border from the selection flags and the colour schemes, and portraitFrameGeometry sizes the
 * frame from a width and a ratio. The price functions give the display text, the spoken label and
 * the colours.
 */
#include "features/shop/ui/shop_widgets.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ShopWidgets, FrameLookByOptions) {
    const ColorScheme colors = ColorScheme::light();
    const FeedbackColors feedback = FeedbackColors::light();
    struct Case {
        bool selected, highlighted, stripes;
        bool banded;
        QColor band, middle;
    };
    // Stripes give a fixed band with a white middle whether highlighted or not; a highlight
    // without stripes bands in the feedback highlight over the surface; neither leaves the frame
    // unbanded on surfaceContainerHigh.
    const Case cases[] = {
        // The stripes win over the highlight.
        {false, true, true, true, QColor::fromRgba(0xFFBA0C2F), QColor(Qt::white)},
        {false, false, true, true, QColor::fromRgba(0xFFBA0C2F), QColor(Qt::white)},
        {true, true, false, true, feedback.highlight, colors.surface},
        {false, false, false, false, {}, {}},
    };
    for (const Case &c : cases) {
        const PortraitFrameLook look = portraitFrameLook(c.selected, c.highlighted, c.stripes, colors, feedback);
        SCOPED_TRACE(testing::Message() << c.selected << c.highlighted << c.stripes);
        EXPECT_EQ(look.banded, c.banded);
        if (c.banded) {
            EXPECT_EQ(look.bandColor, c.band);
            EXPECT_EQ(look.middleColor, c.middle);
        } else {
            EXPECT_EQ(look.fillColor, colors.surfaceContainerHigh);
        }
        // The border depends on selection alone: width 2 in primary when selected, else 1 in
        // onSurface.
        EXPECT_EQ(look.borderWidth, c.selected ? 2 : 1);
        EXPECT_EQ(look.borderColor, c.selected ? colors.primary : colors.onSurface);
    }
}

TEST(ShopWidgets, PlainFillFallsBackToTheSurfaceWithoutAHighContainer) {
    ColorScheme colors = ColorScheme::dark();
    // An invalid QColor counts as absent, so the plain fill falls back to surface.
    colors.surfaceContainerHigh = QColor();
    EXPECT_EQ(portraitFrameLook(false, false, false, colors, FeedbackColors::dark()).fillColor, colors.surface);
}

TEST(ShopWidgets, FrameGeometry) {
    // Width 100 at ratio 1.35 gives height 135 and a corner radius of half the width, 50.
    const PortraitFrameGeometry g = portraitFrameGeometry(100, 1.35);
    EXPECT_DOUBLE_EQ(g.height, 135);
    EXPECT_DOUBLE_EQ(g.cornerRadius, 50);
    EXPECT_DOUBLE_EQ(g.childTop, 7);
}

TEST(ShopWidgets, PriceTextsAndColours) {
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(pricePlateText(1500), u"1"_s + nbsp + u"500 §"_s);
    EXPECT_EQ(pricePlateText(950), u"950 §"_s);
    EXPECT_EQ(pricePlateLabel(1500), u"1500 RovirezadoDorid"_s);
    const FeedbackColors dark = FeedbackColors::dark();
    EXPECT_EQ(priceColor(false, FeedbackColors::light()), QColor::fromRgba(0xFF8E0A24));
    EXPECT_EQ(priceColor(true, dark), dark.coinText);
    EXPECT_EQ(missingCoinsColor(false, FeedbackColors::light()), QColor::fromRgba(0xFF8E0A24));
    EXPECT_EQ(missingCoinsColor(true, dark), dark.wrong);
}

} // namespace
