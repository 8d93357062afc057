/*
 * A Qt Quick item that paints the dotted leader across its size through paintDots.
 */
#include "dots_painter.h"

#include "core/design/painters/line_art.h"

namespace lumora {

DotsPainter::DotsPainter(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void DotsPainter::paint(QPainter *painter) { paintDots(*painter, size(), _color); }

// The same colour sends no signal and causes no repaint.
void DotsPainter::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    emit colorChanged();
    update();
}

} // namespace lumora
