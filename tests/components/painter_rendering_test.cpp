/*
 * Renders each painter into a fresh transparent ARGB image and samples single pixels to check
 * colours, positions and areas left clear. render() supplies the canvas and hands a painter to a
 * callback. near() compares pixels channel by channel, with a tolerance for anti-aliasing. over()
 * works out the colour a translucent fill blends to over an opaque one. Geometry comes straight
 * from the geometry functions, so these tests check that painting honours the numbers the geometry
 * tests pin down.
 */
#include "core/design/painters/coin_art.h"
#include "core/design/painters/folder_art.h"
#include "core/design/painters/line_art.h"
#include "core/design/painters/stamp_art.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

QImage render(QSize size, const std::function<void(QPainter &)> &paint) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage's pixels are not initialised, so the image is filled with transparent first.
    // That way, untouched pixels reliably read as alpha 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    // Ends painting before the image is returned, so all drawing has been applied and the painter
    // no longer holds the image.
    painter.end();
    return image;
}

/// Colour distance per channel, for anti-aliased and blended pixels.
::testing::AssertionResult near(const QImage &image, int x, int y, QRgb expected, int tolerance = 3) {
    const QRgb got = image.pixel(x, y);
    // d is the largest difference across the four channels, alpha included. For example,
    // 0xFFE9C05A against 0xFFE9C25A gives d = 2, which passes at the default tolerance of 3.
    const int d = qMax(qMax(qAbs(qRed(got) - qRed(expected)), qAbs(qGreen(got) - qGreen(expected))),
                       qMax(qAbs(qBlue(got) - qBlue(expected)), qAbs(qAlpha(got) - qAlpha(expected))));
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << got << ", expected "
                                         << expected;
}

QRgb over(QRgb top, qreal alpha, QRgb below) {
    // A straight per-channel mix whose result is opaque. White at 0.85 over 0xE8 gives 255 * 0.85
    // + 232 * 0.15 = 251.55, which rounds to 252.
    auto mix = [&](int a, int b) { return qRound(a * alpha + b * (1 - alpha)); };
    return qRgb(mix(qRed(top), qRed(below)), mix(qGreen(top), qGreen(below)), mix(qBlue(top), qBlue(below)));
}

} // namespace

TEST(PainterRendering, CoinShowsGoldBeadsAndRingOnALargeCoin) {
    // Size 200 puts the centre at (100, 100) with r = 100. Bead 0 therefore lands at x = 177 on
    // the centre row, and the ring at the field's edge lands at 0.66 * 100 = 66 to the right. The
    // ring check allows a wider tolerance of 8 for blending along the thin stroke.
    const QImage coin = render({200, 200}, [](QPainter &p) { paintCoin(p, coinGeometry(200)); });
    EXPECT_EQ(qAlpha(coin.pixel(2, 2)), 0) << "outside the disc stays clear";
    EXPECT_TRUE(near(coin, 177, 100, 0xFFE9C25A)) << "bead at 0.77 r to the right";
    EXPECT_TRUE(near(coin, 100 + 66, 100, 0xFFE9C25A, 8)) << "ring around the inner field";
    // The rim's gradient runs from light gold at the top left to dark at the bottom right.
    const QRgb topLeftRim = coin.pixel(40, 40);
    const QRgb bottomRightRim = coin.pixel(160, 160);
    EXPECT_GT(qGreen(topLeftRim), qGreen(bottomRightRim));
}

TEST(PainterRendering, SmallCoinHasNoGoldRingAroundItsField) {
    // r = 9: the field's edge is at 6.48 from the centre, where a ring would be.
    const QImage coin = render({18, 18}, [](QPainter &p) { paintCoin(p, coinGeometry(18)); });
    const QRgb edge = coin.pixel(15, 8);
    EXPECT_LT(qGreen(edge), 0x40) << std::hex << edge;
    EXPECT_GT(qRed(edge), 0x80) << std::hex << edge;
}

TEST(PainterRendering, StampRingsInBrandRedAtItsOpacity) {
    for (const qreal opacity : {0.9, 0.25}) {
        const QImage stamp = render({100, 100}, [&](QPainter &p) { paintStamp(p, stampGeometry(100, opacity), u"ERLEDIGT"_s); });
        // The expected alpha is the opacity rounded to 8 bits: 0.9 * 255 = 229.5 becomes 230, and
        // 0.25 * 255 = 63.75 becomes 64. The outer ring lies at 0.92 * 50 = 46 from the centre,
        // which gives the sample points x = 96 and y = 4.
        const QRgb red = qRgba(0xBA, 0x0C, 0x2F, qRound(opacity * 255));
        EXPECT_TRUE(near(stamp, 96, 50, red)) << "outer ring, opacity " << opacity;
        EXPECT_TRUE(near(stamp, 50, 4, red)) << "outer ring at the top, opacity " << opacity;
        EXPECT_EQ(qAlpha(stamp.pixel(90, 50)), 0) << "between the rings";
        EXPECT_EQ(qAlpha(stamp.pixel(1, 1)), 0) << "outside the stamp";
    }
}

TEST(PainterRendering, StampLabelStaysInsideTheInnerRing) {
    // Every pixel the label adds to the bare stamp lies inside the inner
    // ring's inner edge, at every size and with every label the pages use.
    for (const int size : {48, 52, 64, 76, 200}) {
        for (const QString &label : {u"ERLEDIGT"_s, u"ABGESCHL."_s, u"ABGESCHLOSSEN"_s}) {
            SCOPED_TRACE(label.toStdString() + " at " + std::to_string(size));
            const StampGeometry g = stampGeometry(size, 0.9);
            // The bare stamp is painted with an empty label. Any pixel whose alpha differs from it
            // by more than 8 is counted as label ink, and its centre's distance from the stamp
            // centre is tracked.
            const QImage bare = render({size, size}, [&](QPainter &p) { paintStamp(p, g, QString()); });
            const QImage stamp = render({size, size}, [&](QPainter &p) { paintStamp(p, g, label); });
            const qreal innerEdge = g.innerRingRadius - g.innerRingWidth / 2;
            int labelPixels = 0;
            qreal farthest = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    if (qAbs(qAlpha(stamp.pixel(x, y)) - qAlpha(bare.pixel(x, y))) <= 8)
                        continue;
                    ++labelPixels;
                    farthest = qMax(farthest, std::hypot(x + 0.5 - g.radius, y + 0.5 - g.radius));
                }
            }
            EXPECT_GT(labelPixels, 0) << "the label is painted";
            // Half a pixel of anti-aliasing around the glyphs' edges.
            EXPECT_LE(farthest, innerEdge + 0.5) << "inner edge at " << innerEdge;

            // As large as the ring allows: the block's lower corners touch the
            // room left inside the ring, or the label keeps its nominal size.
            const StampLabelFit fit = fitStampLabel(g, label);
            // The block is centred horizontally on the stamp centre, so (width / 2, bottom) is a
            // lower corner. When the label is shrunk, that corner lies exactly one full ring width
            // inside the ring's inner edge: radius − width / 2 − width = radius − 1.5 * width.
            const qreal reach = std::hypot(fit.block.width() / 2, fit.block.bottom());
            if (fit.scale < 1)
                EXPECT_NEAR(reach, g.innerRingRadius - 1.5 * g.innerRingWidth, 1e-6);
            else
                EXPECT_LE(reach, g.innerRingRadius - 1.5 * g.innerRingWidth);
            EXPECT_NEAR(fit.block.center().x(), 0, 1e-9) << "centred";
            // The top stays pinned at labelTop whatever the scale, so shrinking the label pulls
            // its lower corners inward.
            EXPECT_DOUBLE_EQ(fit.block.top(), g.labelTop);
        }
    }
}

TEST(PainterRendering, StampTakesTheInkItIsGiven) {
    const QImage stamp = render({100, 100}, [](QPainter &p) {
        // A third argument replaces the brand red as ink. The ring's alpha still comes from the
        // 0.9 opacity, giving 230.
        paintStamp(p, stampGeometry(100, 0.9, QColor::fromRgba(0xFFEA5E73)), u"ERLEDIGT"_s);
    });
    EXPECT_TRUE(near(stamp, 96, 50, qRgba(0xEA, 0x5E, 0x73, qRound(0.9 * 255)))) << "outer ring";
}

TEST(PainterRendering, FolderPanelsPlateAndStageDots) {
    // With 1 of 3 stamped, the dots sit at x = 20, 50 and 80 on the row at 62.4. The open stages
    // are sampled at their centres and show the front panel colour there. The plate is expected to
    // be white at 0.85 over that panel colour.
    const QImage folder = render({100, 78}, [](QPainter &p) { paintFolder(p, folderGeometry(100, 78, 1, 3)); });
    EXPECT_TRUE(near(folder, 20, 5, 0xFFB98D3F)) << "tab";
    EXPECT_TRUE(near(folder, 70, 16, 0xFFF6EBD4)) << "paper between the tab and the front";
    EXPECT_TRUE(near(folder, 8, 50, 0xFFE8C987)) << "front panel";
    EXPECT_TRUE(near(folder, 24, 37, over(0xFFFFFFFF, 0.85, 0xFFE8C987))) << "label plate";
    EXPECT_TRUE(near(folder, 20, 62, 0xFFBA0C2F)) << "stamped stage at 20 %";
    EXPECT_TRUE(near(folder, 50, 62, 0xFFE8C987)) << "open stage at 50 % is only a ring";
    EXPECT_TRUE(near(folder, 80, 62, 0xFFE8C987)) << "open stage at 80 % is only a ring";
    EXPECT_EQ(qAlpha(folder.pixel(60, 2)), 0) << "beside the tab";
}

TEST(PainterRendering, DashedFrameDashesAndGapsOnEveryEdge) {
    // Each edge of the 30-pixel square follows dashSegments(30): dashes over 0–7, 12–19 and 24–30.
    // Every sample point falls inside one of those dashes or inside a gap between them.
    const QImage frame = render({30, 30}, [](QPainter &p) { paintDashedFrame(p, {30, 30}, Qt::black, 2); });
    EXPECT_TRUE(near(frame, 4, 0, 0xFF000000)) << "top dash 0-7";
    EXPECT_EQ(qAlpha(frame.pixel(9, 0)), 0) << "top gap 7-12";
    EXPECT_TRUE(near(frame, 15, 29, 0xFF000000)) << "bottom dash 12-19";
    EXPECT_TRUE(near(frame, 0, 27, 0xFF000000)) << "left dash 24-30, cut at the end";
    EXPECT_EQ(qAlpha(frame.pixel(29, 21)), 0) << "right gap 19-24";
    EXPECT_EQ(qAlpha(frame.pixel(15, 15)), 0) << "inside stays clear";
}

TEST(PainterRendering, LeaderDotsOnTheMiddleLine) {
    // The strip is 5 pixels high, so row 2 is the middle line. Dots start at x = 1 and repeat
    // every 4 pixels, which inks pixels 0 and 4 and leaves pixel 2 between them clear.
    const QImage dots = render({20, 5}, [](QPainter &p) { paintDots(p, {20, 5}, Qt::black); });
    EXPECT_GT(qAlpha(dots.pixel(0, 2)), 80);
    EXPECT_GT(qAlpha(dots.pixel(4, 2)), 80);
    EXPECT_EQ(qAlpha(dots.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(dots.pixel(0, 0)), 0);
}
