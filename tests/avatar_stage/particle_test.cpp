/*
 * Tests the particle bursts and the game that holds them, with scripted random numbers so that
 * every velocity, position and fade can be worked by hand. Confetti and coin bursts are checked
 * for count, origin, launch velocity and their path under gravity. CharacterGame is checked for
 * dropping a burst once its lifespan is over, and for restarting its clock only when the mood
 * changes.
 */
#include "features/avatar/domain/character_animator.h"
#include "features/avatar/stage/character_game.h"
#include "features/avatar/stage/particle_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace lumora {
namespace {

constexpr double pi = std::numbers::pi;

/// Hands out the given numbers in turn, over and over.
RandomSource cycling(std::vector<double> values)
{
    // The counter lives in a shared pointer, so every copy of the lambda advances the same
    // position. The list must not be empty, since the modulo needs a non-zero size.
    auto next = std::make_shared<std::size_t>(0);
    return [values, next] { return values[(*next)++ % values.size()]; };
}

void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
}

TEST(Confetti, ThirtySixScrapsFannedUpFromAboveTheMiddle)
{
    // r1 = 0 (the far left of the fan), r2 = 0.75, r3 = 0.25 for every scrap.
    const ParticleBurst burst = makeConfetti(QSizeF(400, 200), cycling({0.0, 0.75, 0.25}));
    ASSERT_EQ(burst.particles().size(), 36u);
    EXPECT_EQ(burst.origin(), QPointF(200, 70));
    EXPECT_DOUBLE_EQ(burst.lifespan(), 1.6);

    const Particle &first = burst.particles().front();
    // With r1 = 0 the angle is 0.55π left of straight up. The expected speed of 260 fits 140 + 160
    // × r2 with r2 = 0.75, as in the next test.
    const double angle = -0.55 * pi - pi / 2;
    expectNear(first.velocity, QPointF(260 * std::cos(angle), 260 * std::sin(angle)));
    EXPECT_DOUBLE_EQ(first.size, 5);

    // The test expects the first five scraps to take these colours, in this order.
    const QRgb colours[] = {0xFFBA0C2F, 0xFFE2A93B, 0xFFFFFFFF, 0xFF8E0A24, 0xFFBA0C2F};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(burst.particles()[static_cast<std::size_t>(i)].colour.rgba(), colours[i]) << i;
}

TEST(Confetti, FliesUnderGravityAndFades)
{
    // r1 = 0.5: straight up at 140 + 160 × 0.5 = 220 px/s.
    ParticleBurst burst = makeConfetti(QSizeF(400, 200), cycling({0.5}));
    const Particle &p = burst.particles().front();
    expectNear(p.velocity, QPointF(0, -220));

    burst.advance(0.5);
    // After 0.5 s the height is 70 − 220 × 0.5 + ½ × 380 × 0.5² = 7.5, so confetti falls at 380
    // px/s².
    expectNear(burst.positionOf(p), QPointF(200, 70 - 110 + 0.5 * 380 * 0.25));
    burst.advance(0.3);
    // 0.8 s of a 1.6 s life is progress 0.5; the opacity is expected to be 0.65 there and 0.3 at
    // the end.
    EXPECT_DOUBLE_EQ(burst.progress(), 0.5);
    EXPECT_NEAR(burst.opacity(), 0.65, 1e-12);
    EXPECT_NEAR(ParticleBurst::confettiRotation(3, 0.5), 7, 1e-12);
    EXPECT_FALSE(burst.finished());
    burst.advance(0.8);
    // The burst is finished once its age reaches the lifespan: 0.5 + 0.3 + 0.8 = 1.6.
    EXPECT_TRUE(burst.finished());
    EXPECT_NEAR(burst.opacity(), 0.3, 1e-12);
}

TEST(CoinBurst, ThrowsCoinsUpFromBelowTheMiddle)
{
    ParticleBurst burst = makeCoinBurst(QSizeF(400, 200), 8, cycling({0.75, 0.25}));
    ASSERT_EQ(burst.particles().size(), 8u);
    EXPECT_EQ(burst.origin(), QPointF(200, 110));
    // The launch angle is expected to be 0.4 rad right of straight up, at a speed of 180 px/s.
    const double angle = 0.25 * 1.6 - pi / 2;
    expectNear(burst.particles().front().velocity, QPointF(180 * std::cos(angle), 180 * std::sin(angle)));

    burst.advance(0.6);
    // At 0.6 s, half of the 1.2 s coin life, the opacity is 0.75. The gravity term 0.5 × 260 ×
    // 0.6² means coins fall at 260 px/s².
    EXPECT_NEAR(burst.opacity(), 0.75, 1e-12);
    expectNear(burst.positionOf(burst.particles().front()),
               QPointF(200, 110) + QPointF(180 * std::cos(angle), 180 * std::sin(angle)) * 0.6
                   + QPointF(0, 0.5 * 260 * 0.36));
}

TEST(CoinBurst, ShowsThreeToSixteenCoins)
{
    const struct {
        int asked;
        int shown;
    } cases[] = {{-4, 3}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {9, 9}, {16, 16}, {17, 16}, {50, 16}};
    for (const auto &c : cases) {
        EXPECT_EQ(coinBurstCount(c.asked), c.shown) << c.asked;
        EXPECT_EQ(makeCoinBurst(QSizeF(100, 100), c.asked, cycling({0.5})).particles().size(),
                  static_cast<std::size_t>(c.shown))
            << c.asked;
    }
}

TEST(CharacterGame, BurstsLeaveWhenTheirParticlesDie)
{
    CharacterGame game(CharacterMood::happy, cycling({0.5}));
    game.setSize(QSizeF(300, 220));
    game.celebrate();
    game.coinBurst(2);
    ASSERT_EQ(game.effects().size(), 2u);
    // coinBurst(2) is raised to the minimum of 3 coins. Effects keep their insertion order, with
    // the confetti first.
    EXPECT_EQ(game.effects()[1].particles().size(), 3u);
    // Confetti starts at 0.35 of the height: 77 for a height of 220.
    EXPECT_EQ(game.effects()[0].origin(), QPointF(150, 0.35 * 220));

    game.update(1.0);
    // At 1.0 s both bursts live; at 1.25 s the coins (1.2 s) are gone; at 1.65 s the confetti (1.6
    // s) is gone too.
    EXPECT_EQ(game.effects().size(), 2u);
    game.update(0.25); // coins lived 1.2 s
    ASSERT_EQ(game.effects().size(), 1u);
    EXPECT_EQ(game.effects()[0].kind(), ParticleBurst::Kind::confetti);
    game.update(0.4); // confetti lived 1.6 s
    EXPECT_TRUE(game.effects().empty());
}

TEST(CharacterGame, OnlyADifferentMoodStartsTheMotionOver)
{
    CharacterGame game(CharacterMood::idle, cycling({0.5}));
    game.update(0.4);
    game.update(0.6);
    EXPECT_DOUBLE_EQ(game.elapsed(), 1.0);
    // Setting the same mood again keeps the clock at 1.0. A new mood resets it to 0, and the pose
    // then matches the animated pose at time 0.
    game.setMood(CharacterMood::idle);
    EXPECT_DOUBLE_EQ(game.elapsed(), 1.0);
    game.setMood(CharacterMood::happy);
    EXPECT_DOUBLE_EQ(game.elapsed(), 0.0);
    EXPECT_EQ(game.pose(), CharacterAnimator::pose(CharacterMood::happy, 0.0));
}

} // namespace
} // namespace lumora
