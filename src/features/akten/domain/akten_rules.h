#pragma once

namespace lumora {

/// The pass rule of an Akte stage round.
struct AktenRules {
    /// Whether `correct` of `total` answers stamp the stage: at least 60 %,
    /// with a small tolerance so that exact fractions such as 3 of 5 are not
    /// lost to rounding; never for an empty round.
    static bool passed(int correct, int total);
};

} // namespace lumora
