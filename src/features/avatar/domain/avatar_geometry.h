#pragma once

#include "features/shop/domain/cosmetic.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace lumora {

/// The design canvas every avatar picture is laid out on.
inline constexpr double avatarCanvasWidth = 860;
inline constexpr double avatarCanvasHeight = 1254;
/// Height of the feet on the canvas; the figure's centre line is anchor x − 210.
inline constexpr double avatarFeetY = 1228;
inline constexpr double avatarCentreLineOffset = 210;
/// The mood overlays hang this far above the neck line.
inline constexpr double avatarOverlayLift = 120;

/// Where the canvas of one avatar lands in a paint area: scaled to fit,
/// centred horizontally and standing on the bottom edge.
struct AvatarFit {
    /// Screen units per design unit.
    double scale = 0;
    QRectF canvas;
    QPointF feet;
    /// Origin of the mood overlays: on the centre line, above the neck line.
    QPointF overlayOrigin;
};

AvatarFit fitAvatar(QSizeF size, const AvatarArt &art);

/// Width factor of the ground shadow for a lift: it shrinks while the figure
/// is in the air, down to 0.6.
double shadowFactor(double bob);

/// The ground shadow's ellipse under the feet; it ignores the pose's motion.
QRectF groundShadowRect(const AvatarFit &fit, double bob);

} // namespace lumora
