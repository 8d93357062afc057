/*
 * A Qt Quick item that paints the stamp through stampGeometry and paintStamp, building its
 * geometry from the width alone on each paint.
 */
#include "stamp_painter.h"

#include "core/design/painters/stamp_art.h"

namespace lumora {

// Ink starts as stampRed, matching stampGeometry's default ink.
StampPainter::StampPainter(QQuickItem *parent) : QQuickPaintedItem(parent), _ink(QColor::fromRgba(stampRed)) {
    setAntialiasing(true);
}

void StampPainter::paint(QPainter *painter) {
    paintStamp(*painter, stampGeometry(width(), _inkOpacity, _ink), _label);
}

void StampPainter::setLabel(const QString &label) {
    if (label == _label)
        return;
    _label = label;
    emit labelChanged();
    update();
}

// A changed opacity repaints, since stampGeometry folds it into the ink's alpha.
void StampPainter::setInkOpacity(qreal opacity) {
    if (qFuzzyCompare(opacity, _inkOpacity))
        return;
    _inkOpacity = opacity;
    emit inkOpacityChanged();
    update();
}

void StampPainter::setInk(const QColor &ink) {
    if (ink == _ink)
        return;
    _ink = ink;
    emit inkChanged();
    update();
}

} // namespace lumora
