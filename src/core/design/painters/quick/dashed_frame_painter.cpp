#include "dashed_frame_painter.h"

#include "core/design/painters/line_art.h"

namespace lumora {

DashedFramePainter::DashedFramePainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DashedFramePainter::paint(QPainter *painter) {
    paintDashedFrame(*painter, size(), _color, _strokeWidth);
}

void DashedFramePainter::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    emit colorChanged();
    update();
}

// The width is part of the picture too: a frame whose stroke changed but
// whose colour did not must not keep the old lines.
void DashedFramePainter::setStrokeWidth(qreal width) {
    if (qFuzzyCompare(width, _strokeWidth))
        return;
    _strokeWidth = width;
    emit strokeWidthChanged();
    update();
}

} // namespace lumora
