#include "features/avatar/stage/coin_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

/// The "§" as an outline, laid out once: drawing text per coin and frame
/// would shape the same glyph again and again.
const QPainterPath &paragraphGlyph()
{
    static const QPainterPath glyph = [] {
        QFont font;
        font.setFamilies({u"Times New Roman"_s, u"Times"_s, u"Tinos"_s, u"Liberation Serif"_s, u"Noto Serif"_s,
                          u"serif"_s, u"Georgia"_s});
        font.setStyleHint(QFont::Serif);
        // 11.25 pixels: QFont takes whole pixels only, so lay the glyph out
        // a hundred times larger and shrink the outline, independent of DPI.
        font.setPixelSize(1125);
        font.setWeight(QFont::Black);
        const QString sign = u"§"_s;
        const QFontMetricsF metrics(font);
        // Centred by half the laid-out width and line height.
        QPainterPath path;
        path.addText(QPointF(-metrics.horizontalAdvance(sign) / 2, -metrics.height() / 2 + metrics.ascent()), font,
                     sign);
        return QTransform::fromScale(0.01, 0.01).map(path);
    }();
    return glyph;
}

QColor withOpacity(QRgb rgba, double opacity)
{
    QColor c = QColor::fromRgba(rgba);
    c.setAlphaF(static_cast<float>(c.alphaF() * opacity));
    return c;
}

} // namespace

void paintCoin(QPainter &painter, QPointF centre, double opacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(coinRimColour, opacity));
    painter.drawEllipse(centre, coinRimRadius, coinRimRadius);
    painter.setBrush(withOpacity(coinFaceColour, opacity));
    painter.drawEllipse(centre, coinFaceRadius, coinFaceRadius);
    painter.translate(centre);
    painter.setBrush(withOpacity(coinRimColour, opacity));
    painter.drawPath(paragraphGlyph());
    painter.restore();
}

} // namespace lumora
