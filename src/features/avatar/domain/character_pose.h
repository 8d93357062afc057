#pragma once

#include <optional>

namespace lumora {

/// Where the figure is at one moment: lift, lean and squash about its feet,
/// and the phase (0 to 1) of each mood overlay that is drawn.
struct CharacterPose {
    /// Lift as a fraction of the canvas height.
    double bob = 0;
    /// Radians about the feet point; positive turns clockwise on screen.
    double tilt = 0;
    double scaleX = 1;
    double scaleY = 1;
    std::optional<double> thought;
    std::optional<double> sparkles;
    std::optional<double> star;
    std::optional<double> heart;

    friend bool operator==(const CharacterPose &, const CharacterPose &) = default;
};

} // namespace lumora
