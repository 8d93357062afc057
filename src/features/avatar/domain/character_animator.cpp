/*
 * Computes the avatar's pose for each mood as closed-form functions of time, so any `t` can be
 * sampled without stored state. Sine waves drive the lift, lean and squash, and each overlay's
 * phase wraps from 0 to 1 through `positiveMod`. With reduced motion each mood gets one fixed pose
 * instead.
 */
#include "features/avatar/domain/character_animator.h"

#include <cmath>

namespace lumora {

// `fmod` keeps the sign of `value`, so the modulus is added back: −0.5 mod 1.8 gives 1.3.
double positiveMod(double value, double modulus)
{
    const double r = std::fmod(value, modulus);
    return r < 0 ? r + modulus : r;
}

namespace {

// Still poses show each overlay at its mid phase, except the thought bubble at 1; idle keeps every
// default.
CharacterPose fixedPose(CharacterMood mood)
{
    CharacterPose pose;
    switch (mood) {
    case CharacterMood::idle:
        break;
    case CharacterMood::thinking:
        pose.tilt = -0.02;
        pose.thought = 1.0;
        break;
    case CharacterMood::happy:
        pose.sparkles = 0.5;
        break;
    case CharacterMood::motivate:
        pose.star = 0.5;
        break;
    case CharacterMood::encourage:
        pose.tilt = 0.02;
        pose.heart = 0.5;
        break;
    }
    return pose;
}

} // namespace

CharacterPose CharacterAnimator::pose(CharacterMood mood, double t, bool reducedMotion)
{
    if (reducedMotion)
        return fixedPose(mood);

    // The shared wave `w` swings from −1 to 1, so the default lift runs between 0 and 0.004 of the
    // canvas height. Encourage keeps this default lift.
    const double w = std::sin(2.1 * t);
    CharacterPose pose;
    pose.bob = (w + 1) * 0.002;
    switch (mood) {
    case CharacterMood::idle:
        pose.tilt = 0.012 * std::sin(0.8 * t);
        pose.scaleY = 1 + 0.006 * w;
        break;
    case CharacterMood::thinking:
        pose.bob = (w + 1) * 0.0015;
        pose.tilt = 0.006 * std::sin(0.9 * t) - 0.025;
        // The thought bubble's phase repeats every 1.8 seconds.
        pose.thought = positiveMod(t, 1.8) / 1.8;
        break;
    case CharacterMood::happy: {
        // `v` is the hop height from 0 to 1, and `g` is its complement. At a landing (v 0) the
        // squash is strongest, with scaleX 1.02 and scaleY 0.97. At the top of a full hop (v 1)
        // the lift is 0.045 and there is no squash. After the full-hop time the hops shrink to
        // 0.35 of that height.
        const double height = t < happyFullHopSeconds ? 1.0 : 0.35;
        const double v = std::abs(std::sin(7 * t)) * height;
        const double g = 1 - v;
        pose.bob = 0.045 * v;
        pose.tilt = 0.02 * std::sin(5 * t);
        pose.scaleX = 1 + 0.02 * g * g;
        pose.scaleY = 1 - 0.03 * g * g;
        pose.sparkles = positiveMod(1.5 * t, 1.0);
        break;
    }
    case CharacterMood::motivate:
        pose.bob = 0.012 * std::abs(std::sin(4 * t));
        pose.tilt = 0.015 * std::sin(4 * t);
        pose.star = positiveMod(0.9 * t, 1.0);
        break;
    case CharacterMood::encourage:
        pose.tilt = 0.03 * std::sin(1.6 * t);
        pose.heart = positiveMod(0.7 * t, 1.0);
        break;
    }
    return pose;
}

} // namespace lumora
