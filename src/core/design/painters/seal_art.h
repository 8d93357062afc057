#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace lumora {

/// The scalloped seal with a paragraph sign, for one square side: all
/// lengths in painted pixels, measured from the centre.
struct SealGeometry {
    QPointF centre;
    qreal discRadius = 0;
    /// Eight small discs on the edge, every 45 degrees.
    qreal scallopRadius = 0;
    qreal scallopDistance = 0;
    qreal outerRingRadius = 0;
    qreal outerRingWidth = 0;
    qreal innerRingRadius = 0;
    qreal innerRingWidth = 0;
    qreal glyphSize = 0;
};

/// The seal drawn on a 92-unit square scaled to `side`.
SealGeometry sealGeometry(qreal side);

/// The serif faces of the seal's "§", first found wins.
QStringList sealFamilies();
/// The first of them installed, for text items that take one family.
QString sealFamily();

/// The disc and scallops in `color`, the rings and the "§" in `ink`.
void paintSeal(QPainter &painter, const SealGeometry &seal, const QColor &color, const QColor &ink);

} // namespace lumora
