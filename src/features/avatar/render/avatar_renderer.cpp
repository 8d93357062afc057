/*
 * Paints in a fixed order: the backdrop, the ground shadow, the posed figure, and the mood
 * overlays. The backdrop is a cached copy when a `BackdropCache` is given, and is painted directly
 * otherwise. `paint` fits the art to the size and measures the device scale before the pose is
 * applied. It then moves, tilts and scales the painter about the figure's feet, and draws the
 * figure and the overlays under that same transform so they move together. The renderer only
 * points at the caches and does not own them.
 */
#include "features/avatar/render/avatar_renderer.h"

#include "core/design/theme/color_lerp.h"
#include "features/avatar/domain/avatar_geometry.h"
#include "features/avatar/render/backdrop_cache.h"
#include "features/avatar/render/figure_cache.h"
#include "features/avatar/render/mood_overlays.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace lumora {

AvatarRenderer::AvatarRenderer(const AvatarScene &scene, std::optional<QColor> backdrop, FigureCache *figureCache,
                               BackdropCache *backdropCache)
    : _scene(scene), _backdrop(backdrop), _figureCache(figureCache), _backdropCache(backdropCache)
{
}

void AvatarRenderer::paintBackdrop(QPainter &painter, QSizeF size, QColor colour)
{
    const QColor tint = QColor::fromRgba(backdropTint);
    const double w = size.width();
    const double h = size.height();
    // Saved and restored so the pen, brush and hints stay local to the backdrop.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, colour);
    // The bottom of the gradient sits 6% of the way toward the tint.
    gradient.setColorAt(1, lerpColor(colour, tint, 0.06));
    painter.fillRect(QRectF(0, 0, w, h), gradient);
    painter.setBrush(lerpColor(colour, tint, 0.08));
    // The floor is centred at 98% of the height with a horizontal radius of 0.6 × width, so it is
    // wider than the view and runs past both sides.
    painter.drawEllipse(QPointF(w / 2, 0.98 * h), 0.6 * w, 0.08 * h);
    painter.restore();
}

void AvatarRenderer::paint(QPainter &painter, QSizeF size, const CharacterPose &pose) const
{
    const AvatarFit fit = fitAvatar(size, _scene.art);
    const double s = fit.scale;
    // With no backdrop colour, nothing is painted under the figure.
    if (_backdrop && _backdropCache)
        _backdropCache->paint(painter, size, *_backdrop);
    else if (_backdrop)
        paintBackdrop(painter, size, *_backdrop);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(shadowColour));
    // Drawn before the pose transform, so the shadow does not tilt or scale with the figure.
    painter.drawEllipse(groundShadowRect(fit, pose.bob));

    const QPointF feet = fit.feet;
    // Device pixels per logical unit before the pose, for the reduced copy.
    const double deviceScale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    // The feet are lifted by bob × canvas height × fit scale, then the painter rotates (radians to
    // degrees) and scales, and is moved back. This makes the feet the pivot.
    painter.translate(feet.x(), feet.y() - pose.bob * avatarCanvasHeight * s);
    painter.rotate(pose.tilt * 180.0 / std::numbers::pi);
    painter.scale(pose.scaleX, pose.scaleY);
    painter.translate(-feet.x(), -feet.y());

    // The reduced copy is asked for at the canvas size in device pixels, rounded up. Without a
    // cache the full picture is drawn.
    const QImage &picture = _figureCache
        ? _figureCache->figureFor(_scene.picture,
                                  QSize(static_cast<int>(std::ceil(fit.canvas.width() * deviceScale)),
                                        static_cast<int>(std::ceil(fit.canvas.height() * deviceScale))))
        : _scene.picture;
    // The source rectangle is the whole image, so either the full picture or the reduced one fills
    // the same canvas.
    painter.drawImage(fit.canvas, picture, QRectF(picture.rect()));

    const QPointF origin = fit.overlayOrigin;
    if (pose.thought)
        moodOverlays::paintThoughtBubble(painter, origin, s, *pose.thought);
    if (pose.sparkles)
        moodOverlays::paintSparkles(painter, origin, s, *pose.sparkles);
    if (pose.star)
        moodOverlays::paintStar(painter, origin, s, *pose.star);
    if (pose.heart)
        moodOverlays::paintHeart(painter, origin, s, *pose.heart);
    // Undoes the pose transform and the hints set above.
    painter.restore();
}

} // namespace lumora
