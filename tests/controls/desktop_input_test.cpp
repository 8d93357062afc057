/*
 * Drives QML controls with real wheel, click, focus, key, clipboard and input-method events, then
 * checks the properties that result, such as contentX, contentY, currentIndex and text. Each test
 * builds its control in a QmlFixture and calls window() so the window is shown and events reach
 * the items. The helpers send events to the window rather than to an item, so Qt's own delivery
 * decides which item takes them. ChipPage and TimeWheels hold the setup shared by the ChipRow and
 * TimePicker tests. The TextArea test runs a table of insert methods against a ten-character
 * limit.
 */
#include "qml_fixture.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQmlProperty>
#include <QQuickTextDocument>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Joins the fixture's warning lines with newlines so a failing assertion can print them as one
// message.
std::string text(const QStringList &lines) { return lines.join(u'\n').toStdString(); }

/// One turn of a mouse wheel (or a touchpad swipe, with `pixels`) at `point` of `over`.
void turnWheel(QQuickItem *over, QPointF point, QPoint angle, QPoint pixels = {}) {
    // `point` is in the coordinates of `over`. It is mapped to the scene and then to global
    // coordinates because QWheelEvent carries both positions.
    QQuickWindow *window = over->window();
    const QPointF scenePos = over->mapToScene(point);
    // `angle` is in eighths of a degree, so 120 is one notch. With no scroll phase and no
    // inversion, the event looks like a plain mouse wheel unless `pixels` is set.
    QWheelEvent event(scenePos, window->mapToGlobal(scenePos), pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The event goes to the window, not to the item, so the window chooses the receiver under the
    // point. This lets a surrounding Flickable take the wheel when the row does not accept it.
    QGuiApplication::sendEvent(window, &event);
}

void turnWheelAtCentre(QQuickItem *over, QPoint angle, QPoint pixels = {}) {
    // The centre is computed in the item's own coordinates; turnWheel maps it to the scene.
    turnWheel(over, QPointF(over->width() / 2, over->height() / 2), angle, pixels);
}

// Reads a property as qreal. A property the object does not have gives an invalid QVariant, which
// reads as 0.
qreal real(QObject *object, const char *name) { return object->property(name).toReal(); }

// A row of eight chips, three of which fit, in a page that scrolls down.
const auto kChipPage = uR"(
Flickable {
    width: 300; height: 200; contentHeight: 600
    property alias row: chipRow
    property int clicks: 0
    ChipRow {
        id: chipRow
        width: 300; height: 48
        Repeater {
            model: 8
            ChoiceChip {
                objectName: "chip" + index
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                text: "Kapitel " + index
                onClicked: clicks++
            }
        }
    }
}
)"_s;

struct ChipPage {
    test::QmlFixture qml;
    QQuickItem *page = nullptr;
    QQuickItem *row = nullptr;

    // If the QML fails to load, `page` and `row` stay null. Each test asserts on `row` before
    // touching anything.
    ChipPage() {
        page = qml.createItem(kChipPage);
        if (!page)
            return;
        // Shows the window and waits for it to be exposed, so the items get their size and can
        // receive clicks and wheel turns.
        qml.window();
        // The row comes from the `row` alias declared in kChipPage, not from a search by
        // objectName.
        row = page->property("row").value<QQuickItem *>();
    }
    QQuickItem *child(const QString &name) const { return test::findItem(page, name); }
    // The fade items are found by objectName anywhere under the page. The tests expect both to
    // exist whether or not they are shown.
    bool fadeShown(const QString &name) const { return child(name)->isVisible(); }
};

TEST(ChipRow, AVerticalWheelScrollsTheRowSidewaysAndTheFadesFollow) {
    ChipPage p;
    ASSERT_NE(p.row, nullptr) << text(p.qml.warnings());
    const qreal step = real(p.row, "wheelStep");
    // Farthest the row can scroll: eight 90-pixel chips plus seven 8-pixel gaps is 720 + 56 = 776,
    // minus the 300-pixel view, giving 476.
    const qreal end = 8 * 90 + 7 * 8 - 300;
    // A positive step keeps the expected positions below distinct. Turning down scrolls the row to
    // the right.
    ASSERT_GT(step, 0);
    EXPECT_FALSE(p.fadeShown(u"fadeStart"_s));
    EXPECT_TRUE(p.fadeShown(u"fadeEnd"_s)) << "chips continue on the right";

    const struct {
        const char *what;
        QPoint angle;
        QPoint pixels;
        qreal contentX;
    } turns[] = {
        {"one notch down", {0, -120}, {}, step},
        {"two notches down", {0, -240}, {}, 3 * step},
        {"one notch up", {0, 120}, {}, 2 * step},
        {"a touchpad swipe to the left", {-40, 0}, {-30, 0}, 2 * step + 30},
        {"far down: stops at the end", {0, -120 * 20}, {}, end},
    };
    // The turns add up. -120 gives step, a further -240 gives 3·step, +120 takes it back to
    // 2·step, and the touchpad's 30-pixel delta moves exactly 30 more. Twenty notches then clamp
    // at `end` (476).
    for (const auto &t : turns) {
        SCOPED_TRACE(t.what);
        turnWheelAtCentre(p.row, t.angle, t.pixels);
        // Half a pixel of tolerance absorbs rounding in the row's scroll position.
        EXPECT_NEAR(real(p.row, "contentX"), t.contentX, 0.5);
        // While the row can still move, it must take the whole wheel event, so the outer page
        // never scrolls.
        EXPECT_EQ(real(p.page, "contentY"), 0.0) << "the page stays while the row moves";
    }
    EXPECT_TRUE(p.fadeShown(u"fadeStart"_s));
    EXPECT_FALSE(p.fadeShown(u"fadeEnd"_s));

    // At the end the wheel belongs to the page again.
    turnWheelAtCentre(p.row, {0, -120});
    // The page may scroll after a delay, so the value is polled until contentY rises or
    // test::kEventWait runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return real(p.page, "contentY") > 0; }, test::kEventWait));
    // The extra notch must leave the row clamped at the end rather than pushing it past.
    EXPECT_NEAR(real(p.row, "contentX"), end, 0.5);
    EXPECT_TRUE(p.qml.warnings().isEmpty()) << text(p.qml.warnings());
}

TEST(ChipRow, ClicksReachTheChipsAndAFocusedChipIsScrolledIntoView) {
    ChipPage p;
    ASSERT_NE(p.row, nullptr) << text(p.qml.warnings());
    // At contentX 0, chip1 spans x 98 to 188 inside the 300-pixel row, so its centre is visible
    // and clickable without scrolling.
    test::clickCentre(p.child(u"chip1"_s));
    EXPECT_EQ(p.page->property("clicks").toInt(), 1);

    QQuickItem *last = p.child(u"chip7"_s);
    // chip7 starts at 7 × 98 = 686, well outside the view. Giving it tab focus must make the row
    // scroll it fully into the visible band.
    last->forceActiveFocus(Qt::TabFocusReason);
    // Both rectangles are in scene coordinates, so `contains` compares the chip's on-screen area
    // with the row's visible area.
    const QRectF shown(p.row->mapToScene({0, 0}), QSizeF(p.row->width(), p.row->height()));
    const QRectF chip(last->mapToScene({0, 0}), QSizeF(last->width(), last->height()));
    EXPECT_TRUE(shown.contains(chip)) << "the focused chip is on screen";
    // This click only lands if the row really scrolled. The counter then goes from 1 to 2.
    test::clickCentre(last);
    EXPECT_EQ(p.page->property("clicks").toInt(), 2);
}

// Two chips fit in 300 pixels, so neither fade shows and every wheel notch goes to the page.
TEST(ChipRow, ARowThatFitsShowsNoFadeAndLeavesTheWheelToThePage) {
    test::QmlFixture qml;
    QQuickItem *page = qml.createItem(uR"(
Flickable {
    width: 300; height: 200; contentHeight: 600
    ChipRow {
        objectName: "row"
        width: 300; height: 48
        ChoiceChip { text: "5" }
        ChoiceChip { text: "10" }
    }
}
)"_s);
    ASSERT_NE(page, nullptr) << text(qml.warnings());
    qml.window();
    QQuickItem *row = test::findItem(page, u"row"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(test::findItem(page, u"fadeStart"_s)->isVisible());
    EXPECT_FALSE(test::findItem(page, u"fadeEnd"_s)->isVisible());
    turnWheelAtCentre(row, {0, -120});
    EXPECT_TRUE(QTest::qWaitFor([&] { return real(page, "contentY") > 0; }, test::kEventWait));
    // An exact 0 shows the row did not move at all, not even by a fraction of a pixel.
    EXPECT_EQ(real(row, "contentX"), 0.0);
}

/// The two wheels of a time picker and where their numbers sit.
struct TimeWheels {
    test::QmlFixture qml;
    QQuickItem *picker = nullptr;
    QList<QQuickItem *> tumblers;

    // `minutes` counts from midnight, so 10 * 60 + 30 = 630 opens the picker at 10:30.
    explicit TimeWheels(int minutes) {
        picker = qml.createItem(u"TimePicker { minutes: %1 }"_s.arg(minutes));
        if (!picker)
            return;
        qml.window();
        // Only the picker's direct children are searched. A child counts as a wheel if it has a
        // visibleItemCount property, and the first such child is taken as hours, the second as
        // minutes.
        for (QQuickItem *child : picker->childItems())
            if (child->property("visibleItemCount").isValid())
                tumblers << child;
    }

    // The tumbler's contentItem is the view whose `offset` and height the other helpers read.
    static QQuickItem *view(QQuickItem *tumbler) { return tumbler->property("contentItem").value<QQuickItem *>(); }

    /// The middle of the row `offset` rows below the current number.
    static QPointF row(QQuickItem *tumbler, int offset) {
        QQuickItem *v = view(tumbler);
        // One row is a fifth of the view's height. With a 200-pixel view, offset 1 is at y 140 and
        // offset -2 at y 20.
        return {v->width() / 2, v->height() / 2 + offset * v->height() / 5};
    }

    /// Waits until the current number stands still in the middle band.
    static bool settled(QQuickItem *tumbler) {
        // Polls until the view's offset plus currentIndex is a whole multiple of count, which
        // means the current number sits still in the middle. For example, with count 24, index 10
        // and offset 14, the sum is 24 and fmod gives 0.
        return QTest::qWaitFor([&] {
            QQuickItem *v = view(tumbler);
            const qreal offset = v->property("offset").toReal();
            const int count = tumbler->property("count").toInt();
            const int index = tumbler->property("currentIndex").toInt();
            // The second check catches results just below count, such as 23.9999 with count 24,
            // which are also whole turns.
            return std::abs(std::fmod(offset + index, count)) < 1e-3 || std::abs(std::fmod(offset + index, count) - count) < 1e-3;
        }, test::kEventWait);
    }
};

TEST(TimePicker, AClickChoosesANumberAndEachWheelNotchMovesOneStep) {
    // Steps below are relative. The hours go 10 → 11 → 9 → 9. The minutes go 30 → 31 → 29, stay at
    // 29 after half a notch, and reach 30 once the halves add up. Fifteen notches from hour 9
    // reach 24, which wraps to 0.
    TimeWheels w(10 * 60 + 30);
    ASSERT_EQ(w.tumblers.size(), 2) << text(w.qml.warnings());
    QQuickItem *hours = w.tumblers[0];
    QQuickItem *minutes = w.tumblers[1];

    const struct {
        const char *what;
        QQuickItem *wheel;
        std::function<void(QQuickItem *)> act;
        int hours;
        int minutes;
    } steps[] = {
        {"a click on the hour below", hours, [](QQuickItem *t) { QTest::mouseClick(t->window(), Qt::LeftButton, {}, TimeWheels::view(t)->mapToScene(TimeWheels::row(t, 1)).toPoint()); }, 11, 30},
        {"a click two hours above", hours, [](QQuickItem *t) { QTest::mouseClick(t->window(), Qt::LeftButton, {}, TimeWheels::view(t)->mapToScene(TimeWheels::row(t, -2)).toPoint()); }, 9, 30},
        {"a click on the current hour", hours, [](QQuickItem *t) { QTest::mouseClick(t->window(), Qt::LeftButton, {}, TimeWheels::view(t)->mapToScene(TimeWheels::row(t, 0)).toPoint()); }, 9, 30},
        {"one notch down", minutes, [](QQuickItem *t) { turnWheelAtCentre(t, {0, -120}); }, 9, 31},
        {"two notches up in one turn", minutes, [](QQuickItem *t) { turnWheelAtCentre(t, {0, 240}); }, 9, 29},
        {"half a notch: nothing yet", minutes, [](QQuickItem *t) { turnWheelAtCentre(t, {0, -60}); }, 9, 29},
        {"the other half: one step", minutes, [](QQuickItem *t) { turnWheelAtCentre(t, {0, -60}); }, 9, 30},
        {"hours down past midnight wrap around", hours, [](QQuickItem *t) { turnWheelAtCentre(t, {0, -120 * 15}); }, 0, 30},
    };
    // The wheels turn to the time given before anything is clicked.
    ASSERT_TRUE(TimeWheels::settled(hours));
    // Clicks are computed from the middle row, so both wheels must have finished turning to 10:30
    // before the first one.
    ASSERT_TRUE(TimeWheels::settled(minutes));
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        s.act(s.wheel);
        // ASSERT stops the loop if a wheel never settles, since every later step builds on the
        // previous position.
        ASSERT_TRUE(TimeWheels::settled(s.wheel));
        EXPECT_EQ(hours->property("currentIndex").toInt(), s.hours);
        EXPECT_EQ(minutes->property("currentIndex").toInt(), s.minutes);
        // The picker's `minutes` must follow both wheels, for example 9 * 60 + 30 = 570.
        EXPECT_EQ(w.picker->property("minutes").toInt(), s.hours * 60 + s.minutes);
    }
    EXPECT_TRUE(w.qml.warnings().isEmpty()) << text(w.qml.warnings());
}

TEST(TextArea, EveryWayOfInsertingStopsAtTheLimit) {
    using Edit = std::function<void(QQuickWindow *, QQuickItem *)>;
    // Puts the text on the system clipboard and presses Ctrl+V, so the paste goes through the
    // edit's own shortcut handling.
    const auto paste = [](QString clip) {
        return [clip](QQuickWindow *window, QQuickItem *) {
            QGuiApplication::clipboard()->setText(clip);
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        };
    };
    // Composes edits: it selects [from, to) through the QML `select` method, then runs the next
    // edit on that selection.
    const auto select = [](int from, int to, Edit then) {
        return [=](QQuickWindow *window, QQuickItem *edit) {
            QMetaObject::invokeMethod(edit, "select", Q_ARG(int, from), Q_ARG(int, to));
            then(window, edit);
        };
    };
    // In the table below, the limit is 10. "ab\r\ncd\r\nefgh" is kept as "ab\ncd\nefgh", 10
    // characters with each \r\n counted as one. Replacing a 3-character selection leaves room for
    // 3 pasted characters. The emoji is two UTF-16 units with only one free, so nothing is
    // inserted. The commit on 8 characters keeps "xy".
    const auto type = [](QString keys) {
        return [keys](QQuickWindow *window, QQuickItem *) { test::typeText(window, keys); };
    };
    const struct {
        const char *name;
        QString before;
        Edit edit;
        QString after;
    } cases[] = {
        {"typed keys beyond the limit are refused", u""_s, type(u"abcdefghijk\n\nl"_s), u"abcdefghij"_s},
        {"a Windows line end counts once", u""_s, paste(u"ab\r\ncd\r\nefgh\r\nij"_s), u"ab\ncd\nefgh"_s},
        {"a key replaces a selection at the limit", u"abcdefghij"_s, select(2, 5, type(u"x"_s)), u"abxfghij"_s},
        {"a paste takes the selection's room", u"abcdefghij"_s, select(0, 3, paste(u"123456"_s)), u"123defghij"_s},
        {"a cut never splits a surrogate pair", u"abcdefghi"_s, paste(u"\U0001F600"_s), u"abcdefghi"_s},
        {"an input method commit is cut",
         u"abcdefgh"_s,
         [](QQuickWindow *window, QQuickItem *) {
             QInputMethodEvent commit;
             commit.setCommitString(u"xy\nz\nw\nv"_s);
             // The window's focus object is the inner edit that was given active focus, so the
             // commit goes straight to it.
             QGuiApplication::sendEvent(window->focusObject(), &commit);
         },
         u"abcdefghxy"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        test::QmlFixture qml;
        // A fresh fixture per case keeps one case's text, focus and window out of the next.
        QQuickItem *area = qml.createItem(u"TextArea { width: 300; maximumLength: 10 }"_s);
        ASSERT_NE(area, nullptr) << text(qml.warnings());
        QQuickWindow *window = qml.window();
        // Focus, cursor and text document are read from the inner edit item that the TextArea
        // exposes as `input`.
        auto *edit = area->property("input").value<QQuickItem *>();
        area->setProperty("text", c.before);
        area->forceActiveFocus();
        // The cursor is put at the end so typing and pasting append unless a selection is set
        // first.
        edit->setProperty("cursorPosition", int(c.before.size()));
        ASSERT_TRUE(edit->hasActiveFocus());
        // The longest text the layout was handed: a cut after the fact shows here.
        QTextDocument *document = edit->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        // characterCount counts the closing paragraph separator, hence the -1. The largest value
        // seen over every layout change shows whether too much text ever reached the layout, even
        // briefly.
        int longestLaidOut = 0;
        QObject::connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, area,
                         [&] { longestLaidOut = std::max(longestLaidOut, document->characterCount() - 1); });
        c.edit(window, edit);
        EXPECT_EQ(area->property("text").toString(), c.after);
        // Besides the final text, the layout must never have held more than 10 characters at any
        // moment.
        EXPECT_LE(longestLaidOut, 10);
        EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
    }
}

} // namespace
} // namespace lumora
