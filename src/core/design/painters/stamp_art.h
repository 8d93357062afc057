#pragma once

#include <QColor>
#include <QRectF>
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

/// The red of the stamp where the page leaves it its own colour.
inline constexpr QRgb stampRed = 0xFFBA0C2F;

/// `opacity` is the stamp's own (0.25 faded, 0.9 otherwise); `ink` its
/// colour before that opacity.
StampGeometry stampGeometry(qreal width, qreal opacity, QColor ink = QColor::fromRgba(stampRed));

/// Where the label stands in the stamp's turned frame: its block (each line
/// centred in it) and the factor its nominal size is set at, at most 1. A
/// label too wide for the inner ring at its nominal size is set smaller, so
/// that every corner of its block stays inside the ring with a gap of one
/// inner-ring stroke.
struct StampLabelFit {
    QRectF block;
    qreal scale = 1;
};
StampLabelFit fitStampLabel(const StampGeometry &stamp, const QString &label);

void paintStamp(QPainter &painter, const StampGeometry &stamp, const QString &label);

} // namespace lumora
