#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace lumora {

/// The round paragraph stamp for one painted width: two rings, a large "§"
/// and the label below it, all in the brand red and turned slightly
/// anticlockwise. Lengths are relative to the stamp's centre in its turned
/// frame.
struct StampGeometry {
    qreal radius = 0;
    qreal rotation = -0.22;
    QColor color;
    qreal outerRingRadius = 0;
    qreal outerRingWidth = 0;
    qreal innerRingRadius = 0;
    qreal innerRingWidth = 0;
    qreal glyphSize = 0;
    /// Where the middle of the "§" sits, above the centre.
    qreal glyphCentreY = 0;
    qreal labelSize = 0;
    qreal labelLetterSpacing = 0;
    qreal labelMaxWidth = 0;
    /// The label block's top, below the centre.
    qreal labelTop = 0;
};

/// `opacity` is the stamp's own (0.25 faded, 0.9 otherwise).
StampGeometry stampGeometry(qreal width, qreal opacity);

void paintStamp(QPainter &painter, const StampGeometry &stamp, const QString &label);

} // namespace lumora
