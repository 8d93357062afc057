/*
 * Draws props held in front of the body with both hands. holdOf gives each prop a centre from the
 * rig, the horizontal reach from that centre to each hand and a vertical grip offset. frontGrip
 * turns these into hand positions, and paintFrontProp draws the prop around the same centre, so
 * the hands land on its edges. Both read the figure's front prop from the same table, so they can
 * be called in either order. The guitar ignores the table and uses its own points in both.
 */
#include "ink.h"
#include "layers.h"

#include <cmath>

namespace lumora::avatars {

namespace {

// halfWidth is the horizontal distance from the centre to each hand, and gripDy is the vertical
// offset shared by both hands, positive downwards as in Qt.
struct Hold {
    QPointF centre;
    double halfWidth;
    double gripDy;
};

Hold holdOf(const Layer &l)
{
    const Rig &r = l.r;
    // Each centre comes from r.at with 0 as its first argument and a fraction of len as its
    // second; only that fraction, the half-width and the grip offset differ between props.
    switch (l.s.front) {
    case Prop::bookStack:
        return {r.at(0, 0.30 * r.len), 128, 70};
    case Prop::laptop:
        return {r.at(0, 0.30 * r.len), 136, 40};
    case Prop::cityMap:
        return {r.at(0, 0.27 * r.len), 160, -40};
    case Prop::tray:
        return {r.at(0, 0.33 * r.len), 166, 20};
    case Prop::pencilCase:
        return {r.at(0, 0.30 * r.len), 118, 20};
    case Prop::calculator:
        return {r.at(0, 0.31 * r.len), 112, 60};
    case Prop::plantOnKodex:
        return {r.at(0, 0.36 * r.len), 120, 10};
    case Prop::lunchbox:
        return {r.at(0, 0.34 * r.len), 128, 20};
    case Prop::instantCamera:
        return {r.at(0, 0.27 * r.len), 112, 20};
    case Prop::accordion:
        return {r.at(0, 0.31 * r.len), 170, 0};
    // Any other prop, the guitar and the kodex props included, gets this default hold.
    default:
        return {r.at(0, 0.30 * r.len), 118, 0};
    }
}

void paintStack(QPainter &p, QPointF c)
{
    const QColor colours[] = {rgb(0x2F5DA8), rgb(0xC8102E), rgb(0x2E8B57), rgb(0xE2A93B)};
    const double widths[] = {250, 232, 244, 220};
    const double offsets[] = {0, 8, -6, 4};
    // Books are stacked from the bottom up: each spine rests its base on y, then y rises by the
    // spine's height. Heights alternate 46 and 54, so the four books fill 200 units from c.y + 80
    // up to c.y - 120, and each is drawn over the one below it.
    double y = c.y() + 80;
    for (int i = 0; i < 4; ++i) {
        const double h = 46 + (i % 2) * 8;
        const QRectF spine(c.x() - widths[i] / 2 + offsets[i], y - h, widths[i], h);
        solid(p, rounded(spine, 6), colours[i]);
        stroke(p, segment(spine.topLeft() + QPointF(30, 12), spine.bottomLeft() + QPointF(30, -12)), 4, colours[i].lighter(150));
        solid(p, rounded(QRectF(spine.center().x() - 50, spine.center().y() - 9, 100, 18), 4), rgb(0xFFFDF6));
        y -= h;
    }
}

void paintLaptop(QPainter &p, QPointF c)
{
    solid(p, rounded(QRectF(c.x() - 140, c.y() - 90, 280, 180), 16), rgb(0xB8C0C8));
    solid(p, circle(c, 44), rgb(0xFFFFFF));
    flat(p, text(QStringLiteral("§"), 58, c), rgb(0xBA0C2F));
    // The base overlaps the lid's lower edge by 4 units and is drawn after it, so it hides that
    // strip of outline.
    solid(p, rounded(QRectF(c.x() - 154, c.y() + 86, 308, 22), 8), rgb(0x9AA3AD));
}

void paintMap(QPainter &p, QPointF c)
{
    const QRectF box(c.x() - 170, c.y() - 110, 340, 200);
    // The eight corners give the sheet fold lines at about one and two thirds of its width, where
    // the top and bottom edges kink by 10 units.
    QPainterPath sheet = polygon({box.topLeft(), {box.left() + 113, box.top() + 10}, {box.left() + 226, box.top()},
                                  box.topRight(), box.bottomRight(), {box.left() + 226, box.bottom() + 10},
                                  {box.left() + 113, box.bottom()}, box.bottomLeft()});
    solid(p, sheet, rgb(0xF4F0DC));
    p.save();
    // Clipping to the sheet keeps the park, river and streets inside its edge.
    p.setClipPath(sheet);
    flat(p, ellipse({box.left() + 70, box.top() + 60}, 50, 36), rgb(0xB7DFA5));
    QPainterPath river(QPointF(box.left(), box.bottom() - 40));
    river.cubicTo(box.left() + 120, box.bottom() - 90, box.left() + 200, box.top() + 60, box.right(), box.top() + 40);
    stroke(p, river, 22, rgb(0x9DD2F0));
    for (int i = 1; i < 4; ++i)
        stroke(p, segment({box.left() + i * 85.0, box.top()}, {box.left() + i * 85.0 - 20, box.bottom()}), 8, rgb(0xFFFFFF));
    stroke(p, segment({box.left(), box.top() + 120}, {box.right(), box.top() + 100}), 8, rgb(0xFFFFFF));
    flat(p, rounded(QRectF(box.left() + 113, box.top(), 4, box.height()), 0), rgb(0xDDD6BC));
    flat(p, rounded(QRectF(box.left() + 226, box.top(), 4, box.height()), 0), rgb(0xDDD6BC));
    p.restore();
    // The interior fills covered the inner half of the first outline, so the edge is stroked again
    // once the clip is removed.
    stroke(p, sheet, kLine, ink());
    const QPointF pin(box.left() + 250, box.top() + 90);
    // The pin is drawn after restore, so it can stand out beyond the sheet.
    solid(p, polygon({pin + QPointF(-14, -24), pin + QPointF(14, -24), pin + QPointF(0, 12)}), rgb(0xBA0C2F));
    solid(p, circle(pin + QPointF(0, -30), 18), rgb(0xBA0C2F));
    flat(p, circle(pin + QPointF(0, -30), 7), rgb(0xFFFFFF));
    flat(p, text(QStringLiteral("?"), 44, {box.left() + 60, box.bottom() - 40}), rgb(0x6B7480));
}

void paintTray(QPainter &p, QPointF c)
{
    solid(p, ellipse(c + QPointF(-30, -10), 96, 30), rgb(0xFFFFFF));
    // Kaiserschmarrn: torn pancake pieces with icing sugar.
    const QPointF pieces[] = {{-80, -30}, {-52, -44}, {-20, -34}, {-64, -58}, {-34, -66}, {4, -50}, {-46, -84}, {-12, -80}};
    for (const QPointF &piece : pieces) {
        p.save();
        p.translate(c + piece);
        // Each piece is turned by twice its x offset in degrees, so the piece at x = -80 is
        // rotated by -160 degrees.
        p.rotate(piece.x() * 2.0);
        solid(p, rounded(QRectF(-24, -16, 48, 32), 10), rgb(0xE9B45C));
        flat(p, ellipse({-6, -6}, 12, 6), rgb(0xF6D58F));
        p.restore();
    }
    for (const QPointF &dot : {QPointF(-70, -60), QPointF(-40, -90), QPointF(-10, -60), QPointF(-56, -36), QPointF(-24, -46)})
        flat(p, circle(c + dot, 5), rgb(0xFFFFFF));
    // Zwetschkenröster in its bowl.
    solid(p, ellipse(c + QPointF(94, -34), 46, 20), rgb(0x5B2A5E));
    // The bowl is a curve closed along the middle line of the fruit ellipse, so it covers the
    // ellipse's lower half: the ellipse spans x 48 to 140, inside the bowl's 44 to 144.
    QPainterPath bowl(c + QPointF(44, -34));
    bowl.quadTo(c + QPointF(94, 30), c + QPointF(144, -34));
    bowl.closeSubpath();
    solid(p, bowl, rgb(0xFFFFFF));
    flat(p, circle(c + QPointF(80, -40), 8), rgb(0x8A3F8F));
    solid(p, thick(segment(c + QPointF(30, -20), c + QPointF(56, -110)), 8), rgb(0xC9CED3));
    // The board is drawn last and covers the plate's lower rim.
    QPainterPath board = polygon({c + QPointF(-180, 0), c + QPointF(180, 0), c + QPointF(164, 36), c + QPointF(-164, 36)});
    solid(p, board, rgb(0xD9863B));
    stroke(p, segment(c + QPointF(-150, 16), c + QPointF(150, 16)), 4, rgb(0xB36A28));
}

void paintPencilCase(QPainter &p, QPointF c)
{
    const QColor colours[] = {rgb(0xE53935), rgb(0xFB8C00), rgb(0xFDD835), rgb(0x43A047), rgb(0x1E88E5), rgb(0x8E24AA), rgb(0xEC407A)};
    // Seven pencils sit 32 apart, from c.x - 96 to c.x + 96; their tops step down by 16 in a
    // repeating 0, 16, 32 pattern, so they don't line up.
    for (int i = 0; i < 7; ++i) {
        const double x = c.x() - 96 + i * 32.0;
        const double top = c.y() - 110 + (i % 3) * 16.0;
        solid(p, rounded(QRectF(x - 12, top, 24, 120), 4), colours[i]);
        solid(p, polygon({{x - 11, top + 2}, {x + 11, top + 2}, {x, top - 26}}), rgb(0xF1D7B0));
        flat(p, polygon({{x - 4, top - 14}, {x + 4, top - 14}, {x, top - 26}}), colours[i].darker(120));
    }
    // The pouch is drawn after the pencils and covers their lower ends from c.y - 20 down.
    QPainterPath pouch(QPointF(c.x() - 124, c.y() - 20));
    pouch.lineTo(c.x() + 124, c.y() - 20);
    pouch.quadTo(c.x() + 140, c.y() + 50, c.x() + 110, c.y() + 70);
    pouch.lineTo(c.x() - 110, c.y() + 70);
    pouch.quadTo(c.x() - 140, c.y() + 50, c.x() - 124, c.y() - 20);
    pouch.closeSubpath();
    solid(p, pouch, rgb(0x26A69A));
    stroke(p, segment({c.x() - 116, c.y() - 8}, {c.x() + 116, c.y() - 8}), 6, rgb(0x1B7A70));
    solid(p, rounded(QRectF(c.x() + 80, c.y() - 18, 20, 40), 6), rgb(0xC9CED3));
}

void paintCalculator(QPainter &p, QPointF c)
{
    const QRectF box(c.x() - 112, c.y() - 150, 224, 300);
    solid(p, rounded(box, 22), rgb(0x3B4A5A));
    solid(p, rounded(QRectF(box.left() + 20, box.top() + 20, box.width() - 40, 62), 8), rgb(0xC7E6B5));
    flat(p, text(QStringLiteral("14 T"), 40, {box.center().x() + 24, box.top() + 52}), rgb(0x2F3E2A));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The last column and the bottom-left key get their own colours; every other key
            // shares one colour.
            const QColor key = col == 3 ? rgb(0xF5A04A) : (row == 3 && col == 0 ? rgb(0xE57373) : rgb(0xECEFF1));
            // Keys sit 48 apart and are 38 wide, leaving 10-unit gaps; the grid spans x 20 to 202
            // inside the 224-wide body.
            solid(p, rounded(QRectF(box.left() + 20 + col * 48.0, box.top() + 100 + row * 48.0, 38, 38), 8), key);
        }
    }
}

void paintPlant(QPainter &p, QPointF c, const QColor &kodex)
{
    const QPointF pot(c.x(), c.y() - 60);
    const QPointF leaves[] = {{-70, -120}, {-30, -170}, {30, -175}, {76, -118}, {0, -130}, {-90, -70}, {90, -72}};
    for (const QPointF &leaf : leaves) {
        const QPointF tip = pot + leaf;
        QPainterPath stem(pot + QPointF(0, -40));
        // Each stem bends through a control point at 30% of its leaf's x, so the outer leaves
        // curve out more.
        stem.quadTo(pot + QPointF(leaf.x() * 0.3, -60), tip);
        stroke(p, stem, 6, rgb(0x3F7A35));
        p.save();
        p.translate(tip);
        // The ellipse is long along y, so turning it by the direction angle plus 90 degrees points
        // it from the pot to the tip: the leaf at (0, -130) has an angle of -90 and stays upright.
        p.rotate(std::atan2(leaf.y(), leaf.x()) * 180 / M_PI + 90);
        solid(p, ellipse({0, -4}, 24, 38), rgb(0x5DAA4A));
        stroke(p, segment({0, 26}, {0, -30}), 4, rgb(0x3F7A35));
        p.restore();
    }
    // The pot is drawn after the stems and leaves and covers their bases.
    solid(p, polygon({pot + QPointF(-60, -46), pot + QPointF(60, -46), pot + QPointF(44, 40), pot + QPointF(-44, 40)}),
          rgb(0xD2693C));
    solid(p, rounded(QRectF(pot.x() - 68, pot.y() - 56, 136, 26), 6), rgb(0xE07F4F));
    const QRectF book(c.x() - 124, c.y() - 20, 248, 64);
    // The pages are drawn first, shifted 12 down, and the two cover strips are drawn over them.
    solid(p, rounded(book.translated(0, 12), 6), rgb(0xFBF7EE));
    solid(p, rounded(QRectF(book.left(), book.top(), book.width(), 24), 6), kodex);
    solid(p, rounded(QRectF(book.left(), book.bottom() - 10, book.width(), 24), 6), kodex);
    for (int i = 1; i < 4; ++i)
        stroke(p, segment({book.left() + 14, book.top() + 24 + i * 7.0}, {book.right() - 14, book.top() + 24 + i * 7.0}), 2,
               rgb(0xD9CFBD));
    flat(p, text(QStringLiteral("KODEX"), 18, {c.x(), book.top() + 12}), rgb(0xFFFFFF));
}

void paintLunchbox(QPainter &p, QPointF c)
{
    const QRectF box(c.x() - 132, c.y() - 50, 264, 110);
    solid(p, rounded(QRectF(box.left() + 10, box.top() - 86, box.width() - 20, 80), 20), rgb(0x7CC8A0));
    solid(p, rounded(box, 22), rgb(0x4CAF7A));
    flat(p, rounded(box.adjusted(14, 12, -14, -40), 14), rgb(0xE8F5EC));
    // Sandwich, apple slices and a cherry tomato.
    solid(p, polygon({{box.left() + 30, box.top() + 50}, {box.left() + 130, box.top() + 50}, {box.left() + 80, box.top() - 20}}),
          rgb(0xF3D9A4));
    stroke(p, segment({box.left() + 48, box.top() + 34}, {box.left() + 112, box.top() + 34}), 8, rgb(0x7CB342));
    for (int i = 0; i < 3; ++i) {
        QPainterPath slice(QPointF(box.left() + 150 + i * 30.0, box.top() + 40));
        slice.quadTo(box.left() + 165 + i * 30.0, box.top() - 10, box.left() + 180 + i * 30.0, box.top() + 40);
        slice.closeSubpath();
        solid(p, slice, rgb(0xFFF3D6));
    }
    solid(p, circle({box.right() - 40, box.top() + 14}, 18), rgb(0xE53935));
}

void paintCamera(QPainter &p, QPointF c)
{
    const QRectF photo(c.x() - 60, c.y() + 50, 120, 130);
    p.save();
    // The photo is rotated about its own centre and drawn before the body, whose lower edge covers
    // about 10 units of its top.
    p.translate(photo.center());
    p.rotate(6);
    solid(p, rounded(QRectF(-60, -65, 120, 130), 4), rgb(0xFFFFFF));
    flat(p, rounded(QRectF(-48, -52, 96, 84), 2), rgb(0x9DD2F0));
    flat(p, ellipse({0, 26}, 48, 14), rgb(0x8BC34A));
    flat(p, circle({24, -28}, 12), rgb(0xF7D23E));
    p.restore();
    const QRectF body(c.x() - 116, c.y() - 90, 232, 150);
    solid(p, rounded(body, 26), rgb(0xF7C8D0));
    solid(p, rounded(QRectF(body.left(), body.bottom() - 40, body.width(), 40), 14), rgb(0xEFA3B2));
    solid(p, circle(c + QPointF(0, -12), 52), rgb(0x3B4A5A));
    solid(p, circle(c + QPointF(0, -12), 30), rgb(0x1F2A36));
    flat(p, circle(c + QPointF(10, -24), 9), rgb(0xFFFFFF));
    solid(p, rounded(QRectF(body.left() + 20, body.top() + 16, 44, 26), 6), rgb(0xFFFDF6));
    solid(p, circle({body.right() - 34, body.top() + 28}, 12), rgb(0xBA0C2F));
}

void paintAccordion(QPainter &p, QPointF c)
{
    const QRectF bellows(c.x() - 110, c.y() - 100, 220, 200);
    solid(p, rounded(bellows, 6), rgb(0xB3262B));
    for (int i = 1; i < 8; ++i) {
        // 220 / 8 = 27.5, so the seven lines split the bellows into eight equal folds; their
        // colours alternate between odd and even index.
        const double x = bellows.left() + i * 27.5;
        stroke(p, segment({x, bellows.top()}, {x, bellows.bottom()}), 5, i % 2 ? rgb(0x2A2321) : rgb(0xF3E6C8));
    }
    for (int side : {-1, 1}) {
        // Each end plate spans 100 to 180 units from the centre, so it overlaps the bellows'
        // 110-unit half-width by 10.
        const QRectF end(c.x() + side * 140.0 - 40, c.y() - 120, 80, 240);
        solid(p, rounded(end, 14), rgb(0x7A4A2A));
        solid(p, rounded(end.adjusted(10, 12, -10, -12), 8), rgb(0x9C6B43));
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 2; ++col)
                solid(p, circle({end.left() + 26 + col * 28.0, end.top() + 40 + row * 40.0}, 9), rgb(0xF3E6C8));
        }
    }
    const QPainterPath flower = circle(c, 26);
    solid(p, flower, rgb(0xFFFFFF));
    flat(p, circle(c, 10), rgb(0xF2C230));
}

} // namespace

QPointF frontGrip(const Layer &l, int side)
{
    // The guitar ignores the hold table: side below 0 takes one fixed rig point, and any other
    // side, zero included, takes the other.
    if (l.s.front == Prop::guitar)
        return side < 0 ? l.r.at(-150, 0.20 * l.r.len) : l.r.at(70, 0.34 * l.r.len);
    const Hold hold = holdOf(l);
    // For example, the tray holds at 166 across and 20 down, so side = -1 gives centre + (-166,
    // 20).
    return hold.centre + QPointF(side * hold.halfWidth, hold.gripDy);
}

void paintFrontProp(const Layer &l)
{
    QPainter &p = l.p;
    const Hold hold = holdOf(l);
    const QPointF c = hold.centre;
    switch (l.s.front) {
    case Prop::bookStack:
        paintStack(p, c);
        break;
    case Prop::laptop:
        paintLaptop(p, c);
        break;
    case Prop::cityMap:
        paintMap(p, c);
        break;
    case Prop::tray:
        paintTray(p, c);
        break;
    case Prop::pencilCase:
        paintPencilCase(p, c);
        break;
    case Prop::calculator:
        paintCalculator(p, c);
        break;
    case Prop::plantOnKodex:
        paintPlant(p, c, l.s.kodexColour.isValid() ? l.s.kodexColour : rgb(0xC8102E));
        break;
    case Prop::lunchbox:
        paintLunchbox(p, c);
        break;
    case Prop::instantCamera:
        paintCamera(p, c);
        break;
    case Prop::accordion:
        paintAccordion(p, c);
        break;
    case Prop::kodexTabs:
    case Prop::kodexOpen:
        // The kodex props reuse the single-prop painter, 20 units lower, with side 0.
        paintHandheld(p, l.s.front, c + QPointF(0, 20), 0, l.s, l.r);
        break;
    case Prop::guitar: {
        const Rig &r = l.r;
        // The guitar is placed at its own rig point, not at the hold centre, and turned -38
        // degrees; in that frame the neck runs up the y axis.
        const QPointF body = r.at(40, 0.34 * r.len);
        p.save();
        p.translate(body);
        p.rotate(-38);
        solid(p, rounded(QRectF(-18, -330, 36, 260), 6), rgb(0x6B4423));
        for (int i = 0; i < 5; ++i)
            stroke(p, segment({-14, -300 + i * 50.0}, {14, -300 + i * 50.0}), 3, rgb(0xC9CED3));
        solid(p, rounded(QRectF(-26, -390, 52, 70), 10), rgb(0x4A2C1A));
        // The two circles are united so the body has one outline; it is drawn after the neck and
        // covers the neck's base.
        const QPainterPath shape = circle({0, -30}, 78).united(circle({0, 70}, 100));
        solid(p, shape, rgb(0xE0A458));
        solid(p, circle({0, -10}, 32), rgb(0x4A2C1A));
        solid(p, rounded(QRectF(-40, 100, 80, 18), 6), rgb(0x4A2C1A));
        // The strings are drawn last, so they cross the body, soundhole and bridge.
        for (int i = -1; i <= 1; ++i)
            stroke(p, segment({i * 8.0, -330}, {i * 8.0, 108}), 2, rgb(0xF3E6C8));
        solid(p, circle({46, 70}, 26), rgb(0xBA0C2F));
        flat(p, text(QStringLiteral("§"), 34, {46, 70}), rgb(0xFFFFFF));
        p.restore();
        break;
    }
    // Props without a case here draw nothing, though holdOf still gives them grip points.
    default:
        break;
    }
}

} // namespace lumora::avatars
