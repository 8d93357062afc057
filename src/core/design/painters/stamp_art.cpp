#include "core/design/painters/stamp_art.h"

#include "core/design/painters/serif_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

/// The label laid out in lines of the label's room at the reference size of
/// its serif line; positions and sizes are in reference units.
struct LabelLayout {
    explicit LabelLayout(const StampGeometry &s, const QString &label)
        : reference(label, s.labelSize, 900, s.labelLetterSpacing), layout(label, reference.referenceFont()) {
        QTextOption option;
        // Lines break between words only: a word wider than the room stays
        // whole and the fit below sets the whole label smaller instead.
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(s.labelMaxWidth / reference.scale());
            line.setPosition(QPointF(0, height));
            height += line.height();
            width = qMax(width, line.naturalTextWidth());
        }
        layout.endLayout();
    }

    SerifLine reference;
    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;
};

StampLabelFit fit(const StampGeometry &s, const LabelLayout &l) {
    const qreal w = l.width * l.reference.scale();
    const qreal h = l.height * l.reference.scale();
    StampLabelFit f;
    if (w <= 0 || h <= 0)
        return f;
    // The block hangs from labelTop below the centre, so its bottom corners
    // reach furthest from it: the largest k with
    // (k w / 2)^2 + (top + k h)^2 <= room^2.
    const qreal room = s.innerRingRadius - s.innerRingWidth * 1.5;
    const qreal top = s.labelTop;
    const qreal a = w * w / 4 + h * h;
    const qreal b = 2 * top * h;
    const qreal c = top * top - room * room;
    const qreal k = c >= 0 ? 0 : (-b + std::sqrt(b * b - 4 * a * c)) / (2 * a);
    f.scale = qBound(0.0, k, 1.0);
    f.block = QRectF(-w * f.scale / 2, top, w * f.scale, h * f.scale);
    return f;
}

} // namespace

StampGeometry stampGeometry(qreal width, qreal opacity, QColor ink) {
    StampGeometry s;
    const qreal r = width / 2;
    s.radius = r;
    s.color = ink;
    s.color.setAlphaF(static_cast<float>(qBound(0.0, opacity, 1.0)));
    s.outerRingRadius = 0.92 * r;
    s.outerRingWidth = 0.08 * r;
    s.innerRingRadius = 0.74 * r;
    s.innerRingWidth = 0.04 * r;
    s.glyphSize = 0.62 * r;
    s.glyphCentreY = -0.12 * r;
    s.labelSize = 0.2 * r;
    s.labelLetterSpacing = 0.02 * r;
    s.labelMaxWidth = 1.4 * r;
    s.labelTop = 0.3 * r;
    return s;
}

void paintStamp(QPainter &painter, const StampGeometry &s, const QString &label) {
    if (s.radius <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(s.radius, s.radius);
    painter.rotate(qRadiansToDegrees(s.rotation));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(s.color, s.outerRingWidth));
    painter.drawEllipse(QPointF(0, 0), s.outerRingRadius, s.outerRingRadius);
    painter.setPen(QPen(s.color, s.innerRingWidth));
    painter.drawEllipse(QPointF(0, 0), s.innerRingRadius, s.innerRingRadius);

    const SerifLine glyph(u"§"_s, s.glyphSize, 900);
    glyph.paint(painter, QPointF(-glyph.width() / 2, s.glyphCentreY - glyph.height() / 2), s.color);

    if (!label.isEmpty()) {
        const LabelLayout l(s, label);
        const StampLabelFit f = fit(s, l);
        const qreal scale = l.reference.scale() * f.scale;
        painter.save();
        painter.translate(f.block.topLeft());
        painter.scale(scale, scale);
        painter.setPen(s.color);
        // Each line is centred in the block, so a wrapped label stays symmetric.
        for (int i = 0; i < l.layout.lineCount(); ++i) {
            const QTextLine line = l.layout.lineAt(i);
            line.draw(&painter, QPointF((l.width - line.naturalTextWidth()) / 2, 0));
        }
        painter.restore();
    }
    painter.restore();
}

StampLabelFit fitStampLabel(const StampGeometry &stamp, const QString &label) {
    if (label.isEmpty() || stamp.radius <= 0)
        return {};
    return fit(stamp, LabelLayout(stamp, label));
}

} // namespace lumora
