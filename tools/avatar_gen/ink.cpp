/*
 * Shared drawing helpers for the avatar figures: colour helpers, builders that return QPainterPath
 * shapes in design units, and three painters (solid, flat, stroke) that draw those shapes. Each
 * painter sets both pen and brush before it draws, so no call depends on what an earlier call left
 * on the QPainter.
 */
#include "ink.h"

#include <QFont>
#include <QPainter>
#include <QPainterPathStroker>

namespace lumora::avatars {

QColor ink()
{
    return rgb(0x2A2321);
}

QColor rgb(unsigned value)
{
    // OR-ing in the top byte forces alpha to 255 whatever the input, so every colour built here is
    // opaque.
    return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | value));
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Each channel is interpolated linearly and rounded by adding 0.5 before truncation: mixing 0
    // with 255 at t = 0.5 gives 127.5 + 0.5, which truncates to 128.
    const auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QPainterPath thick(const QPainterPath &path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // Round caps and joins keep limb ends and bends free of corners; the result is a closed area
    // that solid can fill and outline.
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Unite with an empty path so self-overlaps of the stroke become one area.
    return stroker.createStroke(path).simplified();
}

QPainterPath segment(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath circle(QPointF centre, double r)
{
    return ellipse(centre, r, r);
}

QPainterPath rounded(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void solid(QPainter &painter, const QPainterPath &shape, const QColor &fill)
{
    // The pen is centred on the path edge, so half of kLine lies outside the filled shape.
    QPen pen(ink(), kLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void flat(QPainter &painter, const QPainterPath &shape, const QColor &fill)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void stroke(QPainter &painter, const QPainterPath &path, double width, const QColor &colour)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

QPainterPath text(const QString &label, double pixelSize, QPointF centre)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(pixelSize));
    QPainterPath path;
    path.addText(0, 0, font, label);
    const QRectF box = path.boundingRect();
    // addText puts the glyphs on a baseline at the origin, so the path is moved to centre its box:
    // a box centred at (40, -15) with centre (100, 100) moves by (60, 115).
    path.translate(centre - box.center());
    return path;
}

} // namespace lumora::avatars
