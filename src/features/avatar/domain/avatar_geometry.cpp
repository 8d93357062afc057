/*
 * Places the avatar's design canvas inside a paint area. From that placement it derives the feet
 * point, the origin of the mood overlays and the ground-shadow ellipse, which shrinks as the
 * figure lifts.
 */
#include "features/avatar/domain/avatar_geometry.h"

#include <algorithm>

namespace lumora {

AvatarFit fitAvatar(QSizeF size, const AvatarArt &art)
{
    AvatarFit fit;
    // Taking the smaller ratio keeps the whole canvas visible: a 430 × 1254 area gives scale 0.5
    // and a 430 × 627 canvas at y 627.
    fit.scale = std::min(size.width() / avatarCanvasWidth, size.height() / avatarCanvasHeight);
    const double w = avatarCanvasWidth * fit.scale;
    const double h = avatarCanvasHeight * fit.scale;
    // Standing on the bottom edge: spare height stays above the figure.
    fit.canvas = QRectF((size.width() - w) / 2, size.height() - h, w, h);
    fit.feet = QPointF(fit.canvas.left() + (art.anchorX - avatarCentreLineOffset) * fit.scale,
                       fit.canvas.top() + avatarFeetY * fit.scale);
    fit.overlayOrigin = QPointF(fit.feet.x(), fit.canvas.top() + (art.neckY - avatarOverlayLift) * fit.scale);
    return fit;
}

double shadowFactor(double bob)
{
    // Lift 0 gives 1 and lift 0.1 gives 0.6; higher lifts stay at 0.6, and negative lifts stay at
    // 1.
    return std::clamp(1 - 4 * bob, 0.6, 1.0);
}

QRectF groundShadowRect(const AvatarFit &fit, double bob)
{
    // The shadow is 190 design units wide on each side of the feet and 18 high on each side; only
    // its width follows the lift.
    const double halfWidth = 190 * fit.scale * shadowFactor(bob);
    const double halfHeight = 18 * fit.scale;
    return QRectF(fit.feet.x() - halfWidth, fit.feet.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

} // namespace lumora
