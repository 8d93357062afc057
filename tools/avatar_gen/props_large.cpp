/*
 * Paints the props that are larger than a hand or worn on the body: vehicles and a chair at the
 * figure's feet, a backpack behind the torso and its straps in front, books under an arm, and the
 * object in each hand. `paintBackProp` picks the back prop from `l.s.back`. `paintTorsoProps` adds
 * the straps, the shoulder bag and the under-arm books. `paintHeldProp` passes hand props on to
 * `paintHandheld`. Positions come from the `Rig` in `l.r`: the centre line `cx`, the neck line
 * `ny` and the feet line `fy`. Handlebars and the chair back follow the look's `grip` offset from
 * `cx` and `fy`.
 */
#include "ink.h"
#include "layers.h"

#include <cmath>

namespace lumora::avatars {

namespace {

// Three spokes, each a full diameter through the centre, at 30, 90 and 150 degrees, which gives
// six spoke ends. The tyre and hub are drawn after the spokes and cover their ends and middle.
void wheel(QPainter &p, QPointF centre, double radius)
{
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3 + M_PI / 6;
        stroke(p, segment(centre + QPointF(std::cos(a), std::sin(a)) * radius, centre - QPointF(std::cos(a), std::sin(a)) * radius), 3,
               rgb(0xB0B7C0));
    }
    solid(p, thick(ellipse(centre, radius, radius), 22), rgb(0x3A3A3A));
    solid(p, circle(centre, 14), rgb(0xB0B7C0));
}

void paintBicycle(const Layer &l)
{
    QPainter &p = l.p;
    const Rig &r = l.r;
    const QColor frame = l.s.propColour.isValid() ? l.s.propColour : rgb(0x2E8B57);
    const double radius = 138;
    // Both wheel centres sit radius + 15 above the feet line. The rear wheel is 220 left of the
    // centre line and the front wheel 300 right of it.
    const QPointF rear(r.cx - 220, r.fy - radius - 15), front(r.cx + 300, r.fy - radius - 15);
    const QPointF crank(r.cx + 20, r.fy - radius + 4), seat(r.cx - 120, r.fy - 520), head(r.cx + 240, r.fy - 500);
    wheel(p, rear, radius);
    wheel(p, front, radius);
    // One path holds the rear triangle (rear hub, crank, seat), the top tube from the crank to
    // near the head and back toward the seat, and the fork from the head down to the front hub.
    // All of it is thickened together in the frame colour.
    QPainterPath tubes(rear);
    tubes.lineTo(crank);
    tubes.lineTo(seat);
    tubes.lineTo(rear);
    tubes.moveTo(crank);
    tubes.lineTo(head + QPointF(-10, 40));
    tubes.lineTo(seat + QPointF(20, 30));
    tubes.moveTo(head);
    tubes.lineTo(front);
    solid(p, thick(tubes, 22), frame);
    solid(p, thick(segment(seat, seat + QPointF(-10, -50)), 14), rgb(0x9AA3AD));
    solid(p, rounded(QRectF(seat.x() - 70, seat.y() - 76, 120, 34), 16), rgb(0x33302E));
    solid(p, circle(crank, 30), rgb(0x9AA3AD));
    // Basket on the handlebar with the code book in it.
    const QPointF bar(r.cx + l.s.grip.x(), r.fy + l.s.grip.y());
    solid(p, thick(segment(head, bar + QPointF(10, 10)), 18), rgb(0x9AA3AD));
    const QRectF basket(head.x() - 10, head.y() - 70, 160, 100);
    const QColor kodex = l.s.kodexColour.isValid() ? l.s.kodexColour : rgb(0xC8102E);
    // The book is drawn before the basket, in a saved and rotated frame, so the basket front
    // covers its lower part.
    p.save();
    p.translate(basket.center() + QPointF(0, -60));
    p.rotate(12);
    paintBook(p, QRectF(-60, -80, 120, 160), kodex, l.s.label.isEmpty() ? QStringLiteral("ABGB") : l.s.label, false);
    p.restore();
    solid(p, polygon({basket.topLeft(), basket.topRight(), basket.bottomRight() + QPointF(-14, 0), basket.bottomLeft() + QPointF(14, 0)}),
          rgb(0xD9A45C));
    for (int i = 1; i < 5; ++i)
        stroke(p, segment({basket.left() + i * 32.0, basket.top() + 6}, {basket.left() + i * 32.0, basket.bottom() - 6}), 4,
               rgb(0xA8703B));
    solid(p, thick(segment(bar + QPointF(-40, 0), bar + QPointF(40, -6)), 20), rgb(0x33302E));
}

void paintScooter(const Layer &l)
{
    QPainter &p = l.p;
    const Rig &r = l.r;
    const QColor c = l.s.propColour.isValid() ? l.s.propColour : rgb(0x1E88E5);
    const QPointF bar(r.cx + l.s.grip.x(), r.fy + l.s.grip.y());
    const QPointF foot(r.cx + 340, r.fy - 40);
    solid(p, thick(segment(foot, bar + QPointF(0, 10)), 26), rgb(0x9AA3AD));
    solid(p, rounded(QRectF(r.cx + 110, r.fy - 70, 250, 30), 12), c);
    for (QPointF w : {QPointF(r.cx + 130, r.fy - 36), QPointF(r.cx + 356, r.fy - 36)}) {
        solid(p, circle(w, 36), rgb(0x3A3A3A));
        solid(p, circle(w, 12), rgb(0xF2C230));
    }
    solid(p, thick(segment(bar + QPointF(-70, 0), bar + QPointF(70, 0)), 18), c.darker(120));
    for (int side : {-1, 1})
        solid(p, rounded(QRectF(bar.x() + side * 64.0 - 18, bar.y() - 14, 36, 28), 10), rgb(0x33302E));
}

void paintChair(const Layer &l)
{
    // Seen from the side, the way a folding chair reads at a glance.
    QPainter &p = l.p;
    const Rig &r = l.r;
    const QColor wood = l.s.propColour.isValid() ? l.s.propColour : rgb(0xC98B4F);
    const double x0 = r.cx + 210, seat = r.fy - 420;
    const QPointF backTop(r.cx + l.s.grip.x() - 10, r.fy + l.s.grip.y() + 10);
    solid(p, thick(segment({x0 + 200, r.fy - 12}, {x0 + 6, seat}), 24), wood.darker(120));
    QPainterPath back(QPointF(x0, r.fy - 12));
    back.lineTo(x0 + 200, seat);
    solid(p, thick(back, 24), wood.darker(110));
    solid(p, thick(segment({x0 + 6, seat}, backTop), 26), wood.darker(110));
    solid(p, thick(segment({x0 - 20, seat}, {x0 + 220, seat}), 34), wood);
    // `along` is one 3.3th of the backrest line from the seat to its top. The two back slats are
    // centred 0.5 and 1.35 of that step below the top, and each is turned 90 degrees to the
    // backrest.
    const QPointF along = (backTop - QPointF(x0 + 6, seat)) / 3.3;
    for (int i = 0; i < 2; ++i) {
        const QPointF c = backTop - along * (0.5 + i * 0.85);
        p.save();
        p.translate(c);
        p.rotate(std::atan2(along.y(), along.x()) * 180 / M_PI + 90);
        solid(p, rounded(QRectF(-18, -30, 70, 60), 10), wood);
        p.restore();
    }
    // The hinge sits midway between the seat and the feet, where the legs cross.
    solid(p, circle({x0 + 100, (seat + r.fy) / 2 + 2}, 12), rgb(0x9AA3AD));
}

void paintBackpack(const Layer &l)
{
    const Rig &r = l.r;
    const QColor c = l.s.propColour.isValid() ? l.s.propColour : rgb(0x2E7D6B);
    // Three sheets stick out of the bag, turned from -18 to 10 degrees. They are drawn before the
    // bag so it covers their lower halves.
    for (int i = 0; i < 3; ++i) {
        l.p.save();
        l.p.translate(r.cx - 100 + i * 40.0, r.ny + 10);
        l.p.rotate(-18 + i * 14.0);
        solid(l.p, rounded(QRectF(-34, -70, 68, 100), 3), rgb(0xFFFFFF));
        for (int k = 0; k < 3; ++k)
            stroke(l.p, segment({-20, -50 + k * 16.0}, {20, -50 + k * 16.0}), 3, rgb(0xB9C4D6));
        l.p.restore();
    }
    // The bag body starts 10 below the neck line and is 40% of the neck-to-feet length tall.
    solid(l.p, rounded(QRectF(r.cx - 156, r.ny + 10, 312, 0.40 * r.len), 60), c);
    solid(l.p, thick(segment(r.at(-30, 4), r.at(30, 4)), 16), c.darker(125));
}

} // namespace

void paintBackProp(const Layer &l)
{
    // Back props other than these four draw nothing here.
    switch (l.s.back) {
    case Prop::bicycle:
        paintBicycle(l);
        break;
    case Prop::scooter:
        paintScooter(l);
        break;
    case Prop::foldingChair:
        paintChair(l);
        break;
    case Prop::backpack:
        paintBackpack(l);
        break;
    default:
        break;
    }
}

void paintTorsoProps(const Layer &l)
{
    const Rig &r = l.r;
    // Backpack straps run from the shoulders down to 30% of the body length, with a buckle on each
    // side.
    if (l.s.back == Prop::backpack) {
        const QColor c = l.s.propColour.isValid() ? l.s.propColour : rgb(0x2E7D6B);
        for (int side : {-1, 1}) {
            QPainterPath strap(r.at(side * 66.0, 24));
            strap.quadTo(r.at(side * 76.0, 120), r.at(side * 88.0, 0.30 * r.len));
            solid(l.p, thick(strap, 30), c.darker(115));
            solid(l.p, rounded(QRectF(r.cx + side * 80.0 - 20, r.ny + 0.22 * r.len, 40, 26), 5), rgb(0x33302E));
        }
    }
    if (l.s.side != Prop::none) {
        // The shoulder bag goes on side -1 unless the left arm hangs down and the right does not;
        // then it goes on side 1.
        int side = -1;
        if (l.s.left.arm == Arm::down && l.s.right.arm != Arm::down)
            side = 1;
        paintShoulderBag(l, side);
    }
    // Each hand posed as under-arm gets a book pressed against the body at its side. The book has
    // tabs when that hand's prop is a tabbed book.
    for (int side : {-1, 1}) {
        const Hand &hand = side < 0 ? l.s.left : l.s.right;
        if (hand.arm != Arm::underArm)
            continue;
        const QColor kodex = l.s.kodexColour.isValid() ? l.s.kodexColour : rgb(0xC8102E);
        l.p.save();
        l.p.translate(r.at(side * 132.0, 0.28 * r.len));
        l.p.rotate(side * 8.0);
        paintBook(l.p, QRectF(-70, -96, 140, 192), kodex, l.s.label.isEmpty() ? QStringLiteral("ABGB") : l.s.label,
                  hand.prop == Prop::kodexTabs);
        l.p.restore();
    }
}

void paintHeldProp(const Layer &l, int side)
{
    const Hand &hand = side < 0 ? l.s.left : l.s.right;
    // Under-arm books are drawn by `paintTorsoProps`, so they are skipped here, as are the
    // pointing-finger and waving-hand props and hands with no prop.
    if (hand.prop == Prop::none || hand.arm == Arm::underArm || hand.prop == Prop::pointingFinger || hand.prop == Prop::waveHand)
        return;
    paintHandheld(l.p, hand.prop, handPoint(l, side), side, l.s, l.r);
}

} // namespace lumora::avatars
