/*
 * Draws a subject cover with QPainter. It fills the background, writes the style's mark text as
 * one line along the bottom left, then draws one of three motifs. Every size scales with the
 * height, since the drawing is laid out for a picture 240 units tall. The motifs use their own
 * design units that start 390 units left of the right edge. All painter state is saved and
 * restored, so the caller's painter comes back unchanged.
 */
#include "subject_art_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QtMath>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

const QColor white(Qt::white);
const QColor flagRed(0xBA, 0x0C, 0x2F);

// The pixel size rounds to at least 1, so a tiny or zero size still gives a usable font. Spacing
// is absolute pixels, and the caller passes a negative value that pulls the letters together.
QFont markFont(qreal pixelSize, qreal spacing) {
    QFont font;
    font.setFamilies({u"Instrument Sans"_s, u"Segoe UI"_s, u"Roboto"_s, u"Helvetica Neue"_s, u"Arial"_s, u"sans-serif"_s});
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

QFont serifFont(qreal pixelSize) {
    QFont font;
    font.setFamilies({u"Times New Roman"_s, u"Times"_s, u"Tinos"_s, u"Liberation Serif"_s, u"Noto Serif"_s, u"serif"_s,
                      u"Georgia"_s});
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(QFont::Bold);
    return font;
}

// Takes the left, top, right and bottom edges, not a width and height. It fills without touching
// the pen or brush.
void rect(QPainter &p, qreal l, qreal t, qreal r, qreal b, const QColor &c = white) {
    p.fillRect(QRectF(QPointF(l, t), QPointF(r, b)), c);
}

// Leaves the pen off and the brush set to c on the painter after returning.
void disc(QPainter &p, QPointF centre, qreal radius, const QColor &c = white) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, radius, radius);
}

// A white panel 132 units wide, with the background-coloured "§" centred on it at (288, 126):
// 222..354 and 52..200 have those midpoints. The box height is fixed to the pixel size, so
// vertical centring doesn't depend on the font's line spacing.
void paintParagraph(QPainter &p, const SubjectStyle &style) {
    rect(p, 222, 52, 354, 200);
    p.setFont(serifFont(132));
    p.setPen(style.background);
    const QFontMetricsF metrics(p.font());
    const qreal lineHeight = 132.0; // line height 1.0
    const qreal width = metrics.horizontalAdvance(u"§"_s);
    const QRectF box(288 - width / 2, 126 - lineHeight / 2, width, lineHeight);
    p.drawText(box, Qt::AlignCenter, u"§"_s);
}

// Drawn bottom-up: two steps, then five 14-unit columns spaced 27.5 apart from 213 to 337 (centred
// on x 275), then the beam. A triangular pediment with a red disc follows, and above its apex sit
// a pole and a three-stripe banner.
void paintColumns(QPainter &p) {
    rect(p, 195, 206, 355, 218);
    rect(p, 205, 196, 345, 206);
    for (const qreal left : {213.0, 240.5, 268.0, 295.5, 323.0})
        rect(p, left, 110, left + 14, 196);
    rect(p, 203, 98, 347, 110);
    QPainterPath pediment;
    pediment.moveTo(197, 98);
    pediment.lineTo(353, 98);
    pediment.lineTo(275, 56);
    pediment.closeSubpath();
    p.fillPath(pediment, white);
    disc(p, {275, 82}, 8, flagRed);
    rect(p, 273.5, 20, 276.5, 56);
    rect(p, 276.5, 20, 312.5, 27, flagRed);
    rect(p, 276.5, 27, 312.5, 34);
    rect(p, 276.5, 34, 312.5, 41, flagRed);
}

// Example: rims from 161 to 220 give a radius of 29.5, so the bowl reaches 29.5 units below y 150.
void pan(QPainter &p, QPointF left, QPointF right) {
    // A half disc below its rim: the rim, then the lower half of the circle back.
    const qreal radius = (right.x() - left.x()) / 2;
    QPainterPath path;
    path.moveTo(left);
    path.lineTo(right);
    path.arcTo(QRectF(left.x(), left.y() - radius, 2 * radius, 2 * radius), 0, -180);
    path.closeSubpath();
    p.fillPath(path, white);
}

// The beam is a 164-unit bar turned -7 degrees about (270, 70), which lowers its left end. The
// strings start 80 units along the beam on each side, at (190.6, 79.8) and (349.4, 60.3), so the
// left pan hangs lower, at 150, than the right one at 131.
void paintScales(QPainter &p) {
    rect(p, 230, 206, 310, 218);
    rect(p, 247, 196, 293, 206);
    rect(p, 266, 56, 274, 198);
    disc(p, {270, 50}, 10);
    // Save and restore keep the rotation to the beam only.
    p.save();
    p.translate(270, 70);
    p.rotate(-7);
    rect(p, -82, -4, 82, 4);
    p.restore();
    // This pen stays set on return; paintSubjectArt's restore drops it.
    p.setPen(QPen(white, 3));
    p.drawLine(QPointF(190.6, 79.8), QPointF(165, 150));
    p.drawLine(QPointF(190.6, 79.8), QPointF(216, 150));
    p.drawLine(QPointF(349.4, 60.3), QPointF(324, 131));
    p.drawLine(QPointF(349.4, 60.3), QPointF(375, 131));
    pan(p, {161, 150}, {220, 150});
    pan(p, {320, 131}, {379, 131});
}

} // namespace

void paintSubjectArt(QPainter &painter, QSizeF size, const SubjectStyle &style) {
    const qreal w = size.width();
    const qreal h = size.height();
    // An empty or collapsed item draws nothing, which also keeps s above zero.
    if (w <= 0 || h <= 0)
        return;
    // At h = 120, s = 0.5, so the motif origin sits 195 px left of the right edge.
    const qreal s = h / 240.0;
    painter.save();
    // The clip cuts the mark's overflowing line and any motif part that falls outside a narrow
    // picture.
    painter.setClipRect(QRectF(QPointF(0, 0), size));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), style.background);

    if (!style.markText.isEmpty()) {
        // The letter spacing of -11 units scales with the picture, for example -5.5 px at h = 120.
        painter.setFont(markFont(subjectMarkFontSize(style.markText, h), -11 * s));
        painter.setPen(style.mark);
        // One unbounded line: drawText at a point never wraps; the clip cuts it.
        painter.drawText(QPointF(8 * s, 231 * s), style.markText);
    }

    painter.save();
    // Anchoring to w keeps the motif pinned right at any width. On narrow items it runs past the
    // left edge and is clipped.
    painter.translate(w - 390 * s, 0);
    painter.scale(s, s);
    switch (style.motif) {
    case SubjectMotif::paragraph: paintParagraph(painter, style); break;
    case SubjectMotif::columns: paintColumns(painter); break;
    case SubjectMotif::scales: paintScales(painter); break;
    }
    painter.restore();
    // This pops the state saved before the clip and render hints.
    painter.restore();
}

} // namespace lumora
