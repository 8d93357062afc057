/*
 * Checks the avatar's layout arithmetic against numbers worked by hand. The tests cover how
 * fitAvatar scales and places the 860 × 1254 design canvas in an area, how the ground shadow
 * narrows as the figure lifts, and which reduced decode width a view height and pixel ratio
 * select. decodedSize is checked as well, including that it never enlarges a picture.
 */
#include "features/avatar/domain/avatar_geometry.h"
#include "features/avatar/domain/decode_width.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumora {
namespace {

const AvatarArt art{QStringLiteral("01_paragraphen_profi"), 605, 248};

TEST(AvatarFit, AWideAreaFitsByHeightAndCentresTheCanvas)
{
    const AvatarFit fit = fitAvatar(QSizeF(400, 300), art);
    // Here the height limits the scale: 300 / 1254 is smaller than 400 / 860, so the canvas spans
    // the full height and is centred across.
    const double s = 300.0 / 1254;
    EXPECT_DOUBLE_EQ(fit.scale, s);
    EXPECT_DOUBLE_EQ(fit.canvas.left(), (400 - 860 * s) / 2);
    EXPECT_DOUBLE_EQ(fit.canvas.top(), 0);
    EXPECT_DOUBLE_EQ(fit.canvas.height(), 300);
    EXPECT_DOUBLE_EQ(fit.feet.x(), fit.canvas.left() + 395 * s);
    EXPECT_DOUBLE_EQ(fit.feet.y(), 1228 * s);
    EXPECT_DOUBLE_EQ(fit.overlayOrigin.x(), fit.feet.x());
    EXPECT_DOUBLE_EQ(fit.overlayOrigin.y(), 128 * s);
}

TEST(AvatarFit, ATallAreaFitsByWidthAndLeavesTheSpareRoomAbove)
{
    const AvatarFit fit = fitAvatar(QSizeF(300, 600), art);
    // Here the width limits the scale: 300 / 860 is smaller than 600 / 1254, so the canvas spans
    // the width and rests on the bottom edge.
    const double s = 300.0 / 860;
    EXPECT_DOUBLE_EQ(fit.scale, s);
    EXPECT_DOUBLE_EQ(fit.canvas.left(), 0);
    EXPECT_DOUBLE_EQ(fit.canvas.bottom(), 600);
    EXPECT_GT(fit.canvas.top(), 0);
}

TEST(GroundShadow, ShrinksWhileTheFigureIsLifted)
{
    const struct {
        double bob;
        double factor;
    } cases[] = {{-0.2, 1.0}, {0.0, 1.0}, {0.045, 0.82}, {0.1, 0.6}, {0.5, 0.6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bob);
        EXPECT_NEAR(shadowFactor(c.bob), c.factor, 1e-12);
    }
    // Fitting an area the size of the canvas gives scale 1, so the shadow's sizes read directly in
    // design units.
    const AvatarFit fit = fitAvatar(QSizeF(860, 1254), art);
    const QRectF shadow = groundShadowRect(fit, 0.045);
    EXPECT_NEAR(shadow.width(), 2 * 190 * 0.82, 1e-9);
    EXPECT_NEAR(shadow.height(), 36, 1e-9);
    EXPECT_EQ(shadow.center(), fit.feet);
}

TEST(DecodeWidth, SmallAndMediumViewsShareReducedPictures)
{
    // The unbounded cases expect an infinite height to be treated as 300.
    const double unbounded = std::numeric_limits<double>::infinity();
    const struct {
        double height;
        double ratio;
        std::optional<int> width;
    } cases[] = {
        {200, 1, 180},          // needs about 110
        {328, 1, 180},          // about 179.95
        {329, 1, 360},          // about 180.5
        {656, 1, 360},          // about 359.9
        {657, 1, std::nullopt}, // about 360.5
        {400, 2, std::nullopt}, // about 439
        {unbounded, 1, 180},    // counts as 300: about 165
        {unbounded, 2, 360},    // about 329
    };
    // Widths snap to 180, 360 or the full picture (nullopt), by the width needed at that height
    // and ratio.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " at ratio " + std::to_string(c.ratio));
        EXPECT_EQ(decodeWidthFor(c.height, c.ratio), c.width);
    }
}

TEST(DecodeWidth, NeverWiderThanThePictureItself)
{
    // The aspect ratio is kept and rounded to the nearest pixel: 180 × 1254 / 860 ≈ 262.5 gives
    // 262, and 360 gives 525. A 120-wide picture asked for 180 stays as it is.
    EXPECT_EQ(decodedSize(QSize(860, 1254), 180), QSize(180, 262));
    EXPECT_EQ(decodedSize(QSize(860, 1254), 360), QSize(360, 525));
    EXPECT_EQ(decodedSize(QSize(860, 1254), std::nullopt), QSize(860, 1254));
    EXPECT_EQ(decodedSize(QSize(120, 175), 180), QSize(120, 175));
}

} // namespace
} // namespace lumora
