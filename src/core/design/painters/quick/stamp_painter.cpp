#include "stamp_painter.h"

#include "core/design/painters/stamp_art.h"

namespace lumora {

StampPainter::StampPainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void StampPainter::paint(QPainter *painter) {
    paintStamp(*painter, stampGeometry(width(), _inkOpacity), _label);
}

void StampPainter::setLabel(const QString &label) {
    if (label == _label)
        return;
    _label = label;
    emit labelChanged();
    update();
}

void StampPainter::setInkOpacity(qreal opacity) {
    if (qFuzzyCompare(opacity, _inkOpacity))
        return;
    _inkOpacity = opacity;
    emit inkOpacityChanged();
    update();
}

} // namespace lumora
