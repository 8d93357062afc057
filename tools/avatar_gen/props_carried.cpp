/*
 * Draws props held in one hand and bags worn on the shoulder. paintCarried draws each prop around
 * a point at, using side as a sign that mirrors horizontal offsets. paintShoulderBag places its
 * bag from the rig and reuses the tote contents and tote body of the carried case. Parts are drawn
 * back to front, so straps, handles and anything sticking out of a bag come before the bag body
 * that covers their lower ends.
 */
#include "ink.h"
#include "layers.h"

namespace lumora::avatars {

namespace {

void handles(QPainter &p, QPointF hand, QPointF left, QPointF right, const QColor &colour)
{
    // A wide ink stroke under a narrow coloured one gives a strap outlined by 5 units on each
    // side. With the ends level, the curve's middle lies halfway between their height and the
    // control point: for the sports bag, ends at at.y + 54 and the control at at.y - 20 put the
    // middle at at.y + 17.
    QPainterPath strap(left);
    strap.quadTo(hand + QPointF(0, -20), right);
    stroke(p, strap, 16, ink());
    stroke(p, strap, 6, colour);
}

void scripts(QPainter &p, QPointF at)
{
    // The three sheets are fanned out with offsets -34, -2 and 30 and turns of -12, 0 and 12
    // degrees; save and restore keep each sheet's transform from reaching the next.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(at + QPointF(-34 + i * 32.0, 0));
        p.rotate(-12 + i * 12.0);
        solid(p, rounded(QRectF(-30, -70, 60, 90), 3), rgb(0xFFFFFF));
        for (int k = 0; k < 3; ++k)
            stroke(p, segment({-18, -52 + k * 16.0}, {18, -52 + k * 16.0}), 3, rgb(0xB9C4D6));
        p.restore();
    }
}

void apple(QPainter &p, QPointF at)
{
    // The circles are united first, so the outline runs round the whole shape and no line crosses
    // the middle.
    solid(p, circle(at + QPointF(-14, 0), 30).united(circle(at + QPointF(14, 0), 30)), rgb(0xD93A3A));
    stroke(p, segment(at + QPointF(0, -26), at + QPointF(6, -48)), 7, rgb(0x6B4423));
    solid(p, ellipse(at + QPointF(22, -42), 16, 8), rgb(0x5DAA4A));
}

} // namespace

void paintCarried(QPainter &p, Prop prop, QPointF at, int side, const FigureLook &look, const Rig &rig)
{
    Q_UNUSED(rig);
    // A figure without its own propColour falls back to a fixed colour.
    const QColor c = look.propColour.isValid() ? look.propColour : rgb(0x3E7CB1);
    switch (prop) {
    case Prop::sportsBag: {
        // side shifts the bag by 20: with side = 1 it spans at.x - 130 to at.x + 170, and with
        // side = -1 it spans at.x - 170 to at.x + 130.
        const QRectF bag(at.x() + side * 20.0 - 150, at.y() + 50, 300, 136);
        handles(p, at, {bag.left() + 90, bag.top() + 4}, {bag.right() - 90, bag.top() + 4}, c.darker(130));
        solid(p, rounded(bag, 50), c);
        stroke(p, segment(bag.topLeft() + QPointF(50, 22), bag.topRight() + QPointF(-50, 22)), 5, c.darker(140));
        for (double x : {bag.left() + 14.0, bag.right() - 44.0})
            solid(p, rounded(QRectF(x, bag.top() + 30, 30, 80), 14), c.darker(115));
        solid(p, circle(bag.center() + QPointF(0, 14), 34), rgb(0xFFFFFF));
        flat(p, text(QStringLiteral("§"), 46, bag.center() + QPointF(0, 14)), c.darker(120));
        break;
    }
    case Prop::briefcase: {
        const QRectF box(at.x() - 110, at.y() + 30, 220, 160);
        QPainterPath grip(QPointF(at.x() - 34, box.top() + 2));
        grip.lineTo(at.x() - 34, at.y() - 6);
        grip.lineTo(at.x() + 34, at.y() - 6);
        grip.lineTo(at.x() + 34, box.top() + 2);
        stroke(p, grip, 18, ink());
        stroke(p, grip, 8, rgb(0x4A2C1A));
        solid(p, rounded(box, 14), c);
        stroke(p, segment(box.topLeft() + QPointF(0, 50), box.topRight() + QPointF(0, 50)), 5, c.darker(140));
        for (double x : {box.left() + 40.0, box.right() - 60.0})
            solid(p, rounded(QRectF(x, box.top() + 40, 20, 24), 4), rgb(0xE2A93B));
        solid(p, circle(box.center() + QPointF(0, 26), 34), rgb(0xE2A93B));
        flat(p, text(QStringLiteral("§"), 44, box.center() + QPointF(0, 26)), rgb(0x7A5212));
        break;
    }
    case Prop::aktenmappe: {
        p.save();
        p.translate(at);
        p.rotate(side * 6.0);
        // After the translate and rotate, coordinates are local to at: with side = 1 the case
        // spans x -130 to 20, and with side = -1 it spans x -50 to 100.
        const QRectF box(-30 - side * 40.0 - 60, -20, 150, 210);
        solid(p, rounded(box, 10), c);
        QPainterPath flap(box.topLeft());
        flap.lineTo(box.topRight());
        flap.lineTo(box.right(), box.top() + 60);
        // The control point 90 below the top makes the flap's lower edge sag to 75 at its middle,
        // against 60 at the sides.
        flap.quadTo(box.center().x(), box.top() + 90, box.left(), box.top() + 60);
        flap.closeSubpath();
        solid(p, flap, c.darker(115));
        solid(p, rounded(QRectF(box.center().x() - 14, box.top() + 64, 28, 34), 6), rgb(0xE2A93B));
        solid(p, rounded(QRectF(box.left() + 24, box.top() + 120, box.width() - 48, 40), 4), rgb(0xFFFDF6));
        flat(p, text(QStringLiteral("AKTEN"), 24, {box.center().x(), box.top() + 140}), c.darker(140));
        p.restore();
        break;
    }
    case Prop::toteScripts:
    case Prop::toteApple: {
        const QRectF bag(at.x() - 86, at.y() + 70, 172, 190);
        handles(p, at, {bag.left() + 40, bag.top() + 4}, {bag.right() - 40, bag.top() + 4}, rgb(0xE8DCC2));
        // The contents go first, so the tote body covers their lower part and only their tops show
        // above its rim.
        if (prop == Prop::toteScripts)
            scripts(p, {bag.center().x(), bag.top() + 20});
        else
            apple(p, {bag.center().x() + 20, bag.top() + 6});
        solid(p, polygon({bag.topLeft(), bag.topRight(), bag.bottomRight() + QPointF(8, 0), bag.bottomLeft() + QPointF(-8, 0)}), c);
        flat(p, text(QStringLiteral("§"), 64, bag.center() + QPointF(0, 16)), c.darker(125));
        break;
    }
    case Prop::skateboard: {
        p.save();
        p.translate(at + QPointF(side * 26.0, 30));
        p.rotate(side * -6.0);
        // Trucks and wheels are drawn before the deck, which covers them except where they reach
        // past its edge.
        for (double y : {-120.0, 120.0}) {
            solid(p, rounded(QRectF(side * 38.0 - 10, y - 42, 20, 84), 6), rgb(0x9AA3AD));
            for (double dy : {-36.0, 36.0})
                solid(p, ellipse({side * 48.0, y + dy}, 12, 16), rgb(0xF2C230));
        }
        solid(p, rounded(QRectF(-44, -190, 88, 380), 42), c);
        flat(p, text(QStringLiteral("§"), 110, {0, 0}), rgb(0xFFFFFF));
        stroke(p, segment({-30, -150}, {30, -150}), 6, c.darker(130));
        stroke(p, segment({-30, 150}, {30, 150}), 6, c.darker(130));
        p.restore();
        break;
    }
    default:
        break;
    }
}

/// A bag hanging at the hip on side, its strap across the chest.
void paintShoulderBag(const Layer &l, int side)
{
    const Rig &r = l.r;
    const FigureLook &s = l.s;
    const QColor c = s.propColour.isValid() ? s.propColour : rgb(0x8B5A2B);
    // Whether the bag is a tote decides its size, its strap colour and whether a flap and clasp
    // are drawn.
    const bool tote = s.side == Prop::toteApple || s.side == Prop::toteScripts;
    const QRectF bag = tote ? QRectF(r.cx + side * 150.0 - 86, r.ny + 0.34 * r.len, 172, 190)
                            : QRectF(r.cx + side * 150.0 - 90, r.ny + 0.38 * r.len, 180, 150);
    // The strap starts on the shoulder opposite side and ends at the bag, so it crosses the chest;
    // as a filled thick path it gets the usual ink outline.
    const QPointF from(r.cx - side * 70.0, r.ny + 30);
    QPainterPath strap(from);
    strap.lineTo(bag.center().x() - side * 40.0, bag.top() + 10);
    solid(l.p, thick(strap, 26), tote ? rgb(0xE8DCC2) : c.darker(120));
    // The book is drawn before the bag, and its lower 70 units fall behind the bag body, so it
    // looks tucked in.
    if (s.side == Prop::sideBagKodex)
        paintBook(l.p, QRectF(bag.left() + 24, bag.top() - 80, 110, 150), s.kodexColour.isValid() ? s.kodexColour : rgb(0xC8102E),
                  s.label.isEmpty() ? QStringLiteral("ABGB") : s.label, false);
    if (s.side == Prop::toteApple)
        apple(l.p, {bag.center().x() + 20, bag.top() + 6});
    if (s.side == Prop::toteScripts)
        scripts(l.p, {bag.center().x(), bag.top() + 20});
    if (tote) {
        solid(l.p, polygon({bag.topLeft(), bag.topRight(), bag.bottomRight() + QPointF(8, 0), bag.bottomLeft() + QPointF(-8, 0)}), c);
        flat(l.p, text(QStringLiteral("§"), 64, bag.center() + QPointF(0, 16)), c.darker(125));
        return;
    }
    solid(l.p, rounded(bag, 18), c);
    QPainterPath flap(bag.topLeft());
    flap.lineTo(bag.topRight());
    flap.lineTo(bag.right(), bag.top() + 70);
    flap.quadTo(bag.center().x(), bag.top() + 84, bag.left(), bag.top() + 70);
    flap.closeSubpath();
    solid(l.p, flap, c.darker(112));
    // Only the plain shoulder bag carries the emblem; every bag that is not a tote gets the clasp
    // below.
    if (s.side == Prop::shoulderBag)
        flat(l.p, text(QStringLiteral("§"), 54, {bag.center().x(), bag.top() + 38}), rgb(0xE2A93B));
    solid(l.p, rounded(QRectF(bag.center().x() - 12, bag.top() + 64, 24, 22), 4), rgb(0xE2A93B));
}

} // namespace lumora::avatars
