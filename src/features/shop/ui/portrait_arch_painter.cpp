/*
 * Paints one layer of an arched frame. With edge false it fills the arch, clipped to its shape,
 * either plainly or in three bands; with edge true it paints the area outside the arch and strokes
 * the border. Both layers build the shape with archPath on the item's size, and every setter goes
 * through set, which emits lookChanged and repaints.
 */
#include "portrait_arch_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace lumora {

namespace {

/// The arch inside `box`: both top corners rounded with half the width, the
/// bottom corners square.
QPainterPath archPath(const QRectF &box) {
    const qreal radius = box.width() / 2;
    QPainterPath path;
    path.moveTo(box.left(), box.bottom());
    path.lineTo(box.left(), box.top() + std::min(radius, box.height()));
    // Width 100 gives radius 50 and a 100 by 100 arc rect; sweeping -180 degrees from the left
    // point crosses the top to the right point.
    path.arcTo(QRectF(box.left(), box.top(), box.width(), 2 * radius), 180, -180);
    path.lineTo(box.right(), box.bottom());
    path.closeSubpath();
    return path;
}

} // namespace

PortraitArchPainter::PortraitArchPainter(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void PortraitArchPainter::paint(QPainter *painter) {
    const QRectF box(QPointF(0, 0), size());
    if (box.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath arch = archPath(box);
    if (!_edge) {
        painter->setClipPath(arch);
        if (_banded) {
            // Hard edges at one third and two thirds, on whole pixels.
            const qreal first = std::round(box.height() / 3);
            const qreal second = std::round(box.height() * 2 / 3);
            painter->fillRect(QRectF(0, 0, box.width(), first), _band);
            painter->fillRect(QRectF(0, first, box.width(), second - first), _middle);
            painter->fillRect(QRectF(0, second, box.width(), box.height() - second), _band);
        } else {
            painter->fillRect(box, _fill);
        }
        return;
    }
    if (_outside.alpha() > 0) {
        QPainterPath outside;
        outside.addRect(box);
        painter->fillPath(outside.subtracted(arch), _outside);
    }
    if (_borderWidth > 0) {
        // Insetting by half the pen width keeps the stroke, which is centred on the path, inside
        // the item.
        const qreal half = _borderWidth / 2;
        QPen pen(_border, _borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(archPath(box.adjusted(half, half, -half, -half)));
    }
}

// Equal values return early, so setting a property to the value it already has neither signals nor
// repaints.
template <typename T>
void PortraitArchPainter::set(T &field, const T &value) {
    if (field == value)
        return;
    field = value;
    emit lookChanged();
    update();
}

void PortraitArchPainter::setEdge(bool edge) { set(_edge, edge); }
void PortraitArchPainter::setBanded(bool banded) { set(_banded, banded); }
void PortraitArchPainter::setFillColor(const QColor &color) { set(_fill, color); }
void PortraitArchPainter::setBandColor(const QColor &color) { set(_band, color); }
void PortraitArchPainter::setMiddleColor(const QColor &color) { set(_middle, color); }
void PortraitArchPainter::setOutsideColor(const QColor &color) { set(_outside, color); }
void PortraitArchPainter::setBorderColor(const QColor &color) { set(_border, color); }
void PortraitArchPainter::setBorderWidth(qreal width) { set(_borderWidth, width); }

} // namespace lumora
