/*
 * Paints a figure's lower half from its FigureLook onto the painter a Layer holds, with every
 * position derived from the Rig. paintBottoms sets the order. Bare legs for skirts, shorts and
 * lederhosen go first, then socks, then the garment itself (robe trouser legs, a skirt or
 * trousers), and shoes on top. paintPattern fills a shape with checks, stripes or argyle clipped
 * to it, and sleeveColour picks which look colour a top's sleeves take. Left and right parts come
 * from loops over side = -1 and 1 that multiply every x offset by side.
 */
#include "ink.h"
#include "layers.h"

namespace lumora::avatars {

namespace {

// A default-constructed QColor is invalid, so legs take legColour only when a look sets one and
// otherwise show the skin colour.
QColor legColourOf(const FigureLook &s)
{
    return s.legColour.isValid() ? s.legColour : s.skin;
}

// True for robe and dirndl tops. paintBottoms also tests for robe, so only robes reach its
// trouser-leg branch.
bool longGarment(const FigureLook &s)
{
    return s.top == Top::robe || s.top == Top::dirndl;
}

// side is -1 or 1: with r.cx = 500 and side = -1 the point's x is 450, and it sits 10 above
// hipY().
QPointF hipPoint(const Rig &r, int side)
{
    return {r.cx + side * 50.0, r.hipY() - 10.0};
}

QPointF anklePoint(const Rig &r, int side)
{
    return {r.cx + side * 58.0, r.ankleY()};
}

void paintShoe(const Layer &l, int side)
{
    const Rig &r = l.r;
    const QPointF ankle = anklePoint(r, side);
    const bool tall = l.s.shoes == Shoes::boots || l.s.shoes == Shoes::wellies;
    // Boots and wellies rise 120 above ankleY(); every other shoe only 8.
    const double top = tall ? r.ankleY() - 120.0 : r.ankleY() - 8.0;
    // The box is 100 wide, pushed 14 outward per side, and runs from its top down to r.fy, so tall
    // shoes get a taller box.
    const QRectF box(ankle.x() - 50.0 + side * 14.0, top, 100.0, r.fy - top);
    // Uniting a 30-high strip with a small radius squares off the bottom corners that the 36
    // radius would round.
    QPainterPath shoe = rounded(box, 36).united(rounded(QRectF(box.left(), r.fy - 30.0, box.width(), 30.0), 8));
    QColor colour = l.s.shoeColour.isValid() ? l.s.shoeColour : rgb(0xF4F1EA);
    solid(l.p, shoe, colour);
    // Sneakers always get a white sole; every other shoe gets its own colour darkened by factor
    // 140.
    const QColor soleColour = l.s.shoes == Shoes::sneakers ? rgb(0xFFFFFF) : colour.darker(140);
    const QPainterPath sole = rounded(QRectF(box.left(), r.fy - 22.0, box.width(), 22.0), 6);
    solid(l.p, sole, soleColour);
    switch (l.s.shoes) {
    case Shoes::sneakers: {
        QPainterPath swoosh(QPointF(box.left() + 24, r.fy - 40));
        swoosh.quadTo(box.center().x(), r.fy - 34, box.right() - 16, r.fy - 56);
        stroke(l.p, swoosh, 6, mix(colour, ink(), 0.45));
        break;
    }
    case Shoes::haferl: {
        // The laces move 12 toward the other foot and stack three strokes 11 apart, starting 18
        // below the shoe top.
        const double x = box.center().x() - side * 12.0;
        for (int i = 0; i < 3; ++i)
            stroke(l.p, segment({x - 14, top + 18 + i * 11.0}, {x + 14, top + 18 + i * 11.0}), 4, rgb(0xE8D9B8));
        break;
    }
    case Shoes::wellies:
        // Wellies get one band 26 below their top in a darker shade of the shoe colour.
        stroke(l.p, segment({box.left() + 8, top + 26}, {box.right() - 8, top + 26}), 6, colour.darker(125));
        break;
    // Boots and loafers keep only body and sole; listing them keeps the switch complete over
    // Shoes.
    case Shoes::boots:
    case Shoes::loafers:
        break;
    }
}

void paintSkirt(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const double top = r.waistY() - 6.0;
    // Default hem is 20 above the knee with flare 160. Pencil skirts drop to 10 below the knee and
    // narrow to 118; dirndl skirts end at r.ny + 0.80·r.len and widen to 178.
    double hem = r.kneeY() - 20.0;
    double flare = 160.0;
    if (s.bottom == Bottom::pencilSkirt) {
        hem = r.kneeY() + 10.0;
        flare = 118.0;
    } else if (s.bottom == Bottom::dirndlSkirt) {
        hem = r.ny + 0.80 * r.len;
        flare = 178.0;
    }
    // The outline is a 212-wide waist edge with sides bowing out to ±flare and a hem that sags 22
    // at the centre. With flare 160 each hem corner sits 54 outside the waist corner.
    QPainterPath skirt(QPointF(r.cx - 106, top));
    skirt.lineTo(r.cx + 106, top);
    skirt.quadTo(r.cx + flare - 10, (top + hem) / 2, r.cx + flare, hem);
    skirt.quadTo(r.cx, hem + 22, r.cx - flare, hem);
    skirt.quadTo(r.cx - flare + 10, (top + hem) / 2, r.cx - 106, top);
    skirt.closeSubpath();
    solid(l.p, skirt, s.bottomColour);
    // The pattern goes in before the fold lines, so folds and the waistband are drawn over it.
    if (s.bottomPattern != Pattern::none)
        paintPattern(l, skirt, s.bottomPattern, s.bottomAccent);
    const QColor fold = s.bottomColour.darker(125);
    switch (s.bottom) {
    case Bottom::pleatedSkirt:
        // Six pleat lines skip the centre and fan from 30 apart at the top to 44 at the hem; i = 3
        // runs from cx+90 to cx+132.
        for (int i = -3; i <= 3; ++i) {
            if (i == 0)
                continue;
            stroke(l.p, segment({r.cx + i * 30.0, top + 24}, {r.cx + i * 44.0, hem + 6}), 5, fold);
        }
        break;
    case Bottom::pencilSkirt:
        stroke(l.p, segment({r.cx + 40, hem - 60}, {r.cx + 42, hem + 8}), 5, fold);
        break;
    case Bottom::wrapSkirt: {
        QPainterPath edge(QPointF(r.cx + 80, top + 10));
        edge.quadTo(r.cx + 20, (top + hem) / 2, r.cx - 60, hem + 14);
        stroke(l.p, edge, kLine, ink());
        solid(l.p, ellipse({r.cx + 84, top + 22}, 16, 12), s.bottomAccent.isValid() ? s.bottomAccent : fold);
        // The tie is stroked wide in ink, then narrower in the accent, leaving an ink outline.
        // Without bottomAccent the knot and tie fall back to the fold shade.
        stroke(l.p, segment({r.cx + 88, top + 30}, {r.cx + 100, top + 90}), 10, ink());
        stroke(l.p, segment({r.cx + 88, top + 30}, {r.cx + 100, top + 90}), 5, s.bottomAccent.isValid() ? s.bottomAccent : fold);
        break;
    }
    case Bottom::skirt:
        // Only a plain skirt with bottomAccent set gets these seams; without it nothing extra is
        // drawn.
        if (s.bottomAccent.isValid()) {
            // Denim: stitched seams and a front button.
            stroke(l.p, segment({r.cx, top + 10}, {r.cx, hem + 8}), 4, s.bottomAccent);
            stroke(l.p, segment({r.cx - 100, top + 22}, {r.cx + 100, top + 22}), 4, s.bottomAccent);
        }
        break;
    default:
        break;
    }
    // Waistband.
    solid(l.p, rounded(QRectF(r.cx - 108, top - 4, 216, 26), 8), s.bottomColour.darker(112));
}

void paintTrousers(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    // Short legs are also drawn wider: 100 instead of 92.
    const bool shortLegs = s.bottom == Bottom::shorts || s.bottom == Bottom::lederhose;
    const double crotch = r.ny + 0.53 * r.len;
    // The seat block spans from 8 above the waist to the crotch. Each leg is united into it so a
    // single outline is filled.
    QPainterPath pants = rounded(QRectF(r.cx - 108, r.waistY() - 8, 216, crotch - r.waistY() + 8), 26);
    for (int side : {-1, 1}) {
        const QPointF hip = hipPoint(r, side);
        // Full legs stop 34 above the ankle point. Short legs keep a fraction of the hip-to-hem
        // vector: over a 500 span, shorts end 210 below the hip and lederhosen 260.
        QPointF end = anklePoint(r, side) + QPointF(0, -34);
        if (shortLegs)
            end = hip + (end - hip) * (s.bottom == Bottom::lederhose ? 0.52 : 0.42);
        pants = pants.united(thick(segment(hip, end), shortLegs ? 100.0 : 92.0));
    }
    solid(l.p, pants, s.bottomColour);
    // Jeans use one fixed thread colour; other trousers a darker shade of their own colour.
    const QColor seam = s.bottom == Bottom::jeans ? rgb(0xE7B45A) : s.bottomColour.darker(125);
    stroke(l.p, segment({r.cx, crotch - 70}, {r.cx, crotch + 4}), 5, s.bottomColour.darker(130));
    if (s.bottom == Bottom::jeans) {
        for (int side : {-1, 1}) {
            QPainterPath pocket(QPointF(r.cx + side * 100, r.waistY() + 30));
            pocket.quadTo(r.cx + side * 70, r.waistY() + 40, r.cx + side * 58, r.waistY() + 8);
            stroke(l.p, pocket, 4, seam);
            // The outer seam runs 34 outside the hip-to-ankle line, from 120 below the hip to 20
            // above the ankle.
            stroke(l.p, segment(hipPoint(r, side) + QPointF(side * 34, 120), anklePoint(r, side) + QPointF(side * 34, -20)), 3, seam);
        }
    }
    if (s.bottom == Bottom::lederhose) {
        // Front flap with its embroidery.
        QPainterPath flap = polygon({{r.cx - 60, r.waistY() + 20}, {r.cx + 60, r.waistY() + 20},
                                     {r.cx + 52, crotch - 20}, {r.cx - 52, crotch - 20}});
        stroke(l.p, flap, 5, s.bottomColour.darker(140));
        solid(l.p, circle({r.cx, r.waistY() + 70}, 12), rgb(0x4F7F3A));
        for (int side : {-1, 1})
            stroke(l.p, segment({r.cx + side * 60, r.kneeY() - 150}, {r.cx + side * 66, r.kneeY() - 112}), 5,
                   s.bottomColour.darker(140));
    }
    // The waistband is painted last and 4 wider than the seat block, covering its top edge.
    solid(l.p, rounded(QRectF(r.cx - 110, r.waistY() - 12, 220, 28), 8), s.bottomColour.darker(115));
}

void paintSocks(const Layer &l)
{
    const Rig &r = l.r;
    for (int side : {-1, 1}) {
        const QPointF top(r.cx + side * 56.0, r.kneeY() + 36.0);
        // At 78 wide the sock is broader than the 74-wide bare leg painted before it, so it covers
        // the leg fully.
        const QPainterPath sock = thick(segment(top, anklePoint(l.r, side)), 78);
        solid(l.p, sock, rgb(0xEDE6D6));
        stroke(l.p, segment(top + QPointF(-30, 16), top + QPointF(30, 16)), 8, rgb(0x4F7F3A));
    }
}

} // namespace

QColor sleeveColour(const FigureLook &s)
{
    // Vests, gilets and dirndls let the inner garment's colour show on the arms. College jackets
    // use topAccent; every other top uses its main colour.
    switch (s.top) {
    case Top::sweaterVest:
    case Top::trachtenGilet:
    case Top::dirndl:
        return s.innerColour;
    case Top::collegeJacket:
        return s.topAccent;
    default:
        return s.topColour;
    }
}

void paintPattern(const Layer &l, const QPainterPath &shape, Pattern pattern, const QColor &accent)
{
    // Returning before save() leaves the painter untouched for a none pattern.
    if (pattern == Pattern::none)
        return;
    QPainter &p = l.p;
    // save/restore brackets the clip, so the intersection with shape does not carry over into
    // later drawing.
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    // Growing the box by 40 per side lets bands that start at its edge still cross the shape's
    // border.
    const QRectF box = shape.boundingRect().adjusted(-40, -40, 40, 40);
    QColor band = accent;
    switch (pattern) {
    case Pattern::checks:
        // Vertical and horizontal 26-wide bands every 64 at 45 % alpha; where they cross, the two
        // layers stack into a denser square.
        band.setAlphaF(0.45f);
        for (double x = box.left(); x < box.right(); x += 64)
            flat(p, rounded(QRectF(x, box.top(), 26, box.height()), 0), band);
        for (double y = box.top(); y < box.bottom(); y += 64)
            flat(p, rounded(QRectF(box.left(), y, box.width(), 26), 0), band);
        break;
    case Pattern::stripes:
        // Full-strength 24-tall bands every 52 leave 28 of base colour between stripes.
        for (double y = box.top(); y < box.bottom(); y += 52)
            flat(p, rounded(QRectF(box.left(), y, box.width(), 24), 0), band);
        break;
    case Pattern::argyle:
        band.setAlphaF(0.55f);
        for (double y = box.top(); y < box.bottom(); y += 90) {
            for (double x = box.left(); x < box.right(); x += 80) {
                // Diamonds are 52 wide and 90 tall, every 80 across. Odd rows shift 40: in the
                // second row (y - top)/90 = 1, so ox = 40.
                const double ox = (static_cast<int>((y - box.top()) / 90) % 2) * 40.0;
                flat(p, polygon({{x + ox, y - 45}, {x + ox + 26, y}, {x + ox, y + 45}, {x + ox - 26, y}}), band);
            }
        }
        break;
    case Pattern::none:
        break;
    }
    p.restore();
    // Redraw the outline the clip may have covered.
    stroke(p, shape, kLine, ink());
}

void paintBottoms(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const bool skirt = s.bottom == Bottom::skirt || s.bottom == Bottom::pleatedSkirt
        || s.bottom == Bottom::pencilSkirt || s.bottom == Bottom::wrapSkirt || s.bottom == Bottom::dirndlSkirt;
    const bool bareLegs = skirt || s.bottom == Bottom::shorts || s.bottom == Bottom::lederhose;
    // Bare legs go down first so the skirt, shorts or socks cover their upper part.
    if (bareLegs) {
        for (int side : {-1, 1})
            solid(l.p, thick(segment(hipPoint(r, side), anklePoint(r, side)), 74), legColourOf(s));
    }
    if (s.bottom == Bottom::lederhose)
        paintSocks(l);
    // Dirndl tops fail the robe test and fall through to the skirt or trousers branch, chosen by
    // their bottom.
    if (longGarment(s) && s.top == Top::robe) {
        // Under the gown only the trouser legs show.
        for (int side : {-1, 1})
            solid(l.p, thick(segment(hipPoint(r, side), anklePoint(r, side) + QPointF(0, -34)), 88), s.bottomColour);
    } else if (skirt) {
        paintSkirt(l);
    } else {
        paintTrousers(l);
    }
    // Shoes last, so that a trouser hem never hides them.
    for (int side : {-1, 1})
        paintShoe(l, side);
}

} // namespace lumora::avatars
