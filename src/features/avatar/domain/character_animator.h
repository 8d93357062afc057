#pragma once

#include "features/avatar/domain/character_mood.h"
#include "features/avatar/domain/character_pose.h"

namespace lumora {

/// The figure's motion for each mood as a pure function of time.
struct CharacterAnimator {
    /// The pose `t` seconds after the mood was set; with `reducedMotion` the
    /// mood's fixed pose, whatever `t` is.
    static CharacterPose pose(CharacterMood mood, double t, bool reducedMotion = false);

    /// How long `happy` hops at full height before it settles to smaller hops.
    static constexpr double happyFullHopSeconds = 1.6;
};

/// The remainder of `value` divided by `modulus`, never negative.
double positiveMod(double value, double modulus);

} // namespace lumora
