#include "core/design/painters/stamp_art.h"

#include "core/design/painters/serif_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

StampGeometry stampGeometry(qreal width, qreal opacity) {
    StampGeometry s;
    const qreal r = width / 2;
    s.radius = r;
    s.color = QColor(0xBA, 0x0C, 0x2F);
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
        const SerifLine reference(label, s.labelSize, 900, s.labelLetterSpacing);
        const qreal scale = reference.scale();
        // A word wider than the label's room is condensed to fit rather than
        // broken between letters, which would run the label over the inner
        // ring; the width a face needs varies with the fallback in use.
        const QFontMetricsF metrics(reference.referenceFont());
        qreal widestWord = 0;
        for (const QString &word : label.split(u' ', Qt::SkipEmptyParts))
            widestWord = qMax(widestWord, metrics.horizontalAdvance(word));
        const qreal room = s.labelMaxWidth / scale;
        const qreal condense = widestWord > room ? room / widestWord : 1.0;

        QTextLayout layout(label, reference.referenceFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        qreal blockWidth = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room / condense);
            line.setPosition(QPointF(0, y));
            y += line.height();
            blockWidth = qMax(blockWidth, line.naturalTextWidth());
        }
        layout.endLayout();
        painter.save();
        painter.translate(-blockWidth * condense * scale / 2, s.labelTop);
        painter.scale(condense * scale, scale);
        painter.setPen(s.color);
        // Each line is centred in the block, so a wrapped label stays symmetric.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            line.draw(&painter, QPointF((blockWidth - line.naturalTextWidth()) / 2, 0));
        }
        painter.restore();
    }
    painter.restore();
}

} // namespace lumora
