/*
 * Builds the seal's geometry from a 92-unit design scaled to a side, picks a serif face for its
 * paragraph sign, and paints the disc, scallops, rings and sign, restoring the painter afterwards.
 */
#include "seal_art.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

SealGeometry sealGeometry(qreal side) {
    // Side 46 gives k = 0.5: a disc radius of 18 and scallops of 3.5 centred at 18, so they bulge
    // past the disc edge to 21.5, inside the half side of 23.
    const qreal k = side / 92.0;
    SealGeometry g;
    g.centre = QPointF(side / 2, side / 2);
    g.discRadius = 36 * k;
    g.scallopRadius = 7 * k;
    g.scallopDistance = 36 * k;
    g.outerRingRadius = 28 * k;
    g.outerRingWidth = 1.2 * k;
    g.innerRingRadius = 24 * k;
    g.innerRingWidth = 0.6 * k;
    g.glyphSize = 32 * k;
    return g;
}

QStringList sealFamilies() {
    return {u"Times New Roman"_s, u"Times"_s,  u"Tinos"_s,  u"Liberation Serif"_s,
            u"Noto Serif"_s,      u"serif"_s,  u"Georgia"_s};
}

QString sealFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : sealFamilies())
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    // If none of the listed faces is installed, the generic name is returned.
    return u"serif"_s;
}

void paintSeal(QPainter &painter, const SealGeometry &seal, const QColor &color, const QColor &ink) {
    // A side of zero or less yields a non-positive radius, and nothing is drawn.
    if (seal.discRadius <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addEllipse(seal.centre, seal.discRadius, seal.discRadius);
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * std::numbers::pi / 4;
        const QPointF at = seal.centre + QPointF(std::cos(angle), std::sin(angle)) * seal.scallopDistance;
        body.addEllipse(at, seal.scallopRadius, seal.scallopRadius);
    }
    // Winding fill plus simplified merges the disc and scallops into one outline; the default
    // odd-even fill would leave their overlaps unfilled.
    body.setFillRule(Qt::WindingFill);
    painter.fillPath(body.simplified(), color);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, seal.outerRingWidth));
    painter.drawEllipse(seal.centre, seal.outerRingRadius, seal.outerRingRadius);
    painter.setPen(QPen(ink, seal.innerRingWidth));
    painter.drawEllipse(seal.centre, seal.innerRingRadius, seal.innerRingRadius);

    // Fractional sizes: shape at a reference size and scale the painter.
    constexpr int reference = 200;
    QFont font;
    font.setFamilies(sealFamilies());
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(reference);
    const qreal scale = seal.glyphSize / reference;
    painter.translate(seal.centre);
    painter.scale(scale, scale);
    painter.setFont(font);
    painter.setPen(ink);
    // A 400 by 200 reference box centred on the origin, which after the translate is the seal's
    // centre.
    const QRectF box(-reference, -reference / 2.0, 2.0 * reference, reference);
    painter.drawText(box, Qt::AlignCenter, u"§"_s);
    painter.restore();
}

} // namespace lumora
