/*
 * Renders a whole figure onto a fixed-size transparent canvas and draws its arms and hands. render
 * builds a Rig from the catalogue anchor and neck line and passes it to paint. paint wraps
 * painter, look and rig in one Layer and calls the layer painters back to front, so each call
 * covers the ones before it. Arms, held props and hands run once per side, with -1 for left and 1
 * for right. paintArm and paintHand both find the hand through handPoint, so the hand is drawn
 * exactly where the arm ends.
 */
#include "figure_painter.h"

#include "features/shop/domain/cosmetic.h"
#include "ink.h"
#include "layers.h"

namespace lumora::avatars {

namespace {

// A negative side picks the left hand; zero or any positive side picks the right.
const Hand &handOf(const FigureLook &s, int side)
{
    return side < 0 ? s.left : s.right;
}

// These tops leave the forearm bare, so paintArm draws skin under a short sleeve.
bool shortSleeves(const FigureLook &s)
{
    return s.top == Top::tee || s.top == Top::polo || s.top == Top::dirndl;
}

} // namespace

QPointF handPoint(const Layer &l, int side)
{
    const Hand &hand = handOf(l.s, side);
    // A front hold takes its point from frontGrip; every other pose asks the rig, which also uses
    // the figure's grip.
    if (hand.arm == Arm::frontHold)
        return frontGrip(l, side);
    return l.r.hand(hand.arm, side, l.s.grip);
}

void paintArm(const Layer &l, int side)
{
    const FigureLook &s = l.s;
    const QPointF shoulder = l.r.shoulder(side);
    const QPointF hand = handPoint(l, side);
    // The elbow is derived from shoulder and hand, so the hand point must be known first.
    const QPointF elbow = l.r.elbow(shoulder, hand, side);
    QPainterPath arm(shoulder);
    arm.lineTo(elbow);
    arm.lineTo(hand);
    const QColor sleeve = sleeveColour(s);
    if (shortSleeves(s)) {
        solid(l.p, thick(arm, 50), s.skin);
        QPainterPath upper(shoulder);
        // The short sleeve covers only the first 60% of the shoulder-to-elbow segment.
        upper.lineTo(shoulder + (elbow - shoulder) * 0.6);
        const double width = s.top == Top::dirndl ? 84 : 70;
        solid(l.p, thick(upper, width), sleeve);
        // The early return keeps short-sleeved tops free of pattern, cuffs and stripes.
        return;
    }
    const double width = s.top == Top::robe ? 92 : 64;
    const QPainterPath shape = thick(arm, width);
    solid(l.p, shape, sleeve);
    if (s.top == Top::shirt || s.top == Top::pullover || s.top == Top::cardigan)
        paintPattern(l, shape, s.topPattern, s.topAccent);
    if (s.top == Top::collegeJacket || s.top == Top::hoodie || s.top == Top::pullover || s.top == Top::cardigan) {
        // Moves 26 units from the hand toward the elbow: with the elbow 100 units away the factor
        // is 0.26. The max(1.0, …) keeps the division finite when elbow and hand coincide.
        const QPointF cuff = hand + (elbow - hand) * (26.0 / std::max(1.0, std::hypot(elbow.x() - hand.x(), elbow.y() - hand.y())));
        QColor cuffColour = s.top == Top::collegeJacket ? s.topColour : sleeve.darker(112);
        // The cuff band runs from that point a further half of its distance from the hand, so 13
        // units.
        solid(l.p, thick(segment(cuff, cuff + (cuff - hand) * 0.5), 66), cuffColour);
    }
    if (s.top == Top::trackJacket) {
        // The stripe is shifted 18 units outward along x by side and ends 20% of the way from hand
        // to elbow.
        QPainterPath stripe(shoulder + QPointF(side * 18.0, 0));
        stripe.lineTo(elbow + QPointF(side * 18.0, 0));
        stripe.lineTo(hand + (elbow - hand) * 0.2 + QPointF(side * 18.0, 0));
        stroke(l.p, stripe, 9, s.topAccent);
    }
}

void paintHand(const Layer &l, int side)
{
    const FigureLook &s = l.s;
    const Hand &hand = handOf(s, side);
    const QPointF at = handPoint(l, side);
    if (hand.prop == Prop::pointingFinger) {
        solid(l.p, thick(segment(at, at + QPointF(-side * 6.0, -56)), 18), s.skin);
    } else if (hand.prop == Prop::waveHand) {
        // An open palm: four fingers up, the thumb towards the head.
        for (int i = 0; i < 4; ++i) {
            // Finger bases sit at x = -18, -6, 6 and 18; tips spread 1.3 times wider and drop
            // slightly with distance from x = 3.
            const double x = -18 + i * 12.0;
            solid(l.p, thick(segment(at + QPointF(x, -10), at + QPointF(x * 1.3, -50 + std::abs(x - 3) * 0.4)), 14), s.skin);
        }
        solid(l.p, thick(segment(at + QPointF(-side * 10.0, 6), at + QPointF(-side * 40.0, -14)), 14), s.skin);
    }
    // The palm circle comes last so it covers the finger and thumb bases.
    solid(l.p, circle(at, 26), s.skin);
}

QImage FigurePainter::render(const FigureLook &look, const AvatarArt &art)
{
    QImage image(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The rig's x origin lies 210 units left of the anchor; the feet always stand at feetY.
    const Rig rig(art.anchorX - 210.0, art.neckY, feetY);
    paint(painter, look, rig);
    // Ending the painter before returning finishes all drawing on the image.
    painter.end();
    return image;
}

void FigurePainter::paint(QPainter &painter, const FigureLook &look, const Rig &rig)
{
    const Layer layer{painter, look, rig};
    paintBackProp(layer);
    paintHairBack(layer);
    paintBottoms(layer);
    paintNeck(layer);
    paintTorso(layer);
    paintNeckwear(layer);
    paintHead(layer);
    paintTorsoProps(layer);
    for (int side : {-1, 1})
        paintArm(layer, side);
    paintFrontProp(layer);
    // Held props follow the front prop, and hands follow both, so fingers close over what they
    // hold.
    for (int side : {-1, 1})
        paintHeldProp(layer, side);
    for (int side : {-1, 1})
        paintHand(layer, side);
}

} // namespace lumora::avatars
