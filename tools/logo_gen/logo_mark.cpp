#include "logo_mark.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

const QColor brandRed(0xBA, 0x0C, 0x2F);
const QColor deepRed(0x8E, 0x0A, 0x24);

/// The "§" as an outline, scaled so that its ink box is `height` tall and
/// centred on `centre`: centring the ink, not the font's line box, keeps the
/// sign in the optical middle whatever the face's metrics.
QPainterPath paragraphSign(QPointF centre, qreal height) {
    QFont font;
    font.setFamilies({u"Times New Roman"_s, u"Tinos"_s, u"Liberation Serif"_s, u"Noto Serif"_s, u"DejaVu Serif"_s,
                      u"serif"_s});
    font.setPixelSize(400);
    font.setWeight(QFont::Black);
    QPainterPath glyph;
    glyph.addText(0, 0, font, u"§"_s);
    const QRectF ink = glyph.boundingRect();
    const qreal scale = height / ink.height();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(glyph);
}

} // namespace

QImage drawLogoMark(int edge) {
    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = edge;

    // The plate, square like every surface of the app, with a hair of room
    // so its edges stay crisp when scaled down.
    const QRectF plate(0.03 * s, 0.03 * s, 0.94 * s, 0.94 * s);
    p.fillRect(plate, brandRed);

    // A darker band at the foot, where a stamp's ink pools.
    QLinearGradient ink(plate.topLeft(), plate.bottomLeft());
    ink.setColorAt(0, QColor(0, 0, 0, 0));
    ink.setColorAt(1, QColor(deepRed.red(), deepRed.green(), deepRed.blue(), 120));
    p.fillRect(plate, ink);

    // The printed double rule: a strong inner frame, thin enough to read as
    // a line at 34 pixels and not as a second border.
    const qreal rule = 0.035 * s;
    const QRectF frame = plate.adjusted(0.085 * s, 0.085 * s, -0.085 * s, -0.085 * s);
    p.setPen(QPen(Qt::white, rule, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(rule / 2, rule / 2, -rule / 2, -rule / 2));

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(paragraphSign(plate.center(), 0.56 * s));
    p.end();
    return image;
}

} // namespace lumora
