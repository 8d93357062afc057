#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;

namespace lumora {

/// The family list of painted glyphs: the serif face of the question
/// typography with its fallbacks.
QStringList serifFamilies();

/// A one-line text in the serif face whose line box is exactly its font size
/// high, the way a line height of 1.0 lays it out: ascent and descent are
/// scaled to share the font size, so the glyph sits in the middle of the box.
///
/// Sizes are fractional (a 24-pixel coin wants a 14.4-pixel "§"), which QFont
/// pixel sizes are not: the text is shaped at a large reference size and
/// scaled down when painted.
class SerifLine {
public:
    SerifLine(const QString &text, qreal pixelSize, int weight, qreal letterSpacing = 0);

    qreal width() const { return _width; }
    qreal height() const { return _pixelSize; }
    /// Draws the line with its box's top left at `topLeft`.
    void paint(QPainter &painter, QPointF topLeft, const QColor &color) const;

    /// The reference font, for layouts that wrap (the stamp's label).
    const QFont &referenceFont() const { return _font; }
    /// Pixel size over reference size.
    qreal scale() const { return _scale; }

private:
    QString _text;
    QFont _font;
    qreal _pixelSize = 0;
    qreal _scale = 1;
    qreal _width = 0;
    qreal _baseline = 0;
};

} // namespace lumora
