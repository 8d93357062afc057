/*
 * Paints the props a figure can hold in one hand, each in its own local frame and anchored at the
 * hand point `at`. `paintHandheld` switches on the prop, uses a scoped `Local` to move and turn
 * the painter there, then draws the shapes back to front so later ones cover earlier ones. `side`
 * multiplies most x offsets and angles, so its sign mirrors a prop to the other hand. Missing
 * colours and an empty label in the look get fixed fallbacks, and props not handled here are
 * passed on to `paintCarried` with the same arguments. `paintBook` is also called from other files
 * to draw a book at any size.
 */
#include "ink.h"
#include "layers.h"

#include <cmath>

namespace lumora::avatars {

namespace {

/// Paints with the origin moved to at and turned by degrees.
class Local {
public:
    // Saves the painter state before translating, so the destructor's restore also undoes any
    // further translate, rotate or scale a caller applies inside the scope. Translating before
    // rotating makes the turn pivot on `at`.
    Local(QPainter &p, QPointF at, double degrees = 0) : _p(p)
    {
        _p.save();
        _p.translate(at);
        _p.rotate(degrees);
    }
    ~Local() { _p.restore(); }
    // Copying is deleted because each copy would restore once more than was saved, leaving the
    // painter's save stack unbalanced.
    Local(const Local &) = delete;
    Local &operator=(const Local &) = delete;

private:
    QPainter &_p;
};

// Page and ruled-line colours shared by the book, card, notebook, open book and clipped documents.
const QColor kPaper = rgb(0xFBF7EE);
const QColor kLines = rgb(0xB9C4D6);

// Draws a marker upright with its tip pointing down (positive y): barrel from y -60 to 50, cap
// from -80 to -46, tip from 50 to 66. The caller sets position and angle.
void marker(QPainter &p, const QColor &colour)
{
    solid(p, rounded(QRectF(-15, -60, 30, 110), 8), colour);
    solid(p, rounded(QRectF(-16, -80, 32, 34), 8), colour.darker(120));
    solid(p, polygon({{-8, 50}, {8, 50}, {4, 66}, {-4, 66}}), colour.darker(140));
    flat(p, rounded(QRectF(-6, -20, 12, 50), 4), colour.lighter(125));
}

void card(QPainter &p, const QRectF &box, const QColor &colour, bool paragraph)
{
    solid(p, rounded(box, 10), colour);
    stroke(p, segment(box.topLeft() + QPointF(14, 26), box.topRight() + QPointF(-14, 26)), 5, rgb(0xBA0C2F));
    for (int i = 0; i < 3; ++i) {
        const double y = box.top() + 50 + i * 22.0;
        // Stops adding lines once a line would fall within 14 of the bottom edge. For the 116-high
        // flashcard (top -60), the lines fall at -10, 12 and 34, all above the limit of 42, so all
        // three are drawn.
        if (y > box.bottom() - 14)
            break;
        // The third line stops 50 short of the right edge instead of 16.
        stroke(p, segment({box.left() + 16, y}, {box.right() - (i == 2 ? 50 : 16), y}), 4, kLines);
    }
    if (paragraph)
        flat(p, text(QStringLiteral("§"), 34, box.topLeft() + QPointF(26, 14)), ink());
}

// Draws a racket with its grip running from y -20 down to 90. A shaft of length `shaft` rises from
// the grip, with the head's oval above it. For the tennis racket (shaft 40, head 140 by 176), the
// head box spans y -236 to -60.
void racket(QPainter &p, double shaft, QSizeF head, const QColor &frame, const QColor &grip)
{
    solid(p, rounded(QRectF(-12, -20, 24, 110), 8), grip);
    solid(p, thick(segment({0, -20}, {0, -20 - shaft}), 12), frame.darker(120));
    const QRectF headBox(-head.width() / 2, -20 - shaft - head.height(), head.width(), head.height());
    const QPainterPath rim = ellipse(headBox.center(), head.width() / 2, head.height() / 2);
    QColor net = rgb(0xFFFFFF);
    net.setAlphaF(0.35f);
    solid(p, rim, net);
    // The clip is set inside save/restore so it limits only the strings and not the frame rim
    // painted after it.
    p.save();
    p.setClipPath(rim);
    // Strings run every 16 units from the box's left and top edges, and the rim clip trims them to
    // the oval.
    for (double x = headBox.left(); x < headBox.right(); x += 16)
        stroke(p, segment({x, headBox.top()}, {x, headBox.bottom()}), 2.5, rgb(0xEDEDED));
    for (double y = headBox.top(); y < headBox.bottom(); y += 16)
        stroke(p, segment({headBox.left(), y}, {headBox.right(), y}), 2.5, rgb(0xEDEDED));
    p.restore();
    solid(p, thick(rim, 14), frame);
}

} // namespace

// Draws a closed book with `cover` as its front face. The label is shrunk to fit the white band,
// and `tabs` adds sticky notes behind the cover.
void paintBook(QPainter &p, const QRectF &cover, const QColor &colour, const QString &label, bool tabs)
{
    // The notes are drawn first so the pages and cover paint over their lower or inner ends. Only
    // the ends that stick out stay visible.
    if (tabs) {
        const QColor notes[] = {rgb(0xF7D94C), rgb(0xF59AC0), rgb(0x8FD694), rgb(0x7FC4F0)};
        for (int i = 0; i < 4; ++i) {
            solid(p, rounded(QRectF(cover.left() + 20 + i * 30.0, cover.top() - 26 + (i % 2) * 8, 24, 44), 3), notes[i]);
            // The right-hand notes use colour index (i + 2) % 4, so each one differs from the top
            // note drawn in the same step.
            solid(p, rounded(QRectF(cover.right() - 16, cover.top() + 40 + i * 36.0, 42, 22), 3), notes[(i + 2) % 4]);
        }
    }
    solid(p, rounded(cover.translated(10, 10), 8), kPaper);
    for (int i = 1; i < 4; ++i)
        stroke(p, segment(cover.bottomLeft() + QPointF(14, i * 3.0), cover.bottomRight() + QPointF(6, i * 3.0)), 2, rgb(0xD9CFBD));
    solid(p, rounded(cover, 8), colour);
    flat(p, rounded(QRectF(cover.left() + 4, cover.top() + 4, 18, cover.height() - 8), 4), colour.darker(118));
    // The band starts 20% down the cover and is 26% of its height. With a 150 by 200 cover, it is
    // 104 wide and 52 high.
    const QRectF band(cover.left() + 30, cover.top() + cover.height() * 0.2, cover.width() - 46, cover.height() * 0.26);
    solid(p, rounded(band, 5), rgb(0xFFFDF6));
    // The text size is the smaller of 62% of the band height and a width share per character.
    // Labels shorter than 3 characters, including empty ones, count as 3 so they don't grow too
    // large. With the 104 by 52 band and a 4-character label: min(32.24, 104/4*1.35 = 35.1) =
    // 32.24.
    const double size = std::min(band.height() * 0.62, band.width() / std::max<qsizetype>(3, label.size()) * 1.35);
    flat(p, text(label, size, band.center()), colour.darker(160));
    flat(p, text(QStringLiteral("§"), cover.height() * 0.22, {band.center().x(), cover.top() + cover.height() * 0.7}),
         mix(colour, rgb(0xFFFFFF), 0.6));
}

// `side` is used as a multiplier of ±1 on offsets and angles. `look` supplies colours and the
// label, and `rig` is used only where a prop reaches the ground.
void paintHandheld(QPainter &p, Prop prop, QPointF at, int side, const FigureLook &look, const Rig &rig)
{
    // Fallback colours and label apply when the look leaves them unset. The highlighter uses its
    // own fallback instead of `c`.
    const QColor c = look.propColour.isValid() ? look.propColour : rgb(0x3E7CB1);
    const QColor kodex = look.kodexColour.isValid() ? look.kodexColour : rgb(0xC8102E);
    const QString label = look.label.isEmpty() ? QStringLiteral("ABGB") : look.label;
    switch (prop) {
    case Prop::kodex:
    case Prop::kodexTabs: {
        // The book sits 58 units toward -side of the hand and is tilted by -6 degrees times side.
        Local local(p, at + QPointF(-side * 58.0, -30), side * -6.0);
        paintBook(p, QRectF(-75, -100, 150, 200), kodex, label, prop == Prop::kodexTabs);
        break;
    }
    case Prop::kodexOpen: {
        Local local(p, at + QPointF(-side * 96.0, -36), side * -4.0);
        solid(p, rounded(QRectF(-136, -70, 272, 150), 10), kodex);
        // Draws the left (page = -1) and right (page = 1) leaves from one mirrored path, each
        // bulging from the spine at x 0 out to x ±124. On each leaf the fifth line stops at 70
        // instead of 104.
        for (int page : {-1, 1}) {
            QPainterPath leaf(QPointF(0, -60));
            leaf.quadTo(page * 60.0, -82, page * 124.0, -66);
            leaf.lineTo(page * 124.0, 64);
            leaf.quadTo(page * 60.0, 50, 0, 70);
            leaf.closeSubpath();
            solid(p, leaf, kPaper);
            for (int i = 0; i < 5; ++i)
                stroke(p, segment({page * 20.0, -40 + i * 22.0}, {page * (i == 4 ? 70.0 : 104.0), -42 + i * 22.0}), 4, kLines);
        }
        flat(p, text(QStringLiteral("§"), 40, {-64, -44}), rgb(0xBA0C2F));
        QColor highlight = rgb(0xF7D94C);
        highlight.setAlphaF(0.6f);
        // A translucent highlight bar over part of the right page's text lines.
        flat(p, rounded(QRectF(24, -4, 82, 16), 4), highlight);
        break;
    }
    case Prop::notebookTodo: {
        Local local(p, at + QPointF(-side * 64.0, -40), side * -5.0);
        solid(p, rounded(QRectF(-82, -106, 164, 212), 10), c);
        solid(p, rounded(QRectF(-72, -96, 146, 196), 6), kPaper);
        // Six spiral rings along the top edge, 22 apart from x -56.
        for (int i = 0; i < 6; ++i)
            solid(p, circle({-56 + i * 22.0, -100}, 7), rgb(0xC9CED3));
        // Four to-do rows 40 apart from y -62. Every second line is 24 shorter, and the first
        // three rows get a green tick in their box.
        for (int i = 0; i < 4; ++i) {
            const double y = -62 + i * 40.0;
            solid(p, rounded(QRectF(-58, y - 11, 22, 22), 4), rgb(0xFFFFFF));
            stroke(p, segment({-24, y}, {56 - (i % 2) * 24.0, y}), 5, kLines);
            if (i < 3) {
                QPainterPath tick(QPointF(-56, y - 2));
                tick.lineTo(-48, y + 8);
                tick.lineTo(-32, y - 16);
                stroke(p, tick, 6, rgb(0x2E9E5B));
            }
        }
        break;
    }
    case Prop::pen: {
        // The pen is turned about the hand point itself, with no offset.
        Local local(p, at, side * 30.0);
        solid(p, rounded(QRectF(-10, -100, 20, 130), 8), rgb(0x2F5DA8));
        solid(p, polygon({{-8, -100}, {8, -100}, {0, -124}}), rgb(0xF1D7B0));
        break;
    }
    case Prop::flashcard: {
        Local local(p, at + QPointF(-side * 20.0, -70), side * -8.0);
        card(p, QRectF(-90, -60, 180, 116), rgb(0xFFFFFF), true);
        break;
    }
    case Prop::flashcardFan: {
        const QColor colours[] = {rgb(0xFFF3B0), rgb(0xCDEBFA), rgb(0xFAD4E0), rgb(0xD6F2D0), rgb(0xFFFFFF)};
        // Five cards are turned about the same point from -44 to 44 degrees in steps of 22. The
        // `Local` is rebuilt each pass, so the turns do not add up, and the last card (white, with
        // the section sign) ends up on top.
        for (int i = 0; i < 5; ++i) {
            Local local(p, at, -44 + i * 22.0);
            card(p, QRectF(-56, -196, 112, 160), colours[i], i == 4);
        }
        break;
    }
    case Prop::coffeeCup: {
        // The steam is drawn before the cup so the cup body covers where the wisps start.
        Local local(p, at + QPointF(0, -20));
        for (int i = 0; i < 2; ++i) {
            QPainterPath steam(QPointF(-12 + i * 24.0, -96));
            steam.cubicTo(-30 + i * 24.0, -120, 8 + i * 24.0, -136, -10 + i * 24.0, -166);
            QColor s = rgb(0xFFFFFF);
            s.setAlphaF(0.8f);
            // Each wisp is stroked wide in ink, then narrower in translucent white on top, which
            // leaves a dark outline around a light core.
            stroke(p, steam, 8, ink());
            stroke(p, steam, 4, s);
        }
        solid(p, polygon({{-38, -70}, {38, -70}, {28, 56}, {-28, 56}}), rgb(0xFFFFFF));
        solid(p, polygon({{-34, -30}, {34, -30}, {30, 20}, {-30, 20}}), c);
        flat(p, text(QStringLiteral("§"), 32, {0, -5}), rgb(0xFFFFFF));
        solid(p, rounded(QRectF(-46, -92, 92, 26), 8), rgb(0x4A3A33));
        solid(p, rounded(QRectF(-30, -104, 60, 16), 6), rgb(0x4A3A33));
        break;
    }
    case Prop::semmel: {
        Local local(p, at + QPointF(0, -50));
        solid(p, ellipse({0, 0}, 60, 50), rgb(0xE2A35A));
        // Five arms 72 degrees apart, starting at -90 degrees (straight up). The control point is
        // turned 0.5 rad further, which curves each arm. For i = 0, the arm ends at (0, -40).
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            QPainterPath arm(QPointF(0, 0));
            arm.quadTo(std::cos(a + 0.5) * 30, std::sin(a + 0.5) * 26, std::cos(a) * 48, std::sin(a) * 40);
            stroke(p, arm, 5, rgb(0xA8652A));
        }
        flat(p, ellipse({-20, -24}, 14, 7), rgb(0xF2C98E));
        break;
    }
    case Prop::pretzel: {
        Local local(p, at + QPointF(0, -60));
        // Two cubic loops meet at the top centre. The two moveTo/lineTo pairs add the crossing
        // strands, and the whole path is thickened to 28 as one shape.
        QPainterPath knot(QPointF(-20, 36));
        knot.cubicTo(-120, 10, -70, -80, 0, -28);
        knot.cubicTo(70, -80, 120, 10, 20, 36);
        knot.moveTo(-20, 36);
        knot.lineTo(18, -10);
        knot.moveTo(20, 36);
        knot.lineTo(-18, -10);
        solid(p, thick(knot, 28), rgb(0xA9642B));
        for (QPointF salt : {QPointF(-60, -10), QPointF(-34, -40), QPointF(40, -42), QPointF(64, -6), QPointF(0, 12)})
            flat(p, rounded(QRectF(salt.x() - 4, salt.y() - 3, 8, 6), 2), rgb(0xFFFFFF));
        break;
    }
    case Prop::highlighter: {
        Local local(p, at + QPointF(0, -10), side * 24.0);
        marker(p, look.propColour.isValid() ? look.propColour : rgb(0xF4E04D));
        break;
    }
    case Prop::highlighterFan: {
        const QColor colours[] = {rgb(0xF4E04D), rgb(0xF58BB8), rgb(0x7ED67A), rgb(0xF5A04A), rgb(0x68BFF0)};
        for (int i = 0; i < 5; ++i) {
            // Markers fan from -40 to 40 degrees about `at`. The translate comes after the
            // rotation, so each marker moves 70 along its own tilted axis. The `Local` is rebuilt
            // each pass and undoes that translate too.
            Local local(p, at, -40 + i * 20.0);
            p.translate(0, -70);
            marker(p, colours[i]);
        }
        break;
    }
    case Prop::phone: {
        Local local(p, at + QPointF(-side * 6.0, -46), side * -8.0);
        solid(p, rounded(QRectF(-36, -66, 72, 132), 12), rgb(0x2F3640));
        flat(p, rounded(QRectF(-28, -54, 56, 104), 6), rgb(0x8FC9F0));
        flat(p, text(QStringLiteral("§"), 40, {0, -6}), rgb(0xFFFFFF));
        break;
    }
    case Prop::phonePowerbank: {
        // The power bank and its cable are drawn first. The phone is then drawn after the extra
        // rotate so it leans over them, and the `Local` undoes the rotate at the end of this case.
        Local local(p, at + QPointF(0, -40));
        solid(p, rounded(QRectF(-46, -10, 92, 120), 12), rgb(0x5B6670));
        // Four charge lights, 16 apart.
        for (int i = 0; i < 4; ++i)
            flat(p, circle({-24 + i * 16.0, 90}, 4), rgb(0x7CFC9A));
        QPainterPath cable(QPointF(0, 108));
        cable.cubicTo(60, 150, 70, -60, 20, -40);
        stroke(p, cable, 10, ink());
        stroke(p, cable, 5, rgb(0xECECEC));
        p.rotate(-8);
        solid(p, rounded(QRectF(-36, -130, 72, 132), 12), rgb(0x2F3640));
        flat(p, rounded(QRectF(-28, -118, 56, 108), 6), rgb(0xD8F5DF));
        solid(p, rounded(QRectF(-16, -98, 32, 64), 6), rgb(0xFFFFFF));
        flat(p, rounded(QRectF(-8, -106, 16, 8), 2), ink());
        flat(p, rounded(QRectF(-11, -93, 22, 54), 3), rgb(0x2E9E5B));
        flat(p, polygon({{4, -86}, {-8, -64}, {0, -64}, {-4, -46}, {8, -70}, {0, -70}}), rgb(0xFFFFFF));
        break;
    }
    case Prop::umbrellaCane: {
        // The cane umbrella is built without `Local`, straight from `at`. The hook curls toward
        // -side and comes back down past the hand.
        QPainterPath hook(at + QPointF(-side * 34.0, -10));
        hook.quadTo(at + QPointF(-side * 34.0, -44), at + QPointF(0, -40));
        hook.quadTo(at + QPointF(side * 16.0, -36), at + QPointF(side * 10.0, 10));
        stroke(p, hook, 18, ink());
        stroke(p, hook, 8, rgb(0x8B5A2B));
        // The tip is placed 4 above the rig's feet line, so the closed umbrella reaches the ground
        // whatever the hand height.
        const QPointF tip(at.x() + side * 26.0, rig.fy - 4);
        stroke(p, segment(at + QPointF(side * 10.0, 0), tip), 14, ink());
        // The rolled canopy is a closed shape from 80 below the hand to 80 above the tip, bulging
        // toward +side on the way down.
        QPainterPath furl(at + QPointF(side * 12.0, 80));
        furl.quadTo(at + QPointF(side * 52.0, 260), tip + QPointF(0, -80));
        furl.quadTo(at + QPointF(side * -26.0, 260), at + QPointF(side * 12.0, 80));
        solid(p, furl, c);
        solid(p, rounded(QRectF(at.x() + side * 16.0 - 22, at.y() + 190, 44, 18), 6), c.darker(130));
        break;
    }
    case Prop::umbrellaOpen: {
        // The shaft runs from 30 below the hand up to `top`, 250 higher and leaning 50 toward
        // -side. Only the canopy after it is drawn in a local frame.
        const QPointF top = at + QPointF(-side * 50.0, -250);
        stroke(p, segment(at + QPointF(0, 30), top), 14, ink());
        stroke(p, segment(at + QPointF(0, 30), top), 5, rgb(0xC9CED3));
        QPainterPath hook(at + QPointF(0, 30));
        hook.quadTo(at + QPointF(0, 70), at + QPointF(-side * 30.0, 60));
        stroke(p, hook, 16, ink());
        Local local(p, top, -side * 10.0);
        // Shrinks the canopy to 86%. The scale stays inside the `Local` scope.
        p.scale(0.86, 0.86);
        QPainterPath canopy(QPointF(-220, 40));
        // The canopy is an arc from x -220 to 220. The loop then returns along the lower edge with
        // scallops ending at x 220, 110, 0, -110 and -220.
        canopy.cubicTo(-200, -110, 200, -110, 220, 40);
        for (int i = 4; i >= -4; i -= 2)
            canopy.quadTo(i * 55.0 + 55.0, 16, i * 55.0, 40 - (i == -4 ? 0 : 0));
        canopy.closeSubpath();
        solid(p, canopy, c);
        // Four ribs from the ferrule at y -68, ending at x -165, -55, 55 and 165.
        for (int i = -3; i <= 3; i += 2) {
            QPainterPath rib(QPointF(0, -68));
            rib.quadTo(i * 40.0, -50, i * 55.0, 38);
            stroke(p, rib, 5, c.darker(125));
        }
        solid(p, rounded(QRectF(-6, -96, 12, 32), 4), ink());
        break;
    }
    case Prop::tennisRacket: {
        Local local(p, at, side * 28.0);
        // Both rackets share `racket`. The tennis racket has a short shaft, a large head and a
        // dark grip, while the badminton racket has a long shaft, a small head and a light grip.
        racket(p, 40, QSizeF(140, 176), c, rgb(0x333333));
        break;
    }
    case Prop::badmintonRacket: {
        Local local(p, at, side * 20.0);
        racket(p, 130, QSizeF(96, 120), c, rgb(0xF2F2F2));
        break;
    }
    case Prop::shuttlecock: {
        Local local(p, at + QPointF(side * 6.0, -44), side * 15.0);
        solid(p, polygon({{-16, 10}, {16, 10}, {40, -70}, {-40, -70}}), rgb(0xFFFFFF));
        // Five feather lines fanning from ±12 at the cork to ±36 at the rim.
        for (int i = -2; i <= 2; ++i)
            stroke(p, segment({i * 6.0, 10}, {i * 18.0, -66}), 3, rgb(0xC9CED3));
        solid(p, rounded(QRectF(-18, 4, 36, 36), 16), rgb(0xE8C9A0));
        stroke(p, segment({-30, -40}, {30, -40}), 4, rgb(0xBA0C2F));
        break;
    }
    case Prop::dictaphone: {
        Local local(p, at + QPointF(0, -40), side * -10.0);
        solid(p, rounded(QRectF(-32, -70, 64, 124), 16), rgb(0xAEB6BF));
        for (int i = 0; i < 4; ++i)
            stroke(p, segment({-16, -52 + i * 10.0}, {16, -52 + i * 10.0}), 4, rgb(0x6B7480));
        flat(p, rounded(QRectF(-20, -10, 40, 24), 4), rgb(0x2F3640));
        solid(p, circle({0, 34}, 10), rgb(0xE53935));
        break;
    }
    case Prop::fountainPen: {
        Local local(p, at + QPointF(0, -20), side * 18.0);
        solid(p, rounded(QRectF(-14, -110, 28, 150), 12), rgb(0x1F2A44));
        solid(p, polygon({{-12, -110}, {12, -110}, {0, -156}}), rgb(0xE2A93B));
        stroke(p, segment({0, -150}, {0, -120}), 3, ink());
        solid(p, rounded(QRectF(8, -60, 8, 80), 3), rgb(0xE2A93B));
        solid(p, rounded(QRectF(-16, -70, 32, 12), 4), rgb(0xE2A93B));
        break;
    }
    case Prop::akten: {
        Local local(p, at + QPointF(-side * 70.0, -40), side * -6.0);
        const QColor folders[] = {rgb(0xE9D8A6), rgb(0x9CC3E6), rgb(0xF2B8A0)};
        // Folders are drawn from index 2 to 0, so folder 0 lands on top. Each lower folder is
        // shifted 8 right and 10 down, and each tab is drawn before its folder so only its upper
        // part shows.
        for (int i = 2; i >= 0; --i) {
            const QRectF box(-96 + i * 8.0, -118 + i * 10.0, 190, 230);
            solid(p, rounded(QRectF(box.left() + 20, box.top() - 18, 56, 30), 6), folders[i].darker(110));
            solid(p, rounded(box, 8), folders[i]);
        }
        solid(p, rounded(QRectF(-96, -20, 190, 18), 2), rgb(0xBA0C2F));
        flat(p, text(QStringLiteral("AKT"), 34, {0, -70}), rgb(0x7A5C1E));
        break;
    }
    case Prop::documentsClip: {
        Local local(p, at + QPointF(-side * 66.0, -40), side * -6.0);
        {
            // A nested `Local` shifts the back sheet by 10,6 and turns it 7 degrees inside the
            // outer frame. The inner braces end that scope before the front sheet is drawn.
            Local behind(p, QPointF(10, 6), 7);
            solid(p, rounded(QRectF(-86, -112, 172, 224), 6), rgb(0xEDE8DC));
        }
        solid(p, rounded(QRectF(-86, -112, 172, 224), 6), rgb(0xFFFFFF));
        for (int i = 0; i < 7; ++i)
            stroke(p, segment({-62, -60 + i * 24.0}, {i == 6 ? 10.0 : 62.0, -60 + i * 24.0}), 4, kLines);
        // The paper clip is one open path of straight runs and rounded turns, stroked in ink and
        // then narrower in grey.
        QPainterPath clip(QPointF(-44, -60));
        clip.lineTo(-44, -130);
        clip.quadTo(-44, -146, -30, -146);
        clip.quadTo(-16, -146, -16, -130);
        clip.lineTo(-16, -76);
        clip.quadTo(-16, -68, -24, -68);
        clip.quadTo(-32, -68, -32, -76);
        clip.lineTo(-32, -124);
        stroke(p, clip, 12, ink());
        stroke(p, clip, 6, rgb(0xC9CED3));
        break;
    }
    case Prop::waterBottle: {
        Local local(p, at + QPointF(0, -30), side * -6.0);
        solid(p, rounded(QRectF(-36, -110, 72, 200), 26), c);
        solid(p, rounded(QRectF(-24, -140, 48, 36), 10), rgb(0x33302E));
        solid(p, rounded(QRectF(-36, -40, 72, 60), 0), rgb(0xFFFFFF));
        flat(p, text(QStringLiteral("§"), 42, {0, -10}), c.darker(130));
        break;
    }
    case Prop::scroll: {
        // The scroll hangs down from the hand, offset toward +side. The rolls are drawn last at y
        // 0 and 250 so they cover the sheet's ends.
        Local local(p, at + QPointF(side * 30.0, 0));
        solid(p, rounded(QRectF(-80, 0, 160, 250), 4), rgb(0xF5E6C4));
        for (int i = 0; i < 6; ++i)
            stroke(p, segment({-56, 40 + i * 28.0}, {i == 5 ? 10.0 : 56.0, 40 + i * 28.0}), 4, rgb(0xC9B48A));
        solid(p, circle({40, 210}, 20), rgb(0xBA0C2F));
        flat(p, text(QStringLiteral("§"), 24, {40, 210}), rgb(0xFFFFFF));
        for (double y : {0.0, 250.0})
            solid(p, rounded(QRectF(-96, y - 16, 192, 32), 16), rgb(0xE2CFA0));
        break;
    }
    case Prop::stamp: {
        Local local(p, at + QPointF(0, 0), side * -10.0);
        solid(p, rounded(QRectF(-14, 0, 28, 60), 6), rgb(0x8B5A2B));
        solid(p, circle({0, -10}, 30), rgb(0xA8703B));
        solid(p, rounded(QRectF(-60, 56, 120, 36), 6), rgb(0x8B5A2B));
        solid(p, rounded(QRectF(-54, 90, 108, 16), 4), rgb(0xBA0C2F));
        break;
    }
    case Prop::glasses: {
        Local local(p, at + QPointF(-side * 10.0, 6), side * -20.0);
        stroke(p, segment({0, 0}, {-side * 6.0, 50}), 6, ink());
        QColor lens = rgb(0xDDEFFA);
        for (int i = 0; i < 2; ++i) {
            p.setPen(QPen(ink(), 7));
            p.setBrush(lens);
            p.drawPath(rounded(QRectF(-side * 6.0 - 26 + i * 64.0 * -side, 50, 52, 42), 16));
        }
        stroke(p, segment({-side * 6.0 + 26 * -side, 68}, {-side * 6.0 + 38 * -side, 68}), 6, ink());
        break;
    }
    case Prop::handFan: {
        Local local(p, at, -side * 18.0);
        solid(p, rounded(QRectF(-14, -90, 28, 110), 10), c);
        solid(p, circle({0, -150}, 64), rgb(0xFFFFFF));
        for (int i = 0; i < 3; ++i) {
            // Three blades 120 degrees apart about the hub at (0, -150), offset by 20 degrees.
            // Each `Local` turns about the hub and is undone before the next blade.
            Local blade(p, QPointF(0, -150), i * 120.0 + 20);
            solid(p, ellipse({0, -30}, 18, 30), c.lighter(130));
        }
        solid(p, circle({0, -150}, 12), c);
        for (int i = 0; i < 5; ++i)
            stroke(p, segment({-60, -150 + (i - 2) * 24.0}, {60, -150 + (i - 2) * 24.0}), 2.5, rgb(0xB0B7C0));
        stroke(p, circle({0, -150}, 64), kLine, ink());
        // Three wind lines blow out toward -side from the fan's edge.
        for (int i = -1; i <= 1; ++i) {
            QPainterPath wind(QPointF(-side * 80.0, -150 + i * 40.0));
            wind.quadTo(-side * 110.0, -164 + i * 40.0, -side * 140.0, -150 + i * 44.0);
            stroke(p, wind, 6, rgb(0x9DD2F0));
        }
        break;
    }
    case Prop::magnifier: {
        Local local(p, at, side * 20.0);
        solid(p, rounded(QRectF(-14, -40, 28, 100), 10), rgb(0x8B5A2B));
        QColor glass = rgb(0xCDEBFA);
        glass.setAlphaF(0.55f);
        // Translucent glass, with the rim thickened over its edge.
        solid(p, circle({0, -110}, 66), glass);
        solid(p, thick(ellipse({0, -110}, 66, 66), 16), rgb(0xC89B3C));
        QPainterPath glint(QPointF(-36, -128));
        glint.quadTo(-30, -150, -8, -156);
        stroke(p, glint, 8, rgb(0xFFFFFF));
        break;
    }
    case Prop::rubberDuck: {
        Local local(p, at + QPointF(0, -50));
        solid(p, ellipse({0, 10}, 66, 44), rgb(0xF7D23E));
        // The head, beak and eye sit toward -side and the wing toward +side.
        solid(p, circle({-side * 30.0, -46}, 34), rgb(0xF7D23E));
        solid(p, ellipse({-side * 64.0, -40}, 22, 10), rgb(0xF28C28));
        flat(p, circle({-side * 38.0, -54}, 6), ink());
        QPainterPath wing(QPointF(side * 6.0, 0));
        wing.quadTo(side * 40.0, -10, side * 44.0, 26);
        stroke(p, wing, 6, rgb(0xD4A418));
        const QPointF bow(-side * 14.0, -16);
        solid(p, polygon({bow, bow + QPointF(-26, -14), bow + QPointF(-26, 14)}), rgb(0xBA0C2F));
        solid(p, polygon({bow, bow + QPointF(26, -14), bow + QPointF(26, 14)}), rgb(0xBA0C2F));
        solid(p, circle(bow, 7), rgb(0x8E0A24));
        break;
    }
    case Prop::hourglass: {
        Local local(p, at + QPointF(0, -80));
        QColor glass = rgb(0xDDF1FB);
        // One closed outline for both bulbs, narrowing to a 16-wide neck at y 0.
        QPainterPath bulbs(QPointF(-46, -70));
        bulbs.lineTo(46, -70);
        bulbs.cubicTo(46, -20, 8, -14, 8, 0);
        bulbs.cubicTo(8, 14, 46, 20, 46, 70);
        bulbs.lineTo(-46, 70);
        bulbs.cubicTo(-46, 20, -8, 14, -8, 0);
        bulbs.cubicTo(-8, -14, -46, -20, -46, -70);
        solid(p, bulbs, glass);
        flat(p, polygon({{-26, -30}, {26, -30}, {0, -4}}), rgb(0xE9B44C));
        flat(p, polygon({{-40, 66}, {40, 66}, {0, 30}}), rgb(0xE9B44C));
        stroke(p, segment({0, -4}, {0, 50}), 3, rgb(0xE9B44C));
        for (double y : {-80.0, 80.0})
            solid(p, rounded(QRectF(-62, y - 12, 124, 24), 6), rgb(0x8B5A2B));
        for (int x : {-52, 52})
            solid(p, rounded(QRectF(x - 6, -70, 12, 140), 4), rgb(0xA8703B));
        break;
    }
    default:
        // Any other prop is drawn by `paintCarried` with the same arguments.
        paintCarried(p, prop, at, side, look, rig);
        break;
    }
}

} // namespace lumora::avatars
