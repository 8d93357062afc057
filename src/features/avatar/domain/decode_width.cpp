/*
 * Picks the decode width for a still view and the decoded picture size.
 */
#include "features/avatar/domain/decode_width.h"

#include "features/avatar/domain/avatar_geometry.h"

#include <algorithm>
#include <cmath>

namespace lumora {

std::optional<int> decodeWidthFor(double maxHeight, double devicePixelRatio)
{
    const double h = std::isfinite(maxHeight) ? maxHeight : 300.0;
    // An unbounded height at pixel ratio 1 needs about 165 and gets 180. At ratio 2 it needs about
    // 329 and gets 360. At ratio 3 it needs about 494 and gets none.
    const double needed = h * devicePixelRatio * avatarCanvasWidth / avatarCanvasHeight * 0.8;
    if (needed <= 180)
        return 180;
    if (needed <= 360)
        return 360;
    return std::nullopt;
}

QSize decodedSize(QSize own, std::optional<int> width)
{
    // Keeps the picture's own size when no width is requested, when the picture has no width, or
    // when the width would not shrink it.
    if (!width || own.width() <= 0 || *width >= own.width())
        return own;
    const int w = std::max(1, *width);
    // The height follows the aspect ratio, rounded and at least 1: a 720 × 1050 picture at width
    // 360 decodes at 360 × 525.
    const int h = std::max(1, static_cast<int>(std::lround(double(own.height()) * w / own.width())));
    return QSize(w, h);
}

} // namespace lumora
