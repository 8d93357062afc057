/*
 * A Qt Quick item that paints the seal through sealGeometry and paintSeal; the item's height is
 * not used.
 */
#include "seal_painter.h"

#include "core/design/painters/seal_art.h"

namespace lumora {

// Both colours start as invalid default QColors until they are set.
SealPainter::SealPainter(QQuickItem *parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void SealPainter::paint(QPainter *painter) { paintSeal(*painter, sealGeometry(width()), _color, _ink); }

void SealPainter::setColor(const QColor &color) {
    if (color == _color)
        return;
    _color = color;
    emit colorChanged();
    update();
}

void SealPainter::setInkColor(const QColor &color) {
    if (color == _ink)
        return;
    _ink = color;
    emit inkColorChanged();
    update();
}

} // namespace lumora
