/*
 * Derives the boxes of the folder picture as fractions of its width and height and paints them in
 * stacking order: back, tab, sheet, front, plate, then the label and a row of stamp dots.
 * folderGeometry holds every size and position, so paintFolder only draws. The dots come from
 * folderDots, called with the same width, height and counts.
 */
#include "core/design/painters/folder_art.h"

#include "core/design/painters/serif_text.h"

#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

RoundedBox box(qreal left, qreal top, qreal right, qreal bottom, qreal radius) {
    return {QRectF(QPointF(left, top), QPointF(right, bottom)), radius};
}

void fill(QPainter &painter, const RoundedBox &b, const QColor &color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(b.rect, b.radius, b.radius);
}

} // namespace

QList<FolderDot> folderDots(qreal w, qreal h, int stamped, int total) {
    // At least one dot is laid out, even for a total of zero or less; a single dot sits in the
    // middle.
    const int n = qMax(total, 1);
    QList<FolderDot> dots;
    dots.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The dots spread evenly from 0.2 to 0.8 of the width: five dots in a width of 100 sit at
        // x = 20, 35, 50, 65 and 80, all at 0.8 of the height.
        const qreal x = total > 1 ? (0.2 + i * 0.6 / (n - 1)) * w : w / 2;
        // The first `stamped` dots are filled; a count above the total fills all of them, and zero
        // or less fills none.
        dots.append({QPointF(x, 0.8 * h), 0.045 * w, i < stamped});
    }
    return dots;
}

FolderGeometry folderGeometry(qreal w, qreal h, int stamped, int total) {
    FolderGeometry f;
    f.width = w;
    f.height = h;
    f.back = box(0, 0.08 * h, w, h, 0.06 * w);
    f.tab = box(0, 0, 0.42 * w, 0.2 * h, 0.05 * w);
    f.sheet = box(0.06 * w, 0.14 * h, 0.94 * w, 0.9 * h, 0.02 * w);
    f.front = box(0, 0.3 * h, w, h, 0.06 * w);
    f.plate = box(0.22 * w, 0.45 * h, 0.78 * w, 0.62 * h, 0.02 * w);
    f.labelSize = 0.11 * h;
    f.dots = folderDots(w, h, stamped, total);
    return f;
}

void paintFolder(QPainter &painter, const FolderGeometry &f) {
    // A width or height of zero or less draws nothing.
    if (f.width <= 0 || f.height <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor manila(0xB9, 0x8D, 0x3F);
    fill(painter, f.back, manila);
    fill(painter, f.tab, manila);
    fill(painter, f.sheet, QColor(0xF6, 0xEB, 0xD4));
    fill(painter, f.front, QColor(0xE8, 0xC9, 0x87));
    fill(painter, f.plate, QColor(255, 255, 255, qRound(0.85 * 255)));

    const SerifLine label(u"§ AKT"_s, f.labelSize, 900);
    // The label is centred on the plate by its measured width and height.
    label.paint(painter, f.plate.rect.center() - QPointF(label.width() / 2, label.height() / 2), QColor(0x8E, 0x0A, 0x24));

    QColor open = manila;
    // Dots not yet stamped are drawn as a half-transparent manila outline with no fill.
    open.setAlphaF(0.5f);
    for (const FolderDot &dot : f.dots) {
        if (dot.stamped) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xBA, 0x0C, 0x2F));
        } else {
            painter.setPen(QPen(open, 1.5));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawEllipse(dot.centre, dot.radius, dot.radius);
    }
    painter.restore();
}

} // namespace lumora
