#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumora::avatars {

/// Width of every outline, in design units; one weight keeps the fifty
/// figures consistent when they are shown side by side.
inline constexpr double kLine = 7.0;

/// The one outline colour of all figures.
QColor ink();

/// A colour given as 0xRRGGBB.
QColor rgb(unsigned value);

/// a blended towards b by t (0 … 1).
QColor mix(const QColor &a, const QColor &b, double t);

/// The outline of a thick line along path: how limbs, straps and shafts get a
/// shape that can be filled and outlined like any other part.
QPainterPath thick(const QPainterPath &path, double width);
QPainterPath segment(QPointF from, QPointF to);
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath circle(QPointF centre, double r);
QPainterPath rounded(const QRectF &rect, double radius);
QPainterPath polygon(std::initializer_list<QPointF> points);

/// Fills the shape and outlines it in ink.
void solid(QPainter &painter, const QPainterPath &shape, const QColor &fill);
/// Fills without an outline, for inner details that sit on an outlined part.
void flat(QPainter &painter, const QPainterPath &shape, const QColor &fill);
/// Strokes a detail line with round ends.
void stroke(QPainter &painter, const QPainterPath &path, double width, const QColor &colour);

/// Glyphs as a path centred on centre, in the bold sans face.
QPainterPath text(const QString &label, double pixelSize, QPointF centre);

} // namespace lumora::avatars
