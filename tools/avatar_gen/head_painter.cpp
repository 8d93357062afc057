/*
 * Draws everything from the neck up, plus the hair that hangs behind the body. paintHairBack,
 * paintNeck, paintNeckwear and paintHead are the exposed entry points, each called at its own
 * depth in the figure's layer order. Every position comes from the rig's centre x, head centre
 * headCy and neck line ny, and features are mirrored by looping side over -1 and 1. Inside
 * paintHead the order is ears, head, face, front hair, locks and headwear, so a cap or helmet
 * covers the hair beneath it.
 */
#include "ink.h"
#include "layers.h"

#include <cmath>
#include <numbers>

namespace lumora::avatars {

namespace {

// Unites circles of radius blob placed along an arc from `from` to `to` radians, 0.32 rad apart.
// The arc centre is 14 above the head centre and the vertical radius is stretched by 1.08. Angles
// between pi and 2pi give negative sine and so lie above the centre. For pi*1.05 to pi*1.95 the
// span is about 2.83, giving 9 circles at offsets 0 to 2.56; the +0.01 keeps an end angle that
// floating steps only just reach.
QPainterPath curlCloud(const Rig &r, double radius, double from, double to, double blob)
{
    QPainterPath cloud;
    const double hy = r.headCy() - 14;
    for (double a = from; a <= to + 0.01; a += 0.32) {
        const QPointF c(r.cx + std::cos(a) * radius, hy + std::sin(a) * radius * 1.08);
        cloud = cloud.united(circle(c, blob));
    }
    return cloud;
}

// Open path from the left temple at hy+12, over the crown, to the right at hy+12; topLift raises
// the crown. Callers trace the fringe back to close it.
QPainterPath hairCap(const Rig &r, double topLift)
{
    const double hy = r.headCy();
    QPainterPath cap(QPointF(r.cx - 87, hy + 12));
    cap.cubicTo(r.cx - 98, hy - 92, r.cx - 62, hy - 112 - topLift, r.cx, hy - 112 - topLift);
    cap.cubicTo(r.cx + 62, hy - 112 - topLift, r.cx + 98, hy - 92, r.cx + 87, hy + 12);
    return cap;
}

void paintFringe(const Layer &l)
{
    const Rig &r = l.r;
    const double hy = r.headCy();
    const double cx = r.cx;
    // Curly hair gets an 8-unit taller cap so the curl cloud sits above the hairline.
    QPainterPath cap = hairCap(r, l.s.hair == Hair::curls ? 8 : 0);
    // Each case continues from the cap's right end at cx+87 and traces the fringe's lower edge
    // leftward; closeSubpath then joins it to the cap's start.
    switch (l.s.hair) {
    case Hair::crop:
        cap.lineTo(cx + 76, hy + 4);
        cap.lineTo(cx + 72, hy - 36);
        cap.quadTo(cx + 56, hy - 44, cx + 40, hy - 62);
        cap.quadTo(cx + 20, hy - 48, cx, hy - 58);
        cap.quadTo(cx - 20, hy - 46, cx - 40, hy - 62);
        cap.quadTo(cx - 56, hy - 44, cx - 72, hy - 36);
        cap.lineTo(cx - 76, hy + 4);
        break;
    case Hair::sidePart:
        cap.lineTo(cx + 76, hy + 4);
        cap.quadTo(cx + 80, hy - 50, cx + 30, hy - 54);
        cap.quadTo(cx - 30, hy - 58, cx - 52, hy - 86);
        cap.quadTo(cx - 70, hy - 50, cx - 76, hy + 4);
        break;
    case Hair::bob:
        cap.lineTo(cx + 76, hy - 20);
        cap.quadTo(cx + 74, hy - 34, cx + 56, hy - 36);
        cap.quadTo(cx, hy - 28, cx - 56, hy - 36);
        cap.quadTo(cx - 74, hy - 34, cx - 76, hy - 20);
        break;
    case Hair::long_:
        cap.lineTo(cx + 76, hy + 4);
        cap.quadTo(cx + 70, hy - 60, cx + 8, hy - 84);
        cap.quadTo(cx - 70, hy - 60, cx - 76, hy + 4);
        break;
    case Hair::curls:
    case Hair::bun:
    case Hair::ponytail:
    case Hair::braids:
        cap.lineTo(cx + 76, hy - 6);
        cap.quadTo(cx + 66, hy - 62, cx + 14, hy - 70);
        cap.quadTo(cx - 60, hy - 70, cx - 76, hy - 6);
        break;
    }
    cap.closeSubpath();
    if (l.s.hair == Hair::curls)
        cap = cap.united(curlCloud(r, 84, std::numbers::pi * 1.05, std::numbers::pi * 1.95, 30));
    solid(l.p, cap, l.s.hairColour);
    const QColor shine = l.s.hairColour.lighter(135);
    // A short highlight stroke on the right of the crown in a lighter hair colour.
    QPainterPath gloss(QPointF(cx + 26, hy - 96));
    gloss.quadTo(cx + 52, hy - 92, cx + 62, hy - 70);
    stroke(l.p, gloss, 7, shine);
}

void paintHairFront(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    if (s.headwear == Headwear::cap || s.headwear == Headwear::bikeHelmet) {
        // Only the hair under the brim shows.
        for (int side : {-1, 1}) {
            // A thin quadrilateral from 76 to 88 units out on each side, between 40 above and
            // about 10 below the head centre.
            QPainterPath side_ = polygon({{r.cx + side * 88.0, r.headCy() - 40}, {r.cx + side * 76.0, r.headCy() - 40},
                                          {r.cx + side * 76.0, r.headCy() + 10}, {r.cx + side * 86.0, r.headCy() + 6}});
            solid(l.p, side_, s.hairColour);
        }
        // The fringe is skipped entirely, since paintHead draws the headwear over this area
        // afterwards.
        return;
    }
    paintFringe(l);
}

void paintLocksOverShoulders(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    if (s.hair == Hair::braids) {
        for (int side : {-1, 1}) {
            QPainterPath braid;
            for (int i = 0; i < 6; ++i) {
                // Six ellipses each step 40 down and 2 inward and narrow by 1.2, so they overlap
                // into one braid.
                const QPointF c(r.cx + side * (86.0 - i * 2.0), r.headCy() + 30 + i * 40.0);
                braid = braid.united(ellipse(c, 24 - i * 1.2, 26));
            }
            solid(l.p, braid, s.hairColour);
            for (int i = 1; i < 6; ++i) {
                // Crease marks start from the second ellipse, 22 above each centre, so they fall
                // on the joins between segments.
                const QPointF c(r.cx + side * (86.0 - i * 2.0), r.headCy() + 30 + i * 40.0 - 22);
                stroke(l.p, segment(c + QPointF(-14, 0), c + QPointF(14, 4)), 4, s.hairColour.darker(130));
            }
            // The end point at headCy+250 lies just past the last ellipse (centre headCy+230,
            // half-height 26). The tie band sits above it and the tuft hangs 34 below.
            const QPointF end(r.cx + side * 76.0, r.headCy() + 250);
            // A valid headwear colour ties the braids; otherwise a fixed colour is used, and
            // paintHairBack uses the same choice for the ponytail tie.
            solid(l.p, rounded(QRectF(end.x() - 16, end.y() - 20, 32, 16), 6), s.headwearColour.isValid() ? s.headwearColour : rgb(0xBA0C2F));
            QPainterPath tuft = polygon({{end.x() - 14, end.y() - 6}, {end.x() + 14, end.y() - 6}, {end.x() + 8, end.y() + 34},
                                         {end.x() - 8, end.y() + 34}});
            solid(l.p, tuft, s.hairColour);
        }
    } else if (s.hair == Hair::long_) {
        for (int side : {-1, 1}) {
            // Long hair also drapes locks from the temples down past the shoulders, in front of
            // the torso.
            QPainterPath lock(QPointF(r.cx + side * 76.0, r.headCy() - 40));
            lock.quadTo(r.cx + side * 110.0, r.headCy() + 60, r.cx + side * 100.0, r.ny + 130);
            lock.quadTo(r.cx + side * 124.0, r.ny + 120, r.cx + side * 132.0, r.ny + 90);
            lock.quadTo(r.cx + side * 126.0, r.headCy(), r.cx + side * 86.0, r.headCy() - 74);
            lock.closeSubpath();
            solid(l.p, lock, s.hairColour);
        }
    }
}

void paintEyes(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    // Eyes sit 14 below the head centre and 32 to either side.
    const double ey = r.headCy() + 14;
    const QColor brow = s.hairColour.darker(135);
    for (int side : {-1, 1}) {
        const QPointF eye(r.cx + side * 32.0, ey);
        switch (s.face) {
        case Face::sleepy: {
            QPainterPath lid(eye + QPointF(-13, -2));
            lid.quadTo(eye + QPointF(0, 8), eye + QPointF(13, -2));
            stroke(l.p, lid, 6, ink());
            break;
        }
        case Face::amazed:
            flat(l.p, ellipse(eye, 11, 15), ink());
            flat(l.p, circle(eye + QPointF(3.5, -5), 4.5), rgb(0xFFFFFF));
            break;
        default:
            flat(l.p, ellipse(eye, 9.5, 12.5), ink());
            flat(l.p, circle(eye + QPointF(3, -4.5), 3.6), rgb(0xFFFFFF));
            break;
        }
        QPainterPath b(eye + QPointF(-15, -26));
        double lift = 0;
        // With negative y pointing up, puzzled lifts only the right brow by 10, while amazed lifts
        // both by 6.
        if (s.face == Face::puzzled && side > 0)
            lift = -10;
        if (s.face == Face::amazed)
            lift = -6;
        if (s.face == Face::determined) {
            // The determined brow runs from the outer end at -32 down to the inner end at -24,
            // angling both brows toward the nose.
            b = QPainterPath(eye + QPointF(side * 15.0, -32));
            b.lineTo(eye + QPointF(-side * 14.0, -24));
        } else {
            b = QPainterPath(eye + QPointF(-15, -24 + lift));
            b.quadTo(eye + QPointF(0, -34 + lift), eye + QPointF(15, -25 + lift));
        }
        stroke(l.p, b, 6, brow);
    }
}

void paintMouth(const Layer &l)
{
    const Rig &r = l.r;
    // The mouth is centred 58 below the head centre.
    const QPointF m(r.cx, r.headCy() + 58);
    switch (l.s.face) {
    case Face::grin: {
        QPainterPath mouth(m + QPointF(-26, -6));
        mouth.quadTo(m + QPointF(0, -2), m + QPointF(26, -6));
        mouth.quadTo(m + QPointF(22, 26), m + QPointF(0, 26));
        mouth.quadTo(m + QPointF(-22, 26), m + QPointF(-26, -6));
        mouth.closeSubpath();
        solid(l.p, mouth, rgb(0x8E2B2B));
        flat(l.p, ellipse(m + QPointF(0, 16), 12, 6), rgb(0xE57373));
        break;
    }
    case Face::amazed:
        solid(l.p, ellipse(m + QPointF(0, 4), 11, 14), rgb(0x8E2B2B));
        break;
    case Face::puzzled: {
        QPainterPath wave(m + QPointF(-20, 4));
        wave.cubicTo(m + QPointF(-8, -6), m + QPointF(6, 12), m + QPointF(20, 0));
        stroke(l.p, wave, 6, ink());
        break;
    }
    case Face::sleepy: {
        QPainterPath small(m + QPointF(-12, 0));
        small.quadTo(m + QPointF(0, 10), m + QPointF(12, 0));
        stroke(l.p, small, 6, ink());
        break;
    }
    case Face::determined:
    case Face::smile: {
        // The determined mouth is the smile curve narrowed from 24 to 18 half-width.
        const double w = l.s.face == Face::determined ? 18 : 24;
        QPainterPath smile(m + QPointF(-w, -4));
        smile.quadTo(m + QPointF(0, 18), m + QPointF(w, -4));
        stroke(l.p, smile, 6, ink());
        break;
    }
    }
}

void paintFace(const Layer &l)
{
    const Rig &r = l.r;
    QColor blush = rgb(0xF08A7E);
    // The cheeks use 45% opacity so the skin shows through.
    blush.setAlphaF(0.45f);
    for (int side : {-1, 1})
        flat(l.p, ellipse({r.cx + side * 52.0, r.headCy() + 44}, 15, 9), blush);
    paintEyes(l);
    QPainterPath nose(QPointF(r.cx - 6, r.headCy() + 38));
    nose.quadTo(r.cx, r.headCy() + 44, r.cx + 6, r.headCy() + 38);
    stroke(l.p, nose, 5, l.s.skin.darker(140));
    paintMouth(l);
    if (l.s.glasses) {
        QColor lens = rgb(0xFFFFFF);
        lens.setAlphaF(0.3f);
        for (int side : {-1, 1}) {
            const QPointF eye(r.cx + side * 32.0, r.headCy() + 14);
            // Lenses are drawn with an explicit pen and brush so a 6-wide outline frames a
            // 30%-opaque fill.
            l.p.setPen(QPen(ink(), 6));
            l.p.setBrush(lens);
            l.p.drawPath(rounded(QRectF(eye.x() - 25, eye.y() - 20, 50, 40), 16));
            // The temple arms run from the lens edge at ±57 out to ±80, ending just past the ears.
            stroke(l.p, segment({r.cx + side * 57.0, eye.y() - 6}, {r.cx + side * 80.0, eye.y() - 10}), 6, ink());
        }
        // The bridge joins the two lenses 6 above the eye line.
        stroke(l.p, segment({r.cx - 7, r.headCy() + 8}, {r.cx + 7, r.headCy() + 8}), 6, ink());
    }
}

void paintHeadwear(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const double hy = r.headCy();
    const QColor c = s.headwearColour;
    switch (s.headwear) {
    case Headwear::none:
        break;
    case Headwear::cap: {
        // The dome's lower edge curves up through hy-56, leaving the brim to cover the forehead
        // line.
        QPainterPath dome(QPointF(r.cx - 90, hy - 40));
        dome.cubicTo(r.cx - 96, hy - 120, r.cx - 50, hy - 132, r.cx, hy - 132);
        dome.cubicTo(r.cx + 50, hy - 132, r.cx + 96, hy - 120, r.cx + 90, hy - 40);
        dome.quadTo(r.cx, hy - 56, r.cx - 90, hy - 40);
        dome.closeSubpath();
        solid(l.p, dome, c);
        stroke(l.p, segment({r.cx, hy - 128}, {r.cx, hy - 52}), 5, c.darker(125));
        QPainterPath brim(QPointF(r.cx - 92, hy - 42));
        // The brim is lopsided, reaching cx+130 on the right but only cx-92 on the left.
        brim.quadTo(r.cx - 10, hy - 62, r.cx + 130, hy - 36);
        brim.quadTo(r.cx + 140, hy - 20, r.cx + 110, hy - 16);
        brim.quadTo(r.cx - 10, hy - 36, r.cx - 92, hy - 28);
        brim.closeSubpath();
        solid(l.p, brim, c.darker(118));
        solid(l.p, ellipse({r.cx, hy - 134}, 14, 7), c.darker(118));
        // The emblem is drawn only when the figure has a valid prop accent colour.
        if (s.propAccent.isValid())
            flat(l.p, text(QStringLiteral("§"), 50, {r.cx - 8, hy - 88}), s.propAccent);
        break;
    }
    case Headwear::bikeHelmet: {
        QPainterPath shell(QPointF(r.cx - 100, hy - 30));
        shell.cubicTo(r.cx - 110, hy - 130, r.cx - 56, hy - 146, r.cx, hy - 146);
        shell.cubicTo(r.cx + 56, hy - 146, r.cx + 110, hy - 130, r.cx + 100, hy - 30);
        shell.quadTo(r.cx, hy - 54, r.cx - 100, hy - 30);
        shell.closeSubpath();
        // The straps are drawn before the shell, so the shell hides their upper ends; each runs
        // down to just above the neck line.
        for (int side : {-1, 1})
            stroke(l.p, segment({r.cx + side * 84.0, hy - 34}, {r.cx + side * 40.0, r.ny - 2}), 7, ink());
        solid(l.p, shell, c);
        for (int i = -1; i <= 1; ++i)
            solid(l.p, rounded(QRectF(r.cx + i * 44.0 - 12, hy - 130 + std::abs(i) * 10, 24, 54), 12), c.darker(135));
        QPainterPath rim(QPointF(r.cx - 100, hy - 30));
        rim.quadTo(r.cx, hy - 54, r.cx + 100, hy - 30);
        stroke(l.p, rim, 14, s.headwearColour.darker(150));
        stroke(l.p, rim, 14, rgb(0x33302E));
        break;
    }
    case Headwear::sleepMask: {
        QPainterPath band(QPointF(r.cx - 92, hy - 58));
        band.quadTo(r.cx, hy - 96, r.cx + 92, hy - 58);
        // A wide ink stroke followed by a narrower coloured stroke along the same curve gives the
        // band a dark outline.
        stroke(l.p, band, 14, ink());
        stroke(l.p, band, 6, c.darker(115));
        // Two overlapping ellipses united into one shape rest 88 above the head centre, on the
        // forehead rather than over the eyes.
        QPainterPath mask = ellipse({r.cx - 36, hy - 88}, 44, 28).united(ellipse({r.cx + 36, hy - 88}, 44, 28));
        solid(l.p, mask, c);
        for (int side : {-1, 1}) {
            QPainterPath lash(QPointF(r.cx + side * 36.0 - 18, hy - 92));
            lash.quadTo(r.cx + side * 36.0, hy - 78, r.cx + side * 36.0 + 18, hy - 92);
            stroke(l.p, lash, 5, ink());
        }
        flat(l.p, text(QStringLiteral("z"), 30, {r.cx + 60, hy - 128}), c.darker(150));
        flat(l.p, text(QStringLiteral("z"), 22, {r.cx + 86, hy - 150}), c.darker(150));
        break;
    }
    }
}

} // namespace

// Runs before the body, so the hair mass drawn here stays behind neck, torso and head.
void paintHairBack(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const double hy = r.headCy();
    QPainterPath back;
    switch (s.hair) {
    // Long hair is one sheet from above the temples down to ny+130, below the shoulders.
    case Hair::long_:
        back.moveTo(r.cx - 96, hy - 40);
        back.cubicTo(r.cx - 100, hy - 130, r.cx + 100, hy - 130, r.cx + 96, hy - 40);
        back.quadTo(r.cx + 124, r.ny + 40, r.cx + 118, r.ny + 130);
        back.lineTo(r.cx - 118, r.ny + 130);
        back.quadTo(r.cx - 124, r.ny + 40, r.cx - 96, hy - 40);
        back.closeSubpath();
        break;
    case Hair::bob:
        back.moveTo(r.cx - 96, hy - 40);
        back.cubicTo(r.cx - 100, hy - 130, r.cx + 100, hy - 130, r.cx + 96, hy - 40);
        back.quadTo(r.cx + 112, r.ny - 30, r.cx + 108, r.ny + 6);
        back.quadTo(r.cx, r.ny + 20, r.cx - 108, r.ny + 6);
        back.quadTo(r.cx - 112, r.ny - 30, r.cx - 96, hy - 40);
        back.closeSubpath();
        break;
    case Hair::curls:
        back = curlCloud(r, 86, std::numbers::pi * 0.88, std::numbers::pi * 2.12, 36);
        break;
    case Hair::bun:
        // The pencil is drawn only when a prop colour is valid, and before the bun circle, so the
        // bun covers its middle.
        if (s.propColour.isValid()) {
            // The pencil stuck through the bun.
            const QPointF a(r.cx - 60, hy - 186), b(r.cx + 96, hy - 112);
            solid(l.p, thick(segment(a, b), 20), rgb(0xF2C230));
            solid(l.p, polygon({b + QPointF(-6, -12), b + QPointF(22, 10), b + QPointF(4, 10)}), rgb(0xF1D7B0));
            solid(l.p, thick(segment(a, a + QPointF(10, 5)), 20), rgb(0xE98A9A));
        }
        back = circle({r.cx + 8, hy - 120}, 48);
        break;
    case Hair::ponytail:
        back.moveTo(r.cx + 60, hy - 90);
        // The ponytail sweeps out to the right of the head and ends 100 below the neck line.
        back.cubicTo(r.cx + 190, hy - 110, r.cx + 170, hy + 40, r.cx + 150, r.ny + 100);
        back.cubicTo(r.cx + 120, r.ny + 40, r.cx + 120, hy, r.cx + 70, hy - 40);
        back.closeSubpath();
        break;
    case Hair::braids:
    case Hair::crop:
    case Hair::sidePart:
        // These styles draw nothing behind the body; braids are drawn in front by
        // paintLocksOverShoulders.
        return;
    }
    solid(l.p, back, s.hairColour);
    // Reuses the headwear-colour fallback to tie the ponytail at its root.
    if (s.hair == Hair::ponytail)
        solid(l.p, rounded(QRectF(r.cx + 88, hy - 96, 34, 26), 8), s.headwearColour.isValid() ? s.headwearColour : rgb(0xBA0C2F));
}

void paintNeck(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    // Hooded tops get a darker collar ellipse drawn before the neck, so the neck appears to rise
    // out of it.
    if (s.top == Top::hoodie || s.top == Top::rainJacket) {
        QPainterPath hood = ellipse({r.cx, r.ny + 22}, 112, 44);
        solid(l.p, hood, s.topColour.darker(118));
    }
    // The neck column spans 40 above to 40 below the neck line; the darker ellipse shades where
    // the chin meets it.
    solid(l.p, rounded(QRectF(r.cx - 28, r.ny - 40, 56, 80), 12), s.skin);
    flat(l.p, ellipse({r.cx, r.ny - 2}, 26, 12), s.skin.darker(115));
    if (s.top == Top::turtleneck) {
        const QRectF tube(r.cx - 48, r.ny - 14, 96, 52);
        solid(l.p, rounded(tube, 16), s.topColour.darker(106));
        // Two rib lines divide the 52-tall collar into three bands, 17 apart.
        for (int i = 1; i < 3; ++i)
            stroke(l.p, segment({tube.left() + 10, tube.top() + i * 17.0}, {tube.right() - 10, tube.top() + i * 17.0}), 4,
                   s.topColour.darker(125));
    }
}

void paintNeckwear(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const QColor c = s.neckwearColour;
    switch (s.neckwear) {
    case Neckwear::none:
        break;
    case Neckwear::headphones: {
        QPainterPath band(QPointF(r.cx - 76, r.ny + 20));
        // The headband dips to ny+100, so it hangs around the neck, with the cups 78 to either
        // side.
        band.quadTo(r.cx, r.ny + 100, r.cx + 76, r.ny + 20);
        solid(l.p, thick(band, 20), c.darker(130));
        for (int side : {-1, 1})
            solid(l.p, rounded(QRectF(r.cx + side * 78.0 - 24, r.ny - 6, 48, 64), 18), c);
        for (int side : {-1, 1})
            solid(l.p, rounded(QRectF(r.cx + side * 78.0 - 12, r.ny + 8, 24, 36), 10), c.lighter(130));
        break;
    }
    case Neckwear::bowTie: {
        const QPointF k(r.cx, r.ny + 40);
        // Two triangles meet at a knot 40 below the neck line, and a darker square covers their
        // join.
        solid(l.p, polygon({k, k + QPointF(-44, -22), k + QPointF(-44, 22)}), c);
        solid(l.p, polygon({k, k + QPointF(44, -22), k + QPointF(44, 22)}), c);
        solid(l.p, rounded(QRectF(k.x() - 12, k.y() - 13, 24, 26), 6), c.darker(115));
        break;
    }
    case Neckwear::tie: {
        const QPointF k(r.cx, r.ny + 40);
        // The tie's length scales with the rig's len: the sides reach 0.2 len and the tip 0.24 len
        // below the knot.
        solid(l.p, polygon({k + QPointF(-14, 8), k + QPointF(14, 8), k + QPointF(24, 0.2 * r.len), k + QPointF(0, 0.24 * r.len),
                            k + QPointF(-24, 0.2 * r.len)}),
              c);
        solid(l.p, polygon({k + QPointF(-18, -10), k + QPointF(18, -10), k + QPointF(12, 14), k + QPointF(-12, 14)}), c.darker(112));
        break;
    }
    }
}

void paintHead(const Layer &l)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    for (int side : {-1, 1}) {
        // Ears are drawn before the head outline so the face covers their inner halves.
        const QPointF ear(r.cx + side * 80.0, r.headCy() + 16);
        solid(l.p, ellipse(ear, 18, 22), s.skin);
        QPainterPath inner(ear + QPointF(side * -4.0, -8));
        inner.quadTo(ear + QPointF(side * 8.0, 0), ear + QPointF(side * -2.0, 10));
        stroke(l.p, inner, 4, s.skin.darker(135));
    }
    // The outline starts and ends at the chin, 2 below the neck line, and widens to headRx at the
    // head centre.
    QPainterPath head(QPointF(r.cx, r.ny + 2));
    head.cubicTo(r.cx + 56, r.ny + 2, r.cx + Rig::headRx, r.headCy() + 50, r.cx + Rig::headRx, r.headCy());
    head.cubicTo(r.cx + Rig::headRx, r.headCy() - 60, r.cx + 46, r.headCy() - Rig::headRy, r.cx, r.headCy() - Rig::headRy);
    head.cubicTo(r.cx - 46, r.headCy() - Rig::headRy, r.cx - Rig::headRx, r.headCy() - 60, r.cx - Rig::headRx, r.headCy());
    head.cubicTo(r.cx - Rig::headRx, r.headCy() + 50, r.cx - 56, r.ny + 2, r.cx, r.ny + 2);
    head.closeSubpath();
    solid(l.p, head, s.skin);
    paintFace(l);
    paintHairFront(l);
    paintLocksOverShoulders(l);
    paintHeadwear(l);
}

} // namespace lumora::avatars
