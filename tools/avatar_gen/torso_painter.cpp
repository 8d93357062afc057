/*
 * Paints the upper body of an avatar figure. paintTorso picks a garment from the look's top value,
 * fills a shared torso outline, layers that garment's details on top, and finally adds lederhose
 * braces when the bottom calls for them. Every shape is placed relative to the rig's centre x,
 * neck y and length, so the garments move and scale with the figure. The helpers draw on the
 * layer's painter in call order, so a later call covers earlier ones. The dirndl and robe take
 * their own branches and return before the shared path.
 */
#include "ink.h"
#include "layers.h"

namespace lumora::avatars {

namespace {

// Builds the closed body outline: from the left neck point out to the left shoulder, down to the
// hem, across, up the right side, and back along the neckline scoop. The shoulders are always 126
// either side of centre, while the hem half width comes from the caller. A quadratic curve's
// midpoint lies halfway to its control point. So the hem (control hem + 14) dips 7 below hem at
// the centre, and the neckline (control ny + 44) drops to ny + 29.
QPainterPath torsoShape(const Rig &r, double hem, double hemHalfWidth)
{
    const double sy = r.shoulderY();
    QPainterPath path(QPointF(r.cx - 44, r.ny + 14));
    path.quadTo(r.cx - 104, r.ny + 18, r.cx - 126, sy + 22);
    // The side control x stays at 124 whatever the hem width, so a wide hem such as the robe's 168
    // flares the sides outwards.
    path.quadTo(r.cx - 124, (sy + hem) / 2, r.cx - hemHalfWidth, hem);
    path.quadTo(r.cx, hem + 14, r.cx + hemHalfWidth, hem);
    path.quadTo(r.cx + 124, (sy + hem) / 2, r.cx + 126, sy + 22);
    path.quadTo(r.cx + 104, r.ny + 18, r.cx + 44, r.ny + 14);
    path.quadTo(r.cx, r.ny + 44, r.cx - 44, r.ny + 14);
    path.closeSubpath();
    return path;
}

// Spaces count buttons evenly from from to to, both ends included. With from 100, to 190 and count
// 4, the step is 90 / 3 = 30, giving 100, 130, 160 and 190. The max(1, ...) stops a single button
// from dividing by zero and places it at from. A count of zero or less draws nothing.
void buttons(const Layer &l, double x, double from, double to, int count, const QColor &colour)
{
    for (int i = 0; i < count; ++i) {
        const double y = from + (to - from) * i / std::max(1, count - 1);
        solid(l.p, circle({x, y}, 7), colour);
    }
}

// Draws two mirrored collar wings, side -1 on the left and 1 on the right. spread scales only the
// two outer points (46 and 52 from centre), so a smaller value narrows the wings while the points
// near the centre and at ny + 70 stay put.
void shirtCollar(const Layer &l, const QColor &colour, double spread = 1.0)
{
    const Rig &r = l.r;
    for (int side : {-1, 1}) {
        QPainterPath wing = polygon({{r.cx + side * 6.0, r.ny + 36}, {r.cx + side * 46.0 * spread, r.ny + 4},
                                     {r.cx + side * 52.0 * spread, r.ny + 28}, {r.cx + side * 30.0, r.ny + 70}});
        solid(l.p, wing, colour);
    }
}

// depth is measured down from the neck y, not as an absolute y. With the default half width of 44,
// the top edge meets the ends of torsoShape's neckline at ny + 14.
void vNeck(const Layer &l, double depth, const QColor &inner, double halfWidth = 44)
{
    const Rig &r = l.r;
    const QPainterPath v = polygon({{r.cx - halfWidth, r.ny + 14}, {r.cx + halfWidth, r.ny + 14}, {r.cx, r.ny + depth}});
    solid(l.p, v, inner);
}

// Paints a 30-pixel band that ends at the hem. Its bottom curve uses the same hem + 14 control
// point as torsoShape, so with a matching half width it follows the garment's hem exactly. The top
// edge is 2 wider on each side.
void ribBand(const Layer &l, double hem, double halfWidth, const QColor &colour)
{
    const Rig &r = l.r;
    QPainterPath band(QPointF(r.cx - halfWidth - 2, hem - 30));
    band.quadTo(r.cx, hem - 16, r.cx + halfWidth + 2, hem - 30);
    band.lineTo(r.cx + halfWidth, hem);
    band.quadTo(r.cx, hem + 14, r.cx - halfWidth, hem);
    band.closeSubpath();
    solid(l.p, band, colour);
}

// Paints one lapel per side: a five-point polygon from the neck corner out across the chest and
// back to the centre at ny + depth, in a darker shade of the jacket colour. As in vNeck, depth is
// an offset from the neck y.
void lapels(const Layer &l, const QColor &jacket, double depth)
{
    const Rig &r = l.r;
    for (int side : {-1, 1}) {
        QPainterPath lapel = polygon({{r.cx + side * 44.0, r.ny + 14}, {r.cx + side * 84.0, r.ny + 70},
                                      {r.cx + side * 60.0, r.ny + 96}, {r.cx + side * 72.0, r.ny + 118},
                                      {r.cx + side * 4.0, r.ny + depth}});
        solid(l.p, lapel, jacket.darker(112));
    }
}

void robeDetails(const Layer &l, double hem)
{
    const Rig &r = l.r;
    const QColor trim = l.s.topAccent;
    // Velvet trim down both front edges and round the collar.
    for (int side : {-1, 1}) {
        QPainterPath band(QPointF(r.cx + side * 44.0, r.ny + 16));
        // The control point at 52 bows each trim outwards before it comes back in to 40 near the
        // hem.
        band.quadTo(r.cx + side * 52.0, r.ny + 0.3 * r.len, r.cx + side * 40.0, hem - 4);
        solid(l.p, thick(band, 34), trim);
    }
    // A lighter line down the centre marks the closure between the two trims.
    stroke(l.p, segment({r.cx, r.ny + 40}, {r.cx, hem}), 5, l.s.topColour.lighter(160));
    // The white bands of a gown.
    for (int side : {-1, 1}) {
        // The left tab spans cx - 26 to cx - 2 and the right one cx + 2 to cx + 26, leaving a
        // 4-pixel gap on the centre line.
        QPainterPath tab = rounded(QRectF(r.cx + (side < 0 ? -26.0 : 2.0), r.ny + 22, 24, 70), 6);
        solid(l.p, tab, rgb(0xFFFFFF));
    }
}

// Draws the bodice, lacing and apron on top of what paintTorso has already filled, so the skirt
// and inner torso must be painted first. It sets its own waist 6 below the rig's waist and its own
// apron hem.
void dirndlDetails(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const double waist = r.waistY() + 6;
    QPainterPath bodice(QPointF(r.cx - 92, r.ny + 100));
    bodice.lineTo(r.cx - 60, r.ny + 100);
    bodice.quadTo(r.cx, r.ny + 150, r.cx + 60, r.ny + 100);
    bodice.lineTo(r.cx + 92, r.ny + 100);
    bodice.quadTo(r.cx + 118, (r.ny + waist) / 2, r.cx + 104, waist);
    bodice.lineTo(r.cx - 104, waist);
    bodice.quadTo(r.cx - 118, (r.ny + waist) / 2, r.cx - 92, r.ny + 100);
    bodice.closeSubpath();
    solid(l.p, bodice, s.topColour);
    // Lacing.
    for (int i = 0; i < 4; ++i) {
        // Four crosses start at ny + 150 and repeat every 36. Each is 24 tall, leaving a 12-pixel
        // gap between them, and the eyelet dots sit just outside the top corners of each cross.
        const double y = r.ny + 150 + i * 36.0;
        stroke(l.p, segment({r.cx - 22, y}, {r.cx + 22, y + 24}), 4, rgb(0xF3E6C8));
        stroke(l.p, segment({r.cx + 22, y}, {r.cx - 22, y + 24}), 4, rgb(0xF3E6C8));
        solid(l.p, circle({r.cx - 26, y}, 5), rgb(0xD8B45C));
        solid(l.p, circle({r.cx + 26, y}, 5), rgb(0xD8B45C));
    }
    // Apron with its bow.
    const double hem = r.ny + 0.78 * r.len;
    // The apron hem at 0.78 of the length stops short of the skirt's 0.80 hem in paintTorso, so a
    // strip of skirt stays visible below it.
    QPainterPath apron(QPointF(r.cx - 84, waist));
    apron.lineTo(r.cx + 84, waist);
    apron.quadTo(r.cx + 110, (waist + hem) / 2, r.cx + 104, hem - 10);
    apron.quadTo(r.cx, hem + 4, r.cx - 104, hem - 10);
    apron.quadTo(r.cx - 110, (waist + hem) / 2, r.cx - 84, waist);
    apron.closeSubpath();
    solid(l.p, apron, s.topAccent);
    paintPattern(l, apron, Pattern::stripes, mix(s.topAccent, rgb(0xFFFFFF), 0.45));
    // The waistband is painted after the apron so it covers the apron's top edge. At 216 wide and
    // centred on cx, it reaches 4 past the bodice's 104 half width on each side.
    solid(l.p, rounded(QRectF(r.cx - 108, waist - 10, 216, 24), 8), s.topAccent.darker(115));
    for (int side : {-1, 1}) {
        // Each bow loop is centred 70 + 26 = 96 from the middle, with a tail running from 72 out
        // to 82. Only the right side gets the knot painted last.
        solid(l.p, ellipse({r.cx + side * 70.0 + side * 26, waist + 2}, 28, 18), s.topAccent.darker(110));
        solid(l.p, thick(segment({r.cx + side * 72.0, waist + 8}, {r.cx + side * 82.0, waist + 90}), 14),
              s.topAccent.darker(110));
    }
    solid(l.p, circle({r.cx + 72, waist + 2}, 12), s.topAccent.darker(125));
}

} // namespace

// Paints the whole torso for the layer's look. The body fill comes first and the garment details
// are layered over it. The lederhose braces come last, so they lie on top of every top except the
// dirndl and robe, whose branches return early.
void paintTorso(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    QPainter &p = l.p;

    // The dirndl paints its full skirt from the waist down to 0.80 of the length, then a short
    // inner-coloured torso over it, then the bodice details. It returns before the shared body and
    // the braces.
    if (s.top == Top::dirndl) {
        const double hem = r.ny + 0.80 * r.len;
        QPainterPath skirt(QPointF(r.cx - 104, r.waistY()));
        skirt.lineTo(r.cx + 104, r.waistY());
        skirt.quadTo(r.cx + 170, (r.waistY() + hem) / 2, r.cx + 180, hem);
        skirt.quadTo(r.cx, hem + 24, r.cx - 180, hem);
        skirt.quadTo(r.cx - 170, (r.waistY() + hem) / 2, r.cx - 104, r.waistY());
        skirt.closeSubpath();
        solid(p, skirt, s.bottomColour);
        // Five fold lines fan out. At i = -2, for example, a line runs from cx - 100 below the
        // waist to cx - 140 at the hem.
        for (int i = -2; i <= 2; ++i)
            stroke(p, segment({r.cx + i * 50.0, r.waistY() + 60}, {r.cx + i * 70.0, hem + 4}), 5, s.bottomColour.darker(120));
        solid(p, torsoShape(r, r.waistY() + 10, 106), s.innerColour);
        dirndlDetails(l);
        return;
    }
    // The robe is one long gown outline with a 168 half-width hem. The two fold lines start at the
    // rig's normal hem height and run to just above the gown's hem.
    if (s.top == Top::robe) {
        const double hem = r.ny + 0.80 * r.len;
        const QPainterPath gown = torsoShape(r, hem, 168);
        solid(p, gown, s.topColour);
        for (int side : {-1, 1})
            stroke(p, segment({r.cx + side * 96.0, r.hemY()}, {r.cx + side * 130.0, hem - 10}), 5, s.topColour.lighter(150));
        robeDetails(l, hem);
        return;
    }

    // Jackets end 36 below the rig's hem; every other top uses the rig's hem unchanged.
    const bool jacketLength = s.top == Top::blazer || s.top == Top::threePiece || s.top == Top::rainJacket
        || s.top == Top::collegeJacket;
    const double hem = r.hemY() + (jacketLength ? 36.0 : 0.0);
    const QPainterPath body = torsoShape(r, hem, 116);
    // For the two vests, the body fill stands for the shirt underneath, so it takes the inner
    // colour and no pattern. The vest itself is painted and patterned in the switch.
    const bool layeredBody = s.top == Top::sweaterVest || s.top == Top::trachtenGilet;
    solid(p, body, layeredBody ? s.innerColour : s.topColour);
    if (!layeredBody)
        paintPattern(l, body, s.topPattern, s.topAccent);

    switch (s.top) {
    case Top::hoodie: {
        ribBand(l, hem, 116, s.topColour.darker(112));
        QPainterPath pocket = polygon({{r.cx - 72, r.ny + 0.30 * r.len}, {r.cx + 72, r.ny + 0.30 * r.len},
                                       {r.cx + 96, hem - 34}, {r.cx - 96, hem - 34}});
        solid(p, pocket, s.topColour.darker(108));
        for (int side : {-1, 1}) {
            stroke(p, segment({r.cx + side * 22.0, r.ny + 36}, {r.cx + side * 26.0, r.ny + 140}), 6, rgb(0xF6F1E7));
            solid(p, rounded(QRectF(r.cx + side * 26.0 - 6, r.ny + 138, 12, 20), 4), rgb(0xD9D2C3));
        }
        break;
    }
    case Top::cardigan: {
        QPainterPath inner = polygon({{r.cx - 40, r.ny + 16}, {r.cx + 40, r.ny + 16}, {r.cx + 30, hem + 4}, {r.cx - 30, hem + 4}});
        solid(p, inner, s.innerColour);
        stroke(p, segment({r.cx - 34, r.ny + 20}, {r.cx - 28, hem}), kLine, ink());
        ribBand(l, hem, 116, s.topColour.darker(110));
        // Without a valid accent colour, the buttons fall back to a much darker shade of the top
        // colour.
        buttons(l, r.cx + 42, r.ny + 110, hem - 50, 4, s.topAccent.isValid() ? s.topAccent : s.topColour.darker(140));
        for (int side : {-1, 1})
            solid(p, rounded(QRectF(r.cx + side * 80.0 - 28, r.ny + 0.33 * r.len, 56, 50), 8), s.topColour.darker(106));
        break;
    }
    case Top::shirt:
        shirtCollar(l, s.topColour.lighter(106));
        stroke(p, segment({r.cx, r.ny + 40}, {r.cx, hem}), 5, s.topColour.darker(125));
        buttons(l, r.cx + 12, r.ny + 90, hem - 30, 4, rgb(0xF6F1E7));
        for (int side : {-1, 1}) {
            const QRectF pocket(r.cx + side * 62.0 - 28, r.ny + 110, 56, 62);
            solid(p, rounded(pocket, 6), s.topColour.darker(104));
            stroke(p, segment(pocket.topLeft() + QPointF(0, 16), pocket.topRight() + QPointF(0, 16)), 4, s.topColour.darker(130));
        }
        break;
    case Top::tee:
        // A tee has no details; stroking the same outline it was filled with gives it an inked
        // edge.
        stroke(p, torsoShape(r, hem, 116), kLine, ink());
        break;
    case Top::polo:
        shirtCollar(l, s.topAccent.isValid() ? s.topAccent : s.topColour.lighter(115), 0.9);
        stroke(p, segment({r.cx, r.ny + 40}, {r.cx, r.ny + 120}), 5, s.topColour.darker(130));
        buttons(l, r.cx + 10, r.ny + 70, r.ny + 106, 2, rgb(0xF6F1E7));
        break;
    case Top::pullover:
        ribBand(l, hem, 116, s.topColour.darker(110));
        // The neck ribbing is the neckline curve widened to 16 by thick; the lambda just builds
        // that curve inline.
        solid(p, thick([&] {
            QPainterPath neck(QPointF(r.cx - 44, r.ny + 16));
            neck.quadTo(r.cx, r.ny + 48, r.cx + 44, r.ny + 16);
            return neck;
        }(), 16), s.topColour.darker(112));
        if (s.topAccent.isValid()) {
            // A knitted band across the chest.
            const QRectF bandBox(r.cx - 130, r.ny + 150, 260, 46);
            // Clipping to the body trims the 260-wide band, which is wider than the 252 across the
            // shoulders. The save and restore keep the clip from affecting later painting such as
            // the braces.
            p.save();
            p.setClipPath(body);
            flat(p, rounded(bandBox, 0), s.topAccent);
            // x starts 12 inside the band's left edge and steps by 36. This gives diamonds
            // starting at cx - 118 up to cx + 98, each 24 wide.
            for (double x = bandBox.left() + 12; x < bandBox.right(); x += 36)
                flat(p, polygon({{x, bandBox.center().y()}, {x + 12, bandBox.top() + 8}, {x + 24, bandBox.center().y()},
                                 {x + 12, bandBox.bottom() - 8}}), s.topColour.lighter(130));
            p.restore();
            // The band painted over the outline, so the body is stroked again in ink.
            stroke(p, body, kLine, ink());
        }
        break;
    case Top::turtleneck:
        ribBand(l, hem, 116, s.topColour.darker(108));
        // Five ribs 45 apart, from cx - 90 to cx + 90.
        for (int i = 0; i < 5; ++i)
            stroke(p, segment({r.cx - 90 + i * 45.0, r.ny + 110}, {r.cx - 90 + i * 45.0, hem - 40}), 3, s.topColour.darker(108));
        break;
    case Top::sweaterVest: {
        // The collar goes first, so the vest painted next covers the parts of it that fall outside
        // the V.
        shirtCollar(l, s.innerColour.lighter(104));
        // The vest's V-neck runs down to ny + 150, leaving the shirt and collar visible inside it.
        QPainterPath vest(QPointF(r.cx - 44, r.ny + 16));
        vest.lineTo(r.cx, r.ny + 150);
        vest.lineTo(r.cx + 44, r.ny + 16);
        vest.quadTo(r.cx + 90, r.ny + 30, r.cx + 96, r.ny + 110);
        vest.quadTo(r.cx + 124, r.ny + 160, r.cx + 116, hem);
        vest.quadTo(r.cx, hem + 14, r.cx - 116, hem);
        vest.quadTo(r.cx - 124, r.ny + 160, r.cx - 96, r.ny + 110);
        vest.quadTo(r.cx - 90, r.ny + 30, r.cx - 44, r.ny + 16);
        vest.closeSubpath();
        solid(p, vest, s.topColour);
        paintPattern(l, vest, s.topPattern, s.topAccent);
        ribBand(l, hem, 116, s.topColour.darker(112));
        break;
    }
    case Top::collegeJacket: {
        ribBand(l, hem, 116, s.topAccent);
        stroke(p, segment({r.cx - 112, hem - 16}, {r.cx + 112, hem - 16}), 5, s.topColour);
        stroke(p, segment({r.cx, r.ny + 40}, {r.cx, hem}), 5, s.topColour.darker(130));
        buttons(l, r.cx + 12, r.ny + 80, hem - 60, 5, s.topAccent);
        solid(p, thick([&] {
            QPainterPath neck(QPointF(r.cx - 46, r.ny + 14));
            neck.quadTo(r.cx, r.ny + 48, r.cx + 46, r.ny + 14);
            return neck;
        }(), 18), s.topAccent);
        // Without a label the letter J is used. The letter is drawn twice: first thickened to 14
        // in the accent as a border, then filled in a darker shade on top.
        const QPainterPath letter = text(s.label.isEmpty() ? QStringLiteral("J") : s.label, 86, {r.cx - 60, r.ny + 150});
        solid(p, thick(letter, 14), s.topAccent);
        flat(p, letter, s.topColour.darker(115));
        break;
    }
    case Top::rainJacket:
    case Top::trackJacket: {
        // Both jacket kinds share the zip line and pull. The trim falls back to a darker top
        // colour when the accent is not valid.
        const QColor trim = s.topAccent.isValid() ? s.topAccent : s.topColour.darker(125);
        stroke(p, segment({r.cx, r.ny + 30}, {r.cx, hem}), 6, trim.darker(110));
        solid(p, rounded(QRectF(r.cx - 8, r.ny + 80, 16, 30), 4), rgb(0xD9D9D9));
        if (s.top == Top::trackJacket) {
            QPainterPath collar = polygon({{r.cx - 50, r.ny + 4}, {r.cx + 50, r.ny + 4}, {r.cx + 46, r.ny + 40}, {r.cx - 46, r.ny + 40}});
            solid(p, collar, s.topColour.darker(110));
            for (int side : {-1, 1})
                stroke(p, segment({r.cx + side * 104.0, r.ny + 80}, {r.cx + side * 110.0, hem - 10}), 12, trim);
        } else {
            for (int side : {-1, 1}) {
                const QRectF flap(r.cx + side * 66.0 - 34, r.ny + 0.32 * r.len, 68, 26);
                solid(p, rounded(flap, 6), s.topColour.darker(108));
                stroke(p, segment({r.cx + side * 20.0, r.ny + 30}, {r.cx + side * 24.0, r.ny + 100}), 4, trim);
                solid(p, circle({r.cx + side * 24.0, r.ny + 106}, 7), trim);
            }
            ribBand(l, hem, 116, s.topColour.darker(106));
        }
        break;
    }
    case Top::blazer:
    case Top::threePiece: {
        // The expression reduces to 0.27 of the length, since vNeck takes an offset from the neck
        // y.
        vNeck(l, r.ny + 0.27 * r.len - r.ny, s.innerColour, 46);
        if (s.top == Top::threePiece) {
            // The three-piece vest stops at the rig's hem + 10, which is 26 above the jacket's
            // extended hem.
            QPainterPath vest = polygon({{r.cx - 46, r.ny + 110}, {r.cx, r.ny + 160}, {r.cx + 46, r.ny + 110},
                                         {r.cx + 60, r.hemY() + 10}, {r.cx - 60, r.hemY() + 10}});
            solid(p, vest, s.topAccent);
            buttons(l, r.cx, r.ny + 190, r.hemY() - 20, 3, s.topAccent.darker(150));
            shirtCollar(l, s.innerColour, 0.8);
        }
        // Three-piece lapels end at 0.25 of the length and blazer lapels at 0.30.
        lapels(l, s.topColour, s.top == Top::threePiece ? 0.25 * r.len : 0.30 * r.len);
        stroke(p, segment({r.cx + 4, r.ny + 0.30 * r.len}, {r.cx - 10, hem + 6}), 5, s.topColour.darker(140));
        buttons(l, r.cx + 14, r.ny + 0.33 * r.len, r.ny + 0.40 * r.len, 2, s.topColour.darker(150));
        // Two pocket welts, 56 wide, centred 66 either side of centre at 0.40 of the length.
        for (int side : {-1, 1})
            stroke(p, segment({r.cx + side * 66.0 - 28, r.ny + 0.40 * r.len}, {r.cx + side * 66.0 + 28, r.ny + 0.40 * r.len}), 5,
                   s.topColour.darker(140));
        break;
    }
    case Top::trachtenGilet: {
        shirtCollar(l, s.innerColour.lighter(104), 0.8);
        // Only the left half of the gilet is built; its front edge runs straight down at cx - 8
        // from ny + 90.
        QPainterPath vest(QPointF(r.cx - 40, r.ny + 20));
        vest.lineTo(r.cx - 8, r.ny + 90);
        vest.lineTo(r.cx - 8, hem + 4);
        vest.quadTo(r.cx - 60, hem + 10, r.cx - 112, hem);
        vest.quadTo(r.cx - 124, r.ny + 160, r.cx - 100, r.ny + 110);
        vest.quadTo(r.cx - 92, r.ny + 30, r.cx - 40, r.ny + 20);
        vest.closeSubpath();
        for (int side : {-1, 1}) {
            // With side -1 the transform reflects about x = cx, mapping x to 2cx - x, so the point
            // cx - 40 lands at cx + 40. With side 1 it is the identity and paints the left half as
            // built.
            QTransform mirror;
            mirror.translate(r.cx, 0);
            mirror.scale(side, 1);
            mirror.translate(-r.cx, 0);
            solid(p, mirror.map(vest), s.topColour);
        }
        // Two columns of five buttons, 26 either side of centre, one on each front.
        buttons(l, r.cx - 26, r.ny + 120, hem - 30, 5, rgb(0xC9CED3));
        buttons(l, r.cx + 26, r.ny + 120, hem - 30, 5, rgb(0xC9CED3));
        break;
    }
    case Top::dirndl:
    case Top::robe:
        break;
    }

    // Reached only by tops other than the dirndl and robe. The braces run from the shoulders to 10
    // below the hem, and a cross piece joins them at ny + 150 with a round button in its middle.
    if (s.bottom == Bottom::lederhose) {
        // Braces with the cross piece.
        for (int side : {-1, 1})
            solid(p, thick(segment({r.cx + side * 74.0, r.ny + 42}, {r.cx + side * 64.0, hem + 10}), 24), s.bottomColour);
        solid(p, rounded(QRectF(r.cx - 70, r.ny + 150, 140, 30), 6), s.bottomColour);
        solid(p, circle({r.cx, r.ny + 165}, 11), rgb(0xF3E6C8));
    }
}

} // namespace lumora::avatars
