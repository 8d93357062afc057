/*
 * Pins down CharacterAnimator::pose for each mood. The tests cover the fixed poses given with
 * reduced motion at any time, and the sine-based bob, tilt and squash at chosen moments. They also
 * cover the happy hop's drop in height at 1.6 s, and overlay phases that stay in the unit range
 * for negative times. Expected values restate the formulas, so a changed constant fails with a
 * traced mood and time.
 */
#include "features/avatar/domain/character_animator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumora {
namespace {

struct FixedCase {
    CharacterMood mood;
    CharacterPose expected;
};

CharacterPose fixed(double tilt, std::optional<double> thought = {}, std::optional<double> sparkles = {},
                    std::optional<double> star = {}, std::optional<double> heart = {})
{
    // Only the tilt and the overlay phases are set; every other field keeps CharacterPose's
    // defaults, which a fixed pose must match exactly.
    CharacterPose p;
    p.tilt = tilt;
    p.thought = thought;
    p.sparkles = sparkles;
    p.star = star;
    p.heart = heart;
    return p;
}

TEST(CharacterAnimator, ReducedMotionGivesEachMoodItsFixedPoseAtAnyTime)
{
    // In reduced motion each mood shows at most one overlay, and it is frozen: thinking's dots at
    // 1.0, the others at 0.5.
    const FixedCase cases[] = {
        {CharacterMood::idle, fixed(0)},
        {CharacterMood::thinking, fixed(-0.02, 1.0)},
        {CharacterMood::happy, fixed(0, {}, 0.5)},
        {CharacterMood::motivate, fixed(0, {}, {}, 0.5)},
        {CharacterMood::encourage, fixed(0.02, {}, {}, {}, 0.5)},
    };
    for (const FixedCase &c : cases) {
        // A late time such as 12.5 shows that the result ignores t.
        for (double t : {0.0, 0.73, 12.5}) {
            SCOPED_TRACE(characterMoodLabel(c.mood).toStdString() + " at " + std::to_string(t));
            EXPECT_EQ(CharacterAnimator::pose(c.mood, t, true), c.expected);
        }
    }
}

TEST(CharacterAnimator, AnimatedPosesAtChosenMoments)
{
    const double t = 0.5;
    // w is the breathing wave, so idle's bob (w + 1) × 0.002 stays between 0 and 0.004 and never
    // goes below the ground.
    const double w = std::sin(2.1 * t);

    const CharacterPose idle = CharacterAnimator::pose(CharacterMood::idle, t);
    EXPECT_DOUBLE_EQ(idle.bob, (w + 1) * 0.002);
    EXPECT_DOUBLE_EQ(idle.tilt, 0.012 * std::sin(0.8 * t));
    EXPECT_DOUBLE_EQ(idle.scaleX, 1);
    EXPECT_DOUBLE_EQ(idle.scaleY, 1 + 0.006 * w);
    EXPECT_FALSE(idle.thought || idle.sparkles || idle.star || idle.heart);

    const CharacterPose thinking = CharacterAnimator::pose(CharacterMood::thinking, 2.7);
    EXPECT_DOUBLE_EQ(thinking.bob, (std::sin(2.1 * 2.7) + 1) * 0.0015);
    EXPECT_DOUBLE_EQ(thinking.tilt, 0.006 * std::sin(0.9 * 2.7) - 0.025);
    // 2.7 mod 1.8 = 0.9, and 0.9 / 1.8 = 0.5: the dots cycle every 1.8 s.
    EXPECT_NEAR(*thinking.thought, 0.5, 1e-12); // (2.7 mod 1.8) / 1.8

    const CharacterPose motivate = CharacterAnimator::pose(CharacterMood::motivate, 1.5);
    // sin(6.0) is sin(4 × 1.5), so the jump runs at 4 rad/s. The star's 1.35 is 0.9 × 1.5.
    EXPECT_DOUBLE_EQ(motivate.bob, 0.012 * std::abs(std::sin(6.0)));
    EXPECT_DOUBLE_EQ(motivate.tilt, 0.015 * std::sin(6.0));
    EXPECT_NEAR(*motivate.star, 0.35, 1e-12); // 1.35 mod 1

    const CharacterPose encourage = CharacterAnimator::pose(CharacterMood::encourage, 2.0);
    // The arguments scale with t = 2.0: tilt 1.6 t = 3.2, heart 0.7 t = 1.4, bob 2.1 t = 4.2.
    EXPECT_DOUBLE_EQ(encourage.tilt, 0.03 * std::sin(3.2));
    EXPECT_NEAR(*encourage.heart, 0.4, 1e-12); // 1.4 mod 1
    EXPECT_DOUBLE_EQ(encourage.bob, (std::sin(4.2) + 1) * 0.002);
}

TEST(CharacterAnimator, HappyHopsFullHeightForItsFirstSecondsThenSmaller)
{
    // |sin 7t| is 1 at t = π/14 and again at t = π/14 + 4π/7 > 1.6.
    const double top = M_PI / 14;
    // At the top of the first hop the bob is the full 0.045 and the squash is gone.
    const CharacterPose first = CharacterAnimator::pose(CharacterMood::happy, top);
    EXPECT_NEAR(first.bob, 0.045, 1e-12);
    EXPECT_NEAR(first.scaleX, 1, 1e-12);
    EXPECT_NEAR(first.scaleY, 1, 1e-12);
    // The sparkle phase runs at 1.5 per second, wrapped to the unit range.
    EXPECT_NEAR(*first.sparkles, std::fmod(1.5 * top, 1.0), 1e-12);

    const CharacterPose later = CharacterAnimator::pose(CharacterMood::happy, top + 4 * M_PI / 7);
    // After 1.6 s the same peak is only 0.35 of the height.
    EXPECT_NEAR(later.bob, 0.045 * 0.35, 1e-12);

    // The switch happens exactly at 1.6 s.
    const double v = std::abs(std::sin(7 * 1.6));
    // Both sides use the same |sin 11.2|, so the only difference is the 0.35 factor: the change is
    // a step, not a fade.
    EXPECT_NEAR(CharacterAnimator::pose(CharacterMood::happy, 1.6 - 1e-9).bob, 0.045 * v, 1e-8);
    EXPECT_NEAR(CharacterAnimator::pose(CharacterMood::happy, 1.6).bob, 0.045 * v * 0.35, 1e-12);

    // On landing the figure squashes: wider and lower.
    const CharacterPose landing = CharacterAnimator::pose(CharacterMood::happy, 0.0);
    // At t = 0 the figure is on the ground (|sin 0| = 0) and squashed to 1.02 wide by 0.97 high.
    EXPECT_DOUBLE_EQ(landing.bob, 0);
    EXPECT_DOUBLE_EQ(landing.scaleX, 1.02);
    EXPECT_DOUBLE_EQ(landing.scaleY, 0.97);
}

TEST(CharacterAnimator, PhasesStayInTheUnitRangeForNegativeTimes)
{
    // positiveMod keeps the result in [0, m): −0.25 gives 0.75, and −2 + 2 × 1.8 gives 1.6.
    EXPECT_NEAR(positiveMod(-0.25, 1.0), 0.75, 1e-12);
    EXPECT_NEAR(positiveMod(-2.0, 1.8), 1.6, 1e-12);
    const CharacterPose thinking = CharacterAnimator::pose(CharacterMood::thinking, -0.9);
    // −0.9 mod 1.8 = 0.9, and 0.9 / 1.8 = 0.5, the same phase as at 2.7.
    EXPECT_NEAR(*thinking.thought, 0.5, 1e-12);
}

} // namespace
} // namespace lumora
