/*
 * Paints a QML item as parallel diagonal strokes in one colour, clipped to the item, inside a
 * 1-unit outline. Setting a different colour emits colorChanged and schedules a repaint.
 */
#include "hatch_painter.h"

#include <QPainter>

namespace lumora {

HatchPainter::HatchPainter(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void HatchPainter::paint(QPainter *painter) {
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0)
        return;
    painter->save();
    painter->setClipRect(QRectF(0, 0, w, h));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(_color, 1.6, Qt::SolidLine, Qt::FlatCap));
    // Starting at -h lets strokes begun left of the item still cover its lower-left corner; each
    // rises at 45 degrees, 5 units apart.
    for (qreal x = -h; x < w; x += 5)
        painter->drawLine(QPointF(x, h), QPointF(x + h, 0));
    painter->setPen(QPen(_color, 1.0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    painter->restore();
}

void HatchPainter::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    emit colorChanged();
    update();
}

} // namespace lumora
