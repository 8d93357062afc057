/*
 * Checks the pure geometry functions behind the painters without rendering anything: the coin
 * layout as it scales with size, stamp lengths, folder progress dots, dash runs and leader-dot
 * positions. Each test calls a geometry function with a size and compares the returned struct or
 * list against numbers worked out from the radius r = size / 2, or against literal positions.
 */
#include "core/design/painters/coin_art.h"
#include "core/design/painters/folder_art.h"
#include "core/design/painters/line_art.h"
#include "core/design/painters/stamp_art.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumora;

namespace {

// One row of expected coin geometry. fieldRadiusOverR and glyphOverR are ratios that the test
// multiplies by r, while ringWidth is an absolute width in pixels.
struct CoinCase {
    qreal size;
    bool large;
    int beads;
    qreal fieldRadiusOverR;
    bool ring;
    qreal ringWidth;
    qreal glyphOverR;
};

// Exists only to carry CoinCase rows into the parameterised test below.
class CoinSizes : public ::testing::TestWithParam<CoinCase> {};

} // namespace

TEST_P(CoinSizes, DetailFollowsThePaintedSize) {
    const CoinCase c = GetParam();
    const CoinGeometry g = coinGeometry(c.size);
    // r converts the ratio columns into pixels: for size 30, r = 15, so the expected field radius
    // is 0.66 * 15 = 9.9 and the glyph size is 1.04 * 15 = 15.6.
    const qreal r = c.size / 2;
    EXPECT_EQ(g.large, c.large);
    EXPECT_EQ(g.beads.size(), c.beads);
    EXPECT_DOUBLE_EQ(g.fieldRadius, c.fieldRadiusOverR * r);
    EXPECT_EQ(g.ring, c.ring);
    EXPECT_NEAR(g.ringWidth, c.ringWidth, 1e-9);
    EXPECT_DOUBLE_EQ(g.glyphSize, c.glyphOverR * r);
}

// The rows sit on both sides of two switches. Between 24 and 30 the coin turns large, gaining 28
// beads and a narrower field. Between 20 and 19.9 the ring disappears. At 76 (r = 38) the ring
// width is 0.04 * 38 = 1.52, above the 0.6 it keeps at the smaller sizes.
INSTANTIATE_TEST_SUITE_P(Painters, CoinSizes,
                         ::testing::Values(
                             // The pill and chip size: no beads, wide field, the ring at its minimum width.
                             CoinCase{24, false, 0, 0.72, true, 0.6, 1.2},
                             CoinCase{30, true, 28, 0.66, true, 0.6, 1.04},
                             CoinCase{76, true, 28, 0.66, true, 0.04 * 38, 1.04},
                             CoinCase{20, false, 0, 0.72, true, 0.6, 1.2},
                             CoinCase{19.9, false, 0, 0.72, false, 0.6, 1.2}));

TEST(Painters, CoinBeadsSitOnTheirCircle) {
    const CoinGeometry g = coinGeometry(40);
    ASSERT_EQ(g.beads.size(), 28);
    EXPECT_NEAR(g.beads.first().x(), 20 + 0.77 * 20, 1e-9);
    EXPECT_NEAR(g.beads.first().y(), 20, 1e-9);
    // A quarter turn on (k = 7) is straight below the centre: angles run clockwise on screen.
    EXPECT_NEAR(g.beads.at(7).x(), 20, 1e-9);
    EXPECT_NEAR(g.beads.at(7).y(), 20 + 0.77 * 20, 1e-9);
    EXPECT_DOUBLE_EQ(g.beadRadius, 0.6);
}

// At size 16 (r = 8), the proportional values would be 0.035 * 8 = 0.28 and 0.06 * 8 = 0.48, so
// the floors of 0.5 and 0.8 apply. At size 100 (r = 50), 1.75 and 3.0 exceed those floors and are
// used as they are.
TEST(Painters, CoinShadowAndHighlightKeepTheirMinimumsOnSmallCoins) {
    const CoinGeometry small = coinGeometry(16);
    EXPECT_DOUBLE_EQ(small.shadowOffset, 0.5);
    EXPECT_DOUBLE_EQ(small.highlightWidth, 0.8);
    const CoinGeometry large = coinGeometry(100);
    EXPECT_DOUBLE_EQ(large.shadowOffset, 0.035 * 50);
    EXPECT_DOUBLE_EQ(large.highlightWidth, 0.06 * 50);
    EXPECT_DOUBLE_EQ(large.highlightRadius, 0.88 * 50 * 0.93);
}

TEST(Painters, StampLengthsAreFractionsOfItsRadius) {
    // Opacity affects only the colour's alpha. rgb() reports the colour with full alpha, so it
    // matches the opaque brand red. The 0.003 tolerance on alphaF allows for alpha being stored in
    // integer steps.
    const StampGeometry s = stampGeometry(76, 0.25);
    EXPECT_DOUBLE_EQ(s.outerRingRadius, 0.92 * 38);
    EXPECT_DOUBLE_EQ(s.innerRingWidth, 0.04 * 38);
    EXPECT_DOUBLE_EQ(s.labelMaxWidth, 1.4 * 38);
    EXPECT_DOUBLE_EQ(s.glyphCentreY, -0.12 * 38);
    EXPECT_EQ(s.color.rgb(), 0xFFBA0C2Fu);
    EXPECT_NEAR(s.color.alphaF(), 0.25, 0.003);
}

namespace {

// The expected dots in order, each with its centre x as a fraction of the 100-pixel width and
// whether it is filled.
struct DotCase {
    int stamped;
    int total;
    std::vector<std::pair<qreal, bool>> dots; // x as a fraction of the width, filled
};

class FolderDots : public ::testing::TestWithParam<DotCase> {};

} // namespace

TEST_P(FolderDots, SpreadFromTwentyToEightyPercent) {
    const DotCase c = GetParam();
    // Width 100 and height 78 put every dot on the row 0.8 * 78 = 62.4, with a fixed radius of
    // 4.5.
    const QList<FolderDot> dots = folderDots(100, 78, c.stamped, c.total);
    ASSERT_EQ(dots.size(), static_cast<qsizetype>(c.dots.size()));
    for (qsizetype i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].centre.x(), c.dots[i].first * 100, 1e-9) << "dot " << i;
        EXPECT_DOUBLE_EQ(dots[i].centre.y(), 0.8 * 78);
        EXPECT_DOUBLE_EQ(dots[i].radius, 4.5);
        EXPECT_EQ(dots[i].stamped, c.dots[i].second) << "dot " << i;
    }
}

// A total of 0 or 1 yields a single centre dot at 50 %, and so do negative counts. Three stages
// spread across 20, 50 and 80 %. A stamped count above the total (5 of 2) fills every dot.
INSTANTIATE_TEST_SUITE_P(Painters, FolderDots,
                         ::testing::Values(DotCase{0, 0, {{0.5, false}}}, DotCase{0, 1, {{0.5, false}}},
                                           DotCase{1, 1, {{0.5, true}}},
                                           DotCase{1, 3, {{0.2, true}, {0.5, false}, {0.8, false}}},
                                           DotCase{5, 2, {{0.2, true}, {0.8, true}}},
                                           DotCase{-1, -4, {{0.5, false}}}));

TEST(Painters, DashesRunSevenOnFiveOffAndStopAtTheEnd) {
    // The period is 12: a 7-pixel dash followed by a 5-pixel gap. Length 30 starts dashes at 0, 12
    // and 24, and the last one is cut at 30. At length 24 the third dash would start exactly at
    // the end, so it is left out. Length 5 cuts the first dash to 5.
    EXPECT_EQ(dashSegments(30), (QList<Dash>{{0, 7}, {12, 19}, {24, 30}}));
    EXPECT_EQ(dashSegments(31), (QList<Dash>{{0, 7}, {12, 19}, {24, 31}}));
    EXPECT_EQ(dashSegments(24), (QList<Dash>{{0, 7}, {12, 19}}));
    EXPECT_EQ(dashSegments(5), (QList<Dash>{{0, 5}}));
    EXPECT_TRUE(dashSegments(0).isEmpty());
}

TEST(Painters, LeaderDotsEveryFourPixelsBelowTheWidth) {
    // Positions run 1, 5, 9, … and are kept only while strictly below the width. So 13 drops the
    // dot at 13, while 13.5 keeps it. Width 1 yields no dots and width 1.5 yields one.
    EXPECT_EQ(dotPositions(13), (QList<qreal>{1, 5, 9}));
    EXPECT_EQ(dotPositions(13.5), (QList<qreal>{1, 5, 9, 13}));
    EXPECT_EQ(dotPositions(1), QList<qreal>{});
    EXPECT_EQ(dotPositions(1.5), QList<qreal>{1});
}
