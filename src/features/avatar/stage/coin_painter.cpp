#include "features/avatar/stage/coin_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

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

namespace {

/// The pixel ratio the painter draws at: its device's, times a scale it was given.
double ratioOf(const QPainter &painter)
{
    const double device = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform &t = painter.worldTransform();
    const double scale = std::sqrt(std::abs(t.m11() * t.m22() - t.m12() * t.m21()));
    // Rounded, so a jittering scale does not make a new image every frame.
    return std::max(0.25, std::round(device * (scale > 0 ? scale : 1.0) * 4) / 4);
}

QImage blankSprite(double side, double ratio)
{
    const int pixels = int(std::ceil(side * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void blit(QPainter &painter, QPointF centre, const QImage &sprite, double opacity)
{
    const QSizeF logical = QSizeF(sprite.size()) / sprite.devicePixelRatio();
    const double before = painter.opacity();
    painter.setOpacity(before * opacity);
    painter.drawImage(QRectF(centre - QPointF(logical.width() / 2, logical.height() / 2), logical), sprite);
    painter.setOpacity(before);
}

} // namespace

const QImage &ParticleSprites::coin(double ratio, double opacity)
{
    // Each colour of the coin is drawn at the opacity, so the rim shows
    // through a faded face: one image per opacity step, not one faded whole.
    const std::pair key{int(std::lround(ratio * 4)), int(std::lround(std::clamp(opacity, 0.0, 1.0) * 64))};
    auto it = _coins.find(key);
    if (it == _coins.end()) {
        // A pixel of room around the rim for its antialiased edge.
        const double side = 2 * coinRimRadius + 2;
        QImage image = blankSprite(side, ratio);
        QPainter painter(&image);
        lumora::paintCoin(painter, QPointF(side / 2, side / 2), key.second / 64.0);
        painter.end();
        it = _coins.emplace(key, std::move(image)).first;
    }
    return it->second;
}

const QImage &ParticleSprites::confetti(double ratio, double size, QRgb colour)
{
    // Sizes to a tenth of a pixel: a burst has a few dozen distinct scraps.
    const std::tuple key{int(std::lround(ratio * 4)), int(std::lround(size * 10)), colour};
    auto it = _confetti.find(key);
    if (it == _confetti.end()) {
        const double rounded = std::get<1>(key) / 10.0;
        // Room for the scrap at any turn: its diagonal and an edge pixel.
        const double side = std::ceil(std::hypot(rounded, 0.55 * rounded)) + 2;
        QImage image = blankSprite(side, ratio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(side / 2 - rounded / 2, side / 2 - 0.275 * rounded, rounded, 0.55 * rounded),
                         QColor::fromRgba(colour));
        painter.end();
        it = _confetti.emplace(key, std::move(image)).first;
    }
    return it->second;
}

void ParticleSprites::paintCoin(QPainter &painter, QPointF centre, double opacity)
{
    blit(painter, centre, coin(ratioOf(painter), opacity), 1.0);
}

void ParticleSprites::paintConfetti(QPainter &painter, QPointF centre, double degrees, double size,
                                    const QColor &colour, double opacity)
{
    QColor opaque = colour;
    const double alpha = opaque.alphaF();
    opaque.setAlphaF(1.0f);
    const QImage &sprite = confetti(ratioOf(painter), size, opaque.rgba());
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    blit(painter, QPointF(0, 0), sprite, opacity * alpha);
    painter.restore();
}

} // namespace lumora
