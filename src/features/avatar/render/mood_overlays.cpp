/*
 * Draws four animated mood overlays in design units, scaled by `s` and placed from an overlay
 * origin. Small pure functions of the phase `p` give the per-frame values, such as which dots are
 * lit, sizes, radii, positions and opacity. The painters call these functions and draw with them.
 * Each painter sets the pen and brush and leaves them set on the painter.
 */
#include "features/avatar/render/mood_overlays.h"

#include "features/avatar/domain/character_animator.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lumora::moodOverlays {

namespace {
constexpr double pi = std::numbers::pi;

// Maps a design-unit offset to painter coordinates: origin plus offset × `s`.
QPointF at(QPointF origin, double s, double x, double y)
{
    return QPointF(origin.x() + x * s, origin.y() + y * s);
}
} // namespace

bool thoughtDotLit(int i, double p)
{
    // The number of lit dots is floor(4p). At p = 0.5 dots 0 and 1 are lit; from p = 0.75 all
    // three are lit; below 0.25 none are.
    return i < static_cast<int>(std::floor(4 * p));
}

double sparkleSize(int i, double p)
{
    // While the shifted phase stays in [0, 1), the sine runs from 0 to 1, so the size runs from
    // 9.1 to 26 units. For example, i = 0 at p = 0.5 gives 26.
    return 26 * (0.35 + 0.65 * std::sin(pi * positiveMod(i / 4.0 + p, 1.0)));
}

QPointF sparkleCentre(int i)
{
    static constexpr std::array<QPointF, 4> centres{QPointF(-175, -70), QPointF(178, -30), QPointF(-150, 175),
                                                    QPointF(168, 215)};
    // `i` must be 0 to 3.
    return centres[static_cast<std::size_t>(i)];
}

double starRadius(double p)
{
    // The radius swings 10% around 34 units, from 30.6 to 37.4, and peaks at p = 0.25.
    return 34 * (0.9 + 0.1 * std::sin(2 * pi * p));
}

QPointF heartCentre(double p)
{
    // y falls from −20 at p = 0 to −90 at p = 1; smaller y is higher on screen.
    return QPointF(180, -20 - 70 * p);
}

double heartOpacity(double p)
{
    // Opacity fades linearly from 1 to 0.4.
    return 1 - 0.6 * p;
}

void paintThoughtBubble(QPainter &painter, QPointF origin, double s, double p)
{
    painter.setPen(QPen(QColor::fromRgba(ink), 4 * s));
    painter.setBrush(Qt::white);
    // Two small circles lead from near the head up to the bubble.
    painter.drawEllipse(at(origin, s, 118, 18), 9 * s, 9 * s);
    painter.drawEllipse(at(origin, s, 142, -8), 14 * s, 14 * s);
    const QPointF bubble = at(origin, s, 200, -62);
    painter.drawEllipse(bubble, 59 * s, 42 * s);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor::fromRgba(thoughtDotLit(i, p) ? lightRed : unlitDot));
        // The dots sit at −26, 0 and +26 units from the bubble's centre.
        painter.drawEllipse(bubble + QPointF((i - 1) * 26 * s, 0), 8 * s, 8 * s);
    }
}

void paintSparkles(QPainter &painter, QPointF origin, double s, double p)
{
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const QPointF c = at(origin, s, sparkleCentre(i).x(), sparkleCentre(i).y());
        const double size = sparkleSize(i, p) * s;
        // A four-pointed star whose sides curve in towards the centre.
        QPainterPath path(QPointF(c.x(), c.y() - size));
        // Using the centre as the control point bends each side inward.
        path.quadTo(c, QPointF(c.x() + size, c.y()));
        path.quadTo(c, QPointF(c.x(), c.y() + size));
        path.quadTo(c, QPointF(c.x() - size, c.y()));
        path.quadTo(c, QPointF(c.x(), c.y() - size));
        path.closeSubpath();
        // Even sparkles are gold and odd ones light red.
        painter.setBrush(QColor::fromRgba(i % 2 == 0 ? gold : lightRed));
        painter.drawPath(path);
    }
}

void paintStar(QPainter &painter, QPointF origin, double s, double p)
{
    const QPointF c = at(origin, s, 185, -40);
    const double r = starRadius(p) * s;
    const double rock = 0.08 * std::sin(2 * pi * p);
    QPolygonF corners;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36° apart, alternate between the outer radius and 0.45 of it. They start
        // straight up and rock by up to ±0.08 rad.
        const double radius = i % 2 == 0 ? r : 0.45 * r;
        const double angle = i * pi / 5 - pi / 2 + rock;
        corners << QPointF(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    }
    // The outline is at least 1 pixel wide; the mitre join keeps the points sharp.
    painter.setPen(QPen(QColor::fromRgba(darkGold), std::max(1.0, 0.1 * r), Qt::SolidLine, Qt::FlatCap,
                        Qt::MiterJoin));
    painter.setBrush(QColor::fromRgba(gold));
    painter.drawPolygon(corners);
}

void paintHeart(QPainter &painter, QPointF origin, double s, double p)
{
    const QPointF c = at(origin, s, heartCentre(p).x(), heartCentre(p).y());
    const double a = 34 * s;
    const double x = c.x();
    const double y = c.y();
    QPainterPath path(QPointF(x, y + 0.9 * a));
    // Two mirrored cubics run from the bottom tip, 0.9a below the centre, to the dip 0.35a above
    // it.
    path.cubicTo(QPointF(x - 1.4 * a, y - 0.1 * a), QPointF(x - 0.7 * a, y - 1.1 * a), QPointF(x, y - 0.35 * a));
    path.cubicTo(QPointF(x + 0.7 * a, y - 1.1 * a), QPointF(x + 1.4 * a, y - 0.1 * a), QPointF(x, y + 0.9 * a));
    path.closeSubpath();
    QColor colour = QColor::fromRgba(lightRed);
    // Scales the colour's own alpha, so the fade is relative to it.
    colour.setAlphaF(static_cast<float>(colour.alphaF() * heartOpacity(p)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

} // namespace lumora::moodOverlays
