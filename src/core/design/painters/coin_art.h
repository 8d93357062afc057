#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace lumora {

/// Every length of the coin picture for one painted size: a gold rim, a red
/// face, on large coins a ring of beads, the inner field with its gold ring
/// when there is room for one, the "§" with its shadow and a highlight arc.
struct CoinGeometry {
    qreal size = 0;
    qreal radius = 0;
    QPointF centre;
    /// At least 30 pixels: beads and the smaller inner field.
    bool large = false;
    qreal faceRadius = 0;
    QList<QPointF> beads;
    qreal beadRadius = 0;
    qreal fieldRadius = 0;
    /// The gold ring around the inner field; none below 20 pixels.
    bool ring = false;
    qreal ringWidth = 0;
    qreal glyphSize = 0;
    /// How far the glyph's shadow sits right and down.
    qreal shadowOffset = 0;
    qreal highlightRadius = 0;
    qreal highlightWidth = 0;
    /// Degrees clockwise from the positive x axis, as the screen shows them.
    qreal highlightStartDegrees = 194.4;
    qreal highlightSweepDegrees = 64.8;
};

CoinGeometry coinGeometry(qreal size);

/// Draws the coin with its bounding square at the painter's origin.
void paintCoin(QPainter &painter, const CoinGeometry &coin);

} // namespace lumora
