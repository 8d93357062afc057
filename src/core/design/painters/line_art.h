#pragma once

#include <QColor>
#include <QList>
#include <QSizeF>

class QPainter;

namespace lumora {

/// One dash along a line, from `start` to `end` in pixels from its origin.
struct Dash {
    qreal start = 0;
    qreal end = 0;

    friend bool operator==(const Dash &, const Dash &) = default;
};

/// The dashes of a line of `length`: 7 pixels on, 5 off, starting at 0, the
/// last one cut at the end.
QList<Dash> dashSegments(qreal length);

/// Draws the four dashed edges of a frame of `size`, each line half the
/// stroke inside its edge so the whole stroke stays within the frame.
void paintDashedFrame(QPainter &painter, QSizeF size, const QColor &color, qreal strokeWidth);

/// The x positions of a dotted leader across `width`: 1, 5, 9, … below it.
QList<qreal> dotPositions(qreal width);

inline constexpr qreal leaderDotRadius = 0.9;

/// Draws the dotted leader on the horizontal middle of `size`.
void paintDots(QPainter &painter, QSizeF size, const QColor &color);

} // namespace lumora
