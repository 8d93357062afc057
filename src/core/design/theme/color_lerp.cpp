/*
 * Blends two colours channel by channel in ARGB, rounding each channel to the nearest integer.
 */
#include "core/design/theme/color_lerp.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

int lerpChannel(int from, int to, double t) {
    // Going from 0 to 255 at t = 0.5 gives 127.5, which rounds to 128.
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

} // namespace

QColor lerpColor(const QColor &from, const QColor &to, double t) {
    if (!(t > 0.0)) // also catches NaN
        return from;
    // A t of 1 or more returns the end colour unchanged.
    if (t >= 1.0)
        return to;
    const QRgb a = from.rgba();
    const QRgb b = to.rgba();
    return QColor::fromRgba(qRgba(lerpChannel(qRed(a), qRed(b), t), lerpChannel(qGreen(a), qGreen(b), t),
                                  lerpChannel(qBlue(a), qBlue(b), t), lerpChannel(qAlpha(a), qAlpha(b), t)));
}

} // namespace lumora
