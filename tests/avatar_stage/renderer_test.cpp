/*
 * Paints avatars into small images and checks single pixels or alpha sums, so the drawn result is
 * pinned down and not only the arithmetic. The tests cover the backdrop gradient and floor, where
 * the figure and its ground shadow land as the pose lifts, and each mood overlay at a set phase.
 * They also check the two-tone coin, and that ParticleSprites matches direct painting. Scenes use
 * a solid picture, often transparent so only the shadow and overlays show, and positions come from
 * fitAvatar so the checks follow the layout.
 */
#include "core/design/theme/color_lerp.h"
#include "features/avatar/domain/avatar_geometry.h"
#include "features/avatar/render/avatar_renderer.h"
#include "features/avatar/render/mood_overlays.h"
#include "features/avatar/stage/coin_painter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

const AvatarArt art{QStringLiteral("01_paragraphen_profi"), 605, 248};

// A transparent premultiplied image, so any pixel with alpha has been painted.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

AvatarScene sceneOf(QColor fill)
{
    // 86 × 125 is about a tenth of the 860 × 1254 canvas; a solid fill makes every covered pixel
    // the same colour.
    QImage picture(86, 125, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return AvatarScene{art, picture};
}

// Paints one frame without a figure cache. Without a backdrop, everything outside the figure and
// its overlays stays transparent.
QImage render(const AvatarScene &scene, QSize size, const CharacterPose &pose, std::optional<QColor> backdrop = {})
{
    QImage image = blank(size.width(), size.height());
    QPainter painter(&image);
    AvatarRenderer(scene, backdrop).paint(painter, QSizeF(size), pose);
    return image;
}

/// Compares colours channel by channel, allowing for gradient rounding.
void expectColour(QRgb actual, QRgb expected, int tolerance = 1)
{
    // The tolerance applies to each channel on its own; the default is 1.
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance);
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance);
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance);
    EXPECT_NEAR(qAlpha(actual), qAlpha(expected), tolerance);
}

TEST(AvatarBackdrop, AGradientTowardsRedAndAFloorUnderTheFigure)
{
    const QColor c = QColor::fromRgba(0xFFF2EEE6);
    const QColor red = QColor::fromRgba(0xFFBA0C2F);
    QImage image = blank(200, 400);
    QPainter painter(&image);
    AvatarRenderer::paintBackdrop(painter, QSizeF(200, 400), c);
    painter.end();

    // The gradient rises linearly from the base colour at the top to 6% towards red at the bottom.
    // At mid-height, on the left edge outside the floor, that gives 3%.
    expectColour(image.pixel(100, 0), c.rgba());
    expectColour(image.pixel(2, 200), lerpColor(c, red, 0.03).rgba());
    // The floor: centred at 0.98 H, 1.2 W wide and 0.16 H high.
    expectColour(image.pixel(100, 392), lerpColor(c, red, 0.08).rgba());
    // Row 340 lies above the floor, which starts at 392 − 0.08 × 400 = 360, so only the gradient
    // shows there, sampled at the pixel centre 340.5.
    expectColour(image.pixel(100, 340), lerpColor(c, red, 0.06 * 340.5 / 400).rgba());
}

TEST(AvatarRenderer, TheFigureFillsItsCanvasAndTheShadowLiesUnderTheFeet)
{
    const QSize size(430, 627); // the canvas at half size
    // The area is half the canvas, so the scale is 0.5.
    const AvatarFit fit = fitAvatar(QSizeF(size), art);
    const QImage transparent = render(sceneOf(Qt::transparent), size, CharacterPose{});
    // Black at alpha 0x26 at the feet and near the ellipse's ends.
    EXPECT_EQ(transparent.pixel(fit.feet.toPoint()), qPremultiply(0x26000000));
    // The resting shadow's half-width is 190 units, 95 px at scale 0.5: +90 is inside and +100 is
    // outside.
    EXPECT_EQ(qAlpha(transparent.pixel(int(fit.feet.x() + 90), int(fit.feet.y()))), 0x26);
    EXPECT_EQ(qAlpha(transparent.pixel(int(fit.feet.x() + 100), int(fit.feet.y()))), 0);

    // Lifted, the shadow narrows to 0.6 of its width and the figure rises.
    CharacterPose lifted;
    // A bob of 0.1 gives the 0.6 shadow factor, a half-width of 57 px: +50 is inside and +62 is
    // outside.
    lifted.bob = 0.1;
    const QImage high = render(sceneOf(Qt::transparent), size, lifted);
    EXPECT_EQ(qAlpha(high.pixel(int(fit.feet.x() + 50), int(fit.feet.y()))), 0x26);
    EXPECT_EQ(qAlpha(high.pixel(int(fit.feet.x() + 62), int(fit.feet.y()))), 0);

    const QColor blue = QColor::fromRgba(0xFF336699);
    const QImage standing = render(sceneOf(blue), QSize(400, 300), CharacterPose{});
    const AvatarFit wide = fitAvatar(QSizeF(400, 300), art);
    // At 400 × 300 the canvas fills the height, so the solid picture reaches row 298 and begins
    // exactly at canvas.left.
    EXPECT_EQ(standing.pixel(200, 298), blue.rgba());
    EXPECT_EQ(standing.pixel(int(wide.canvas.left()) + 2, 150), blue.rgba());
    EXPECT_EQ(qAlpha(standing.pixel(int(wide.canvas.left()) - 2, 150)), 0);

    const QImage up = render(sceneOf(blue), QSize(400, 300), lifted);
    // 0.1 × 1254 design units = 30 px at this size: the bottom strip is free.
    EXPECT_NE(up.pixel(200, 290), blue.rgba());
    // The lifted bottom edge is near 300 − 30 = 270, so row 265 is still covered.
    EXPECT_EQ(up.pixel(200, 265), blue.rgba());
}

TEST(AvatarRenderer, ThoughtDotsLightOneByOne)
{
    const QSize size(860, 1254);
    const AvatarFit fit = fitAvatar(QSizeF(size), art);
    // The bubble's centre, relative to the overlay origin; the dots sit 26 apart around it.
    const QPointF bubble = fit.overlayOrigin + QPointF(200, -62);
    const struct {
        double phase;
        int lit;
    } cases[] = {{0.1, 0}, {0.3, 1}, {0.6, 2}, {1.0, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phase);
        CharacterPose pose;
        pose.thought = c.phase;
        const QImage image = render(sceneOf(Qt::transparent), size, pose);
        for (int i = 0; i < 3; ++i) {
            const QRgb expected = i < c.lit ? moodOverlays::lightRed : moodOverlays::unlitDot;
            // Dot i is sampled at its centre, at offsets −26, 0 and +26.
            EXPECT_EQ(image.pixel((bubble + QPointF((i - 1) * 26, 0)).toPoint()), expected) << i;
        }
        // The bubble itself is white with a dark outline.
        EXPECT_EQ(image.pixel((bubble + QPointF(0, -30)).toPoint()), 0xFFFFFFFF);
        // 30 above the centre is inside the white bubble; 42 above lands on its outline.
        EXPECT_EQ(image.pixel((bubble + QPointF(0, -42)).toPoint()), moodOverlays::ink);
    }
}

TEST(AvatarRenderer, TheFixedHeartFloats55UnitsUpAtSeventyPercent)
{
    const QSize size(860, 1254);
    const AvatarFit fit = fitAvatar(QSizeF(size), art);
    CharacterPose pose;
    pose.heart = 0.5;
    // At phase 0.5 the heart is 180 right of and 55 above the overlay origin, and is drawn at 70%
    // opacity.
    EXPECT_EQ(moodOverlays::heartCentre(0.5), QPointF(180, -55));
    const QImage image = render(sceneOf(Qt::transparent), size, pose);
    const QRgb pixel = image.pixel((fit.overlayOrigin + QPointF(180, -55)).toPoint());
    EXPECT_NEAR(qAlpha(pixel), 0.7 * 255, 1);
    // Unpremultiplied, the pixel keeps the heart's colour; a tolerance of 2 absorbs the rounding
    // from premultiplying.
    expectColour(qUnpremultiply(pixel), qRgba(0xBA, 0x0C, 0x2F, qAlpha(pixel)), 2);
}

TEST(AvatarRenderer, SparklesAndStarFollowTheirPhase)
{
    // Sparkle 0 is largest at phase 0.5 (sin of π/2), sparkle 2 smallest.
    EXPECT_NEAR(moodOverlays::sparkleSize(0, 0.5), 26, 1e-12);
    EXPECT_NEAR(moodOverlays::sparkleSize(2, 0.5), 26 * 0.35, 1e-12);
    EXPECT_NEAR(moodOverlays::sparkleSize(1, 0.5), 26 * (0.35 + 0.65 * std::sin(M_PI * 0.75)), 1e-12);
    // The radius at 0.5 is 0.9 × 34 = 30.6.
    EXPECT_NEAR(moodOverlays::starRadius(0.25), 34, 1e-12);
    EXPECT_NEAR(moodOverlays::starRadius(0.5), 30.6, 1e-12);

    const QSize size(860, 1254);
    const AvatarFit fit = fitAvatar(QSizeF(size), art);
    CharacterPose sparkles;
    sparkles.sparkles = 0.5;
    const QImage sparkling = render(sceneOf(Qt::transparent), size, sparkles);
    EXPECT_EQ(sparkling.pixel((fit.overlayOrigin + QPointF(-175, -70)).toPoint()), moodOverlays::gold);
    EXPECT_EQ(sparkling.pixel((fit.overlayOrigin + QPointF(178, -30)).toPoint()), moodOverlays::lightRed);

    // The star points straight up at phase 0.5 and is outlined in dark gold.
    CharacterPose star;
    star.star = 0.5;
    const QImage starred = render(sceneOf(Qt::transparent), size, star);
    // The star is centred at (185, −40): 20 above lies inside its top point, and 29 lies just
    // within the 30.6 radius, on the outline.
    EXPECT_EQ(starred.pixel((fit.overlayOrigin + QPointF(185, -40 - 20)).toPoint()), moodOverlays::gold);
    EXPECT_EQ(starred.pixel((fit.overlayOrigin + QPointF(185, -40 - 29)).toPoint()), moodOverlays::darkGold);
}

TEST(CoinPainter, ARimAndAFaceOfGold)
{
    QImage image = blank(100, 200);
    QPainter painter(&image);
    // At scale 4 the thin rim is several pixels wide, and logical (12.5, 12.5) and (12.5, 37.5)
    // land at pixels (50, 50) and (50, 150).
    painter.scale(4, 4);
    paintCoin(painter, QPointF(12.5, 12.5), 1.0);
    paintCoin(painter, QPointF(12.5, 37.5), 0.5);
    painter.end();

    // Between radius 7.74 and 9: the rim; left of the sign: the face.
    EXPECT_EQ(image.pixel(50 + 33, 50), coinRimColour);
    // +33 px is 8.25 logical, within the rim band; −24 px is 6 logical, on the face.
    EXPECT_EQ(image.pixel(50 - 24, 50), coinFaceColour);
    // Faded, each disc is drawn at the opacity: on the face the rim shows through.
    EXPECT_NEAR(qAlpha(image.pixel(50 + 33, 150)), 128, 1);
    const QRgb faded = qUnpremultiply(image.pixel(50 - 24, 150));
    EXPECT_NEAR(qAlpha(faded), 191, 1);
    // The rim contributes 0.5 × 0.5 = 0.25 and the face 0.5; unpremultiplying divides by their
    // total of 0.75.
    const auto mix = [](int rim, int face) { return (rim * 0.25 + face * 0.5) / 0.75; };
    EXPECT_NEAR(qRed(faded), mix(0x9A, 0xE2), 2);
    EXPECT_NEAR(qGreen(faded), mix(0x6A, 0xA9), 2);
    EXPECT_NEAR(qBlue(faded), mix(0x10, 0x3B), 2);
    // +40 px is 10 logical, past the rim, so nothing is drawn.
    EXPECT_EQ(qAlpha(image.pixel(50 + 40, 50)), 0);
}

/// The largest difference of any channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    // Both images must have the same size; premultiplied values are compared as stored.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return worst;
}

// Sums alpha over every pixel: a measure of painted area that ignores colour and where the edge
// coverage falls.
int coverage(const QImage &image)
{
    int sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum;
}

TEST(ParticleSprites, BlittedCoinsLookLikePaintedOnesAtEveryRatioAndOpacity)
{
    struct Case {
        double ratio;
        double scale;
        double opacity;
    };
    // The cases mix device ratios, painter scales and opacities, so a sprite that ignored any of
    // them would differ from direct painting.
    for (const Case c : {Case{1, 1, 1.0}, Case{1, 1, 0.5}, Case{2, 1, 0.75}, Case{1, 4, 0.5}, Case{2, 1.5, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", scale " << c.scale << ", opacity " << c.opacity);
        const auto draw = [&](auto paint) {
            // The size is in device pixels, logical 60 × 40 times ratio and scale, so the scaled
            // coins still fit.
            QImage image(QSize(60, 40) * c.ratio * c.scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(c.ratio);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.scale(c.scale, c.scale);
            paint(painter, QPointF(15, 20));
            paint(painter, QPointF(40, 20));
            return image;
        };
        // A new sprite set for each case, so nothing built for an earlier case carries over.
        ParticleSprites sprites;
        const QImage painted = draw([&](QPainter &p, QPointF at) { paintCoin(p, at, c.opacity); });
        const QImage blitted = draw([&](QPainter &p, QPointF at) { sprites.paintCoin(p, at, c.opacity); });
        // Up to 3 levels per channel are allowed for resampling.
        EXPECT_LE(largestDifference(painted, blitted), 3);
    }
}

TEST(ParticleSprites, BlittedConfettiCoversWhatAFilledScrapCovers)
{
    for (const double degrees : {0.0, 30.0, 90.0, 135.0}) {
        for (const double ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << degrees << " degrees at ratio " << ratio);
            const QColor red = QColor::fromRgba(0xFFBA0C2F);
            const auto draw = [&](auto paint) {
                QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                paint(painter);
                return image;
            };
            const QImage filled = draw([&](QPainter &p) {
                p.translate(20, 20);
                p.rotate(degrees);
                QColor faded = red;
                faded.setAlphaF(0.6f);
                // The reference scrap is 7 long and 0.55 × 7 = 3.85 high, centred on the origin,
                // rotated, and drawn at alpha 0.6.
                p.fillRect(QRectF(-3.5, -0.275 * 7, 7, 0.55 * 7), faded);
            });
            ParticleSprites sprites;
            const QImage blitted = draw([&](QPainter &p) { sprites.paintConfetti(p, QPointF(20, 20), degrees, 7, red, 0.6); });
            // Rotated blits are compared by total alpha within 8%, not pixel by pixel.
            EXPECT_NEAR(coverage(blitted), coverage(filled), 0.08 * coverage(filled));
            // The centre is taken in device pixels, where the scrap is fully covered.
            const QPoint centre = (QPointF(20, 20) * ratio).toPoint();
            const QRgb middle = qUnpremultiply(blitted.pixel(centre));
            EXPECT_NEAR(qRed(middle), red.red(), 2);
            EXPECT_NEAR(qGreen(middle), red.green(), 2);
            EXPECT_NEAR(qBlue(middle), red.blue(), 2);
            // 0.6 × 255 = 153 at the centre.
            EXPECT_NEAR(qAlpha(middle), 153, 3);
        }
    }
}

} // namespace
} // namespace lumora
