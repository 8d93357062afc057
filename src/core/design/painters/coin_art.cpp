/*
 * Derives every length of the coin picture from its painted size, then paints it in layers from
 * the back. The layers are the rim, face, beads, inner field, its ring, the glyph with its shadow
 * and the highlight arc. coinGeometry makes all the choices that depend on size, so paintCoin only
 * reads the struct and draws. paintCoin saves and restores the painter, so the pen, brush and
 * hints set here do not reach the caller.
 */
#include "core/design/painters/coin_art.h"

#include "core/design/painters/serif_text.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

constexpr int beadCount = 28;
const QColor beadGold{0xE9, 0xC2, 0x5A};

/// A radial gradient over a square, its centre given in the square's
/// alignment coordinates (-1 left/top, 1 right/bottom) and its radius as a
/// multiple of the side; beyond the last stop the colour is held.
QRadialGradient squareGradient(const QRectF &square, QPointF alignment, qreal radiusFactor) {
    // For a coin of size 100 the face has side 88; alignment (-0.4, -0.5) puts the centre 17.6
    // left of and 22 above its middle, and factor 1.15 gives a radius of 101.2.
    const QPointF centre(square.center().x() + alignment.x() * square.width() / 2,
                         square.center().y() + alignment.y() * square.height() / 2);
    QRadialGradient gradient(centre, radiusFactor * square.width());
    gradient.setSpread(QGradient::PadSpread);
    return gradient;
}

QRectF squareAround(QPointF centre, qreal radius) {
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

} // namespace

CoinGeometry coinGeometry(qreal size) {
    CoinGeometry c;
    c.size = size;
    c.radius = size / 2;
    const qreal r = c.radius;
    c.centre = QPointF(r, r);
    // The thresholds are in the painter's units: a size of 30 or more gets beads and the smaller
    // field, and 20 or more gets the ring.
    c.large = size >= 30;
    c.faceRadius = 0.88 * r;
    if (c.large) {
        c.beadRadius = 0.03 * r;
        // The 28 beads are evenly spaced on a circle of 0.77 of the radius, starting on the
        // positive x axis: for size 100 the first sits at (88.5, 50).
        for (int k = 0; k < beadCount; ++k) {
            const qreal angle = 2 * std::numbers::pi * k / beadCount;
            c.beads.append(QPointF(r + 0.77 * r * std::cos(angle), r + 0.77 * r * std::sin(angle)));
        }
    }
    c.fieldRadius = (c.large ? 0.66 : 0.72) * r;
    c.ring = size >= 20;
    // The floors keep thin strokes visible on small coins: at size 20 the ring width 0.04 × 10 =
    // 0.4 is raised to 0.6.
    c.ringWidth = qMax(0.04 * r, 0.6);
    c.glyphSize = (c.large ? 1.04 : 1.2) * r;
    c.shadowOffset = qMax(0.035 * r, 0.5);
    c.highlightRadius = c.faceRadius * 0.93;
    c.highlightWidth = qMax(0.06 * r, 0.8);
    return c;
}

void paintCoin(QPainter &painter, const CoinGeometry &c) {
    // A size of zero or less draws nothing and leaves the painter untouched.
    if (c.size <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);

    const QRectF rim = squareAround(c.centre, c.radius);
    QLinearGradient rimGradient(rim.topLeft(), rim.bottomRight());
    rimGradient.setColorAt(0, QColor(0xEF, 0xCB, 0x66));
    rimGradient.setColorAt(1, QColor(0x7A, 0x5A, 0x12));
    painter.setBrush(rimGradient);
    painter.drawEllipse(rim);

    const QRectF face = squareAround(c.centre, c.faceRadius);
    QRadialGradient faceGradient = squareGradient(face, QPointF(-0.4, -0.5), 1.15);
    faceGradient.setColorAt(0, QColor(0xD5, 0x14, 0x3B));
    faceGradient.setColorAt(0.55, QColor(0xBA, 0x0C, 0x2F));
    faceGradient.setColorAt(1, QColor(0x9C, 0x0A, 0x27));
    painter.setBrush(faceGradient);
    painter.drawEllipse(face);

    // Small coins have an empty bead list, so this loop draws no beads for them.
    painter.setBrush(beadGold);
    for (const QPointF &bead : c.beads)
        painter.drawEllipse(bead, c.beadRadius, c.beadRadius);

    const QRectF field = squareAround(c.centre, c.fieldRadius);
    QRadialGradient fieldGradient = squareGradient(field, QPointF(-0.35, -0.45), 1.1);
    fieldGradient.setColorAt(0, QColor(0xB8, 0x0C, 0x2E));
    fieldGradient.setColorAt(1, QColor(0x8E, 0x0A, 0x24));
    painter.setBrush(fieldGradient);
    painter.drawEllipse(field);

    if (c.ring) {
        // The ring is stroked on the field's edge, half inside it and half outside.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(beadGold, c.ringWidth));
        painter.drawEllipse(field);
        painter.setPen(Qt::NoPen);
    }

    const SerifLine glyph(u"§"_s, c.glyphSize, 900);
    // The glyph is centred on the coin by its measured box. The shadow is painted first, offset
    // right and down, so the lighter glyph covers all of it but one edge.
    const QPointF glyphTopLeft(c.centre.x() - glyph.width() / 2, c.centre.y() - glyph.height() / 2);
    glyph.paint(painter, glyphTopLeft + QPointF(c.shadowOffset, c.shadowOffset), QColor(0x5E, 0x07, 0x16));
    glyph.paint(painter, glyphTopLeft, QColor(0xFF, 0xE0, 0x8A));

    // Qt counts arc angles counter-clockwise, the screen's clockwise ones negated.
    QPainterPath arc;
    const QRectF arcBox = squareAround(c.centre, c.highlightRadius);
    // arcMoveTo places the path's start on the arc, so arcTo draws no line from the origin. With
    // 194.4 and 64.8 the arc runs clockwise on screen from 194.4° to 259.2°, over the upper left
    // of the face.
    arc.arcMoveTo(arcBox, -c.highlightStartDegrees);
    arc.arcTo(arcBox, -c.highlightStartDegrees, -c.highlightSweepDegrees);
    QPen highlight(QColor(255, 255, 255, qRound(0.55 * 255)), c.highlightWidth);
    highlight.setCapStyle(Qt::RoundCap);
    painter.setPen(highlight);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);

    painter.restore();
}

} // namespace lumora
