/*
 * Paints the coin in a Qt Quick item, rebuilding its geometry from the item's width on every
 * paint.
 */
#include "coin_painter.h"

#include "core/design/painters/coin_art.h"

namespace lumora {

CoinPainter::CoinPainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CoinPainter::paint(QPainter *painter) { paintCoin(*painter, coinGeometry(width())); }

} // namespace lumora
