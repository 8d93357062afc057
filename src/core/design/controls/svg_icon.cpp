#include "svg_icon.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

namespace lumora {

SvgIcon::SvgIcon(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SvgIcon::setSource(const QString &source) {
    if (source == _source)
        return;
    _source = source;
    if (_source.isEmpty() || !_renderer.load(_source))
        _renderer.load(QByteArray());
    emit sourceChanged();
    update();
}

void SvgIcon::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    emit colorChanged();
    update();
}

void SvgIcon::paint(QPainter *painter) {
    if (!_renderer.isValid() || width() <= 0 || height() <= 0)
        return;
    // The shapes are drawn into a picture of their own, whose covered pixels
    // then take the colour: the file's own fill colours do not count.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage picture((QSizeF(width(), height()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter shapes(&picture);
        shapes.setRenderHint(QPainter::Antialiasing);
        _renderer.render(&shapes, QRectF(QPointF(0, 0), picture.size()));
        shapes.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shapes.fillRect(picture.rect(), _color);
    }
    picture.setDevicePixelRatio(ratio);
    painter->drawImage(QRectF(0, 0, width(), height()), picture);
}

} // namespace lumora
