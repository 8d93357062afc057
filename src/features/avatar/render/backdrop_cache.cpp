/*
 * Keeps one image of the backdrop at device resolution and paints it again only when its pixel
 * size, logical size or colour changes. Rotated transforms and empty sizes are painted straight
 * onto the painter.
 */
#include "features/avatar/render/backdrop_cache.h"

#include "features/avatar/render/avatar_renderer.h"

#include <QPainter>

#include <cmath>

namespace lumora {

void BackdropCache::paint(QPainter &painter, QSizeF size, QColor colour)
{
    const QTransform device = painter.deviceTransform();
    // Only a copy that lands pixel for pixel looks the same as painting it.
    if (device.isRotating() || size.isEmpty()) {
        AvatarRenderer::paintBackdrop(painter, size, colour);
        return;
    }
    // For example, a size of 200 × 300 at a device scale of 2 gives 400 × 600 pixels.
    const double ratio = std::abs(device.m11());
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    if (_image.size() != pixels || _size != size || _colour != colour.rgba()) {
        _image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        _image.fill(Qt::transparent);
        QPainter cached(&_image);
        // Maps the logical size onto the rounded-up pixel grid.
        cached.scale(pixels.width() / size.width(), pixels.height() / size.height());
        AvatarRenderer::paintBackdrop(cached, size, colour);
        _size = size;
        _colour = colour.rgba();
    }
    painter.drawImage(QRectF(QPointF(0, 0), size), _image);
}

} // namespace lumora
