/*
 * Lays out dashes and dots along a line as plain lists and paints them: dashSegments feeds
 * paintDashedFrame, and dotPositions feeds paintDots. Each paint function saves and restores the
 * painter, so the caller's pen, brush and hints are left as they were.
 */
#include "core/design/painters/line_art.h"

#include <QLineF>
#include <QPainter>

namespace lumora {

namespace {
constexpr qreal dashLength = 7;
constexpr qreal dashPeriod = 12;
constexpr qreal dotPeriod = 4;
} // namespace

// A length of 15 gives {0, 7} and {12, 15}, the last dash cut by qMin; zero or negative lengths
// give no dashes.
QList<Dash> dashSegments(qreal length) {
    QList<Dash> dashes;
    for (qreal start = 0; start < length; start += dashPeriod)
        dashes.append({start, qMin(start + dashLength, length)});
    return dashes;
}

void paintDashedFrame(QPainter &painter, QSizeF size, const QColor &color, qreal strokeWidth) {
    if (size.isEmpty() || strokeWidth <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Flat caps end each line exactly at its dash ends; the default square cap would lengthen
    // every dash by the stroke width.
    painter.setPen(QPen(color, strokeWidth, Qt::SolidLine, Qt::FlatCap));
    const qreal inset = strokeWidth / 2;
    const qreal w = size.width();
    const qreal h = size.height();
    for (const Dash &d : dashSegments(w)) {
        painter.drawLine(QLineF(d.start, inset, d.end, inset));
        painter.drawLine(QLineF(d.start, h - inset, d.end, h - inset));
    }
    for (const Dash &d : dashSegments(h)) {
        painter.drawLine(QLineF(inset, d.start, inset, d.end));
        painter.drawLine(QLineF(w - inset, d.start, w - inset, d.end));
    }
    painter.restore();
}

// Width 10 gives 1, 5, 9; widths of 1 or less give none.
QList<qreal> dotPositions(qreal width) {
    QList<qreal> xs;
    for (qreal x = 1; x < width; x += dotPeriod)
        xs.append(x);
    return xs;
}

void paintDots(QPainter &painter, QSizeF size, const QColor &color) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const qreal y = size.height() / 2;
    for (qreal x : dotPositions(size.width()))
        painter.drawEllipse(QPointF(x, y), leaderDotRadius, leaderDotRadius);
    painter.restore();
}

} // namespace lumora
