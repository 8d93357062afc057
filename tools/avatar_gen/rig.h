#pragma once

#include "figure_look.h"

#include <QPointF>

#include <cmath>

namespace lumora::avatars {

/// The landmarks of a standing figure, derived from its centre line, neck line
/// and feet: the same fractions for every avatar keep the proportions equal
/// even though the neck lines differ.
struct Rig {
    Rig(double centreX, double neckY, double feetY = 1228.0)
        : cx(centreX), ny(neckY), fy(feetY), len(feetY - neckY)
    {
    }

    double cx;
    double ny;
    double fy;
    /// Neck to feet.
    double len;

    static constexpr double headRx = 80.0;
    static constexpr double headRy = 96.0;

    double headCy() const { return ny - 94.0; }
    double shoulderY() const { return ny + 58.0; }
    double waistY() const { return ny + 0.36 * len; }
    double hipY() const { return ny + 0.43 * len; }
    double hemY() const { return ny + 0.46 * len; }
    double kneeY() const { return ny + 0.72 * len; }
    double ankleY() const { return fy - 46.0; }
    double armLength() const { return 0.40 * len; }

    QPointF at(double dx, double dy) const { return {cx + dx, ny + dy}; }
    QPointF shoulder(int side) const { return at(side * 100.0, 84.0); }

    QPointF hand(Arm arm, int side, QPointF grip = {}) const
    {
        switch (arm) {
        case Arm::down:
            return at(side * 138.0, 0.45 * len);
        case Arm::chest:
            return at(side * 60.0, 0.27 * len);
        case Arm::waistOut:
            return at(side * 210.0, 0.32 * len);
        case Arm::raised:
            return at(side * 185.0, -30.0);
        case Arm::shoulderHigh:
            return at(side * 220.0, 120.0);
        case Arm::underArm:
            return at(side * 150.0, 0.40 * len);
        case Arm::frontHold:
            return at(side * 118.0, 0.31 * len);
        case Arm::grip:
            return {cx + grip.x(), fy + grip.y()};
        }
        return at(0, 0);
    }

    /// Where the elbow goes: a hand below the shoulder hangs the upper arm
    /// down beside the body; a raised or far hand bends the arm outwards.
    QPointF elbow(QPointF from, QPointF to, int side) const
    {
        const QPointF d = to - from;
        const double dist = std::hypot(d.x(), d.y());
        const double half = armLength() / 2.0;
        if (to.y() > from.y() + 80.0 && dist < 1.7 * half) {
            const double outward = std::max(0.0, side * d.x() - 30.0);
            return {from.x() + side * (30.0 + 0.5 * outward), from.y() + 0.95 * half};
        }
        const QPointF mid = (from + to) / 2.0;
        if (dist >= 2.0 * half || dist < 1.0)
            return mid;
        const double bend = std::sqrt(half * half - dist * dist / 4.0);
        QPointF normal(-d.y() / dist, d.x() / dist);
        if (normal.x() * side < 0)
            normal = -normal;
        return mid + normal * bend;
    }
};

} // namespace lumora::avatars
