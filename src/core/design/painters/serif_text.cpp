/*
 * Shapes one line of serif text at a 200-pixel reference font and scales it down when painting, so
 * fractional pixel sizes keep exact widths and a centred glyph.
 */
#include "core/design/painters/serif_text.h"

#include "core/design/theme/type_scale.h"

#include <QFontMetricsF>
#include <QPainter>

namespace lumora {

namespace {
constexpr int referencePixelSize = 200;
} // namespace

QStringList serifFamilies() {
    QStringList families{questionFontFamily()};
    families += questionFontFallbacks();
    return families;
}

SerifLine::SerifLine(const QString &text, qreal pixelSize, int weight, qreal letterSpacing)
    : _text(text), _pixelSize(pixelSize), _scale(pixelSize / referencePixelSize) {
    _font.setFamilies(serifFamilies());
    _font.setPixelSize(referencePixelSize);
    _font.setWeight(static_cast<QFont::Weight>(weight));
    _font.setHintingPreference(QFont::PreferNoHinting);
    // The spacing is divided by the scale so it comes out at the requested size after scaling; a
    // zero scale skips it.
    if (letterSpacing != 0 && _scale > 0)
        _font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing / _scale);
    const QFontMetricsF metrics(_font);
    _width = metrics.horizontalAdvance(text) * _scale;
    const qreal natural = metrics.ascent() + metrics.descent();
    // Ascent 180 and descent 60 put the baseline at 0.75 of the pixel size; zero metrics fall back
    // to the full size.
    _baseline = natural > 0 ? _pixelSize * metrics.ascent() / natural : _pixelSize;
}

void SerifLine::paint(QPainter &painter, QPointF topLeft, const QColor &color) const {
    if (_scale <= 0)
        return;
    painter.save();
    painter.translate(topLeft.x(), topLeft.y() + _baseline);
    painter.scale(_scale, _scale);
    painter.setFont(_font);
    painter.setPen(color);
    painter.drawText(QPointF(0, 0), _text);
    painter.restore();
}

} // namespace lumora
