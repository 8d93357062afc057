/*
 * Tests the QML control library through QmlFixture, which creates components from source strings
 * and collects warnings. First, every public control snippet is created and shown, and any warning
 * fails it. Then focused tests check sizes and colours against the theme's tokens, keyboard and
 * mouse input, selection, clamping of values, dialog layout and reduced motion. The helpers reach
 * the Theme singleton through a small QML object and read colours and backgrounds from controls.
 * Most tests end by requiring an empty warning list, so binding errors fail them too.
 */
#include "qml_fixture.h"
#include "support/qml_page_harness.h"

#include "core/design/theme/theme.h"
#include "support/event_wait.h"

#include <QColor>
#include <QQmlProperty>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace lumora {
namespace {

// Joins the collected warnings into one failure message.
std::string text(const QStringList &lines) { return lines.join(u'\n').toStdString(); }

Theme *themeOf(test::QmlFixture &qml) {
    // The singleton is read through a throwaway QtObject that exposes it as a var property. The
    // function returns null if creating that object or casting the result fails.
    auto *object = qml.create(u"QtObject { property var theme: Theme }"_s);
    return object ? qobject_cast<Theme *>(object->property("theme").value<QObject *>()) : nullptr;
}

QColor colorOf(QObject *object, const char *name) { return object->property(name).value<QColor>(); }

QObject *backgroundOf(QObject *control) { return control->property("background").value<QObject *>(); }

// Every public control, as a caller would write it. Pop-ups are opened so
// that their contents are built too.
struct Snippet {
    // Also used as the parameterised test's name, so it must stay a valid test-name identifier.
    const char *name;
    const char16_t *source;
};

// Pop-ups are wrapped in an Item and opened in Component.onCompleted, so the contents they build
// only when shown are created too.
const Snippet kSnippets[] = {
    {"Icon", u"Icon { name: \"check_circle\" }"},
    {"Label", u"Label { text: \"Tagesziel\"; style: Theme.text.titleMedium }"},
    {"FilledButton", u"FilledButton { text: \"Runde starten\"; trailingIconName: \"arrow_forward\" }"},
    {"OutlinedButton", u"OutlinedButton { text: \"Uhrzeit ändern\"; iconName: \"schedule\" }"},
    {"TextButton", u"TextButton { text: \"Wechseln\" }"},
    {"IconButton", u"IconButton { iconName: \"close\"; toolTip: \"Schließen\" }"},
    {"TextField", u"TextField { label: \"Antwort\"; prefixText: \"§\"; suffixText: \"ABGB\"; helperText: \"Nur die Zahl\" }"},
    {"TextArea", u"TextArea { width: 300; placeholderText: \"Was ist dir aufgefallen?\"; maximumLength: 500 }"},
    {"Switch", u"Switch { text: \"Lernhinweise\"; checked: true }"},
    {"Slider", u"Slider { from: 40; to: 90; stepSize: 5; value: 60; valueText: \"60 %\" }"},
    {"CheckBox", u"CheckBox { text: \"Alle\"; checked: true }"},
    {"RadioButton", u"RadioButton { text: \"Eins\"; checked: true }"},
    {"FilterChip", u"FilterChip { text: \"Privatrecht (PR)\"; selected: true }"},
    {"ChoiceChip", u"ChoiceChip { text: \"10\" }"},
    {"InputChip", u"InputChip { text: \"Nur neue\"; removeText: \"Nur neue entfernen\" }"},
    {"SegmentedButton", u"SegmentedButton { model: [{text: \"System\", icon: \"brightness_auto\"}, \"Hell\"] }"},
    {"Stepper", u"Stepper { valueText: \"10\"; decreaseText: \"Weniger Fragen\"; increaseText: \"Mehr Fragen\" }"},
    {"Dialog", u"Item { Dialog { title: \"Lösung ansehen?\"; text: \"Die Frage zählt dann als nicht gewusst.\"; "
               u"buttons: [TextButton { text: \"Abbrechen\" }]\n Component.onCompleted: open() } }"},
    {"BottomSheet", u"Item { BottomSheet { Label { text: \"Teilbereich\" } Component.onCompleted: open() } }"},
    {"SnackBarHost", u"SnackBarHost { width: 400; Component.onCompleted: queue.show(\"Gespeichert\", \"Rückgängig\") }"},
    {"Menu", u"Item { Menu { MenuItem { text: \"Melden\"; iconName: \"flag\" } Component.onCompleted: open() } }"},
    {"ToolTip", u"Item { ToolTip { text: \"Nach oben\"; visible: true } }"},
    {"ScrollView", u"ScrollView { width: 100; height: 100; Column { Repeater { model: 20; Label { text: index } } } }"},
    {"ProgressBar", u"Column { ProgressBar { value: 0.4 } ProgressBar { indeterminate: true } }"},
    {"BusyIndicator", u"BusyIndicator { running: true }"},
    {"Divider", u"Divider { width: 100 }"},
    {"Tumbler", u"Tumbler { model: 24 }"},
    {"TimePicker", u"TimePicker { minutes: 1140 }"},
    {"TimePickerDialog", u"Item { TimePickerDialog { minutes: 600; Component.onCompleted: open() } }"},
    {"DatePicker", u"DatePicker { width: 300; minimumDate: new Date(2026, 2, 10) }"},
};

class EveryControl : public ::testing::TestWithParam<Snippet> {};

TEST_P(EveryControl, LoadsWithoutAWarning) {
    test::QmlFixture qml;
    QObject *object = qml.create(QString::fromUtf16(GetParam().source));
    ASSERT_NE(object, nullptr) << text(qml.warnings());
    // Showing the window and waiting 20 ms lets deferred and timed work run, so warnings raised
    // only on display are collected as well.
    qml.window();
    QTest::qWait(20);
    EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
}

INSTANTIATE_TEST_SUITE_P(Controls, EveryControl, ::testing::ValuesIn(kSnippets),
                         [](const auto &param) { return std::string(param.param.name); });

TEST(Buttons, SizesPaddingsAndColoursFromTheTokens) {
    test::QmlFixture qml;
    Theme *theme = themeOf(qml);
    ASSERT_NE(theme, nullptr);
    const ComponentMetrics &m = theme->metrics();

    QObject *filled = qml.create(u"FilledButton { text: \"OK\" }"_s);
    ASSERT_NE(filled, nullptr) << text(qml.warnings());
    // Width is checked with ≥ because the text may widen the button, while the height must equal
    // the token exactly.
    EXPECT_GE(filled->property("implicitWidth").toReal(), m.buttonMinWidth);
    EXPECT_EQ(filled->property("implicitHeight").toReal(), m.buttonMinHeight);
    EXPECT_EQ(filled->property("leftPadding").toReal(), m.buttonPaddingHorizontal);
    EXPECT_EQ(filled->property("topPadding").toReal(), m.buttonPaddingVertical);
    EXPECT_EQ(colorOf(backgroundOf(filled), "color"), theme->components().filledButtonBackground);
    EXPECT_EQ(colorOf(filled, "shownContentColor"), theme->components().filledButtonForeground);

    QObject *outlined = qml.create(u"OutlinedButton { text: \"Abbrechen\"; enabled: false }"_s);
    ASSERT_NE(outlined, nullptr);
    QObject *border = QQmlProperty::read(backgroundOf(outlined), u"border"_s).value<QObject *>();
    // Reads border.width through the grouped-property path on the outlined button's background.
    EXPECT_EQ(QQmlProperty(backgroundOf(outlined), u"border.width"_s).read().toReal(), m.borderWidth);
    (void)border;
    const QColor disabled = colorOf(outlined, "shownContentColor");
    // A disabled button keeps onSurface's colour and carries the opacity token in its alpha. RGB
    // and alpha are compared separately, with a 0.01 tolerance because alpha is stored in 8 bits.
    EXPECT_EQ(disabled.rgb(), theme->colors().onSurface.rgb());
    EXPECT_NEAR(disabled.alphaF(), m.disabledContentOpacity, 0.01);

    QObject *textButton = qml.create(u"TextButton { text: \"Wechseln\" }"_s);
    ASSERT_NE(textButton, nullptr);
    EXPECT_GE(textButton->property("implicitHeight").toReal(), m.textButtonMinSize);
    EXPECT_TRUE(QQmlProperty(textButton, u"font.underline"_s).read().toBool());

    // Accessible.name is copied into a plain property so it can be read from C++. It is expected
    // to equal the tool tip text.
    QObject *icon = qml.create(u"IconButton { iconName: \"add\"; toolTip: \"Mehr Fragen\"; "
                               u"property string name: Accessible.name }"_s);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->property("implicitWidth").toReal(), m.iconButtonMinSize);
    EXPECT_EQ(icon->property("implicitHeight").toReal(), m.iconButtonMinSize);
    EXPECT_EQ(icon->property("name").toString(), u"Mehr Fragen"_s);
    EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
}

TEST(Buttons, FilledButtonInvertsInTheDarkTheme) {
    test::QmlFixture qml;
    Theme *theme = themeOf(qml);
    ASSERT_NE(theme, nullptr);
    // The mode is switched and its transition finished before the button is created. The expected
    // colours are literal dark-theme values.
    theme->setMode(Theme::Mode::Dark);
    theme->finishTransition();
    QObject *filled = qml.create(u"FilledButton { text: \"OK\" }"_s);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(colorOf(backgroundOf(filled), "color"), QColor::fromRgba(0xFFF2EDE3));
    EXPECT_EQ(colorOf(filled, "shownContentColor"), QColor::fromRgba(0xFF1E1B16));
}

TEST(TextField, CutsInputAtMaximumLengthAndAcceptsOnEnter) {
    test::QmlFixture qml;
    QObject *field = qml.create(u"TextField { width: 300; maximumLength: 5; property int acceptedCount: 0; "
                                u"onAccepted: acceptedCount++ }"_s);
    ASSERT_NE(field, nullptr) << text(qml.warnings());
    QQuickWindow *window = qml.window();
    QMetaObject::invokeMethod(field, "forceActiveFocus");
    // Seven characters are typed into a field limited to 5, so only "abcde" remains.
    for (char key : std::string("abcdefg"))
        QTest::keyClick(window, key);
    EXPECT_EQ(field->property("text").toString(), u"abcde"_s);
    QTest::keyClick(window, Qt::Key_Return);
    // Both Return and Enter must each raise accepted once, which gives a count of 2.
    QTest::keyClick(window, Qt::Key_Enter);
    EXPECT_EQ(field->property("acceptedCount").toInt(), 2);
    EXPECT_TRUE(field->property("floating").toBool());
    EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
}

TEST(SegmentedButton, OneSegmentSelectedByClickAndArrowKeys) {
    test::QmlFixture qml;
    Theme *theme = themeOf(qml);
    QQuickItem *segmented = qml.createItem(
        u"SegmentedButton { width: 300; model: [\"System\", \"Hell\", \"Dunkel\"]; onActivated: (i) => currentIndex = i }"_s);
    ASSERT_NE(segmented, nullptr) << text(qml.warnings());
    QQuickWindow *window = qml.window();
    EXPECT_EQ(segmented->property("count").toInt(), 3);

    // With three segments across 300 pixels, x = 250 falls in the last segment. The onActivated
    // handler makes the click set currentIndex.
    QTest::mouseClick(window, Qt::LeftButton, {}, segmented->mapToScene({250, 24}).toPoint());
    EXPECT_EQ(segmented->property("currentIndex").toInt(), 2);

    segmented->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(segmented->property("currentIndex").toInt(), 1);
    QTest::keyClick(window, Qt::Key_Right);
    // A second Right at the last segment does not wrap to the first.
    QTest::keyClick(window, Qt::Key_Right);  // already at the last segment
    EXPECT_EQ(segmented->property("currentIndex").toInt(), 2);

    // The selected segment is drawn inverted, the others on the page.
    int inverted = 0;
    QList<QQuickItem *> all;
    // Walks every descendant item depth-first. Only items that have both a selected and a
    // background property are treated as segments below.
    for (QList<QQuickItem *> open{segmented}; !open.isEmpty();) {
        QQuickItem *next = open.takeLast();
        all << next;
        open << next->childItems();
    }
    for (QQuickItem *item : all) {
        if (!item->property("selected").isValid() || !item->property("background").isValid())
            continue;
        const QColor fill = colorOf(backgroundOf(item), "color");
        if (item->property("selected").toBool()) {
            ++inverted;
            EXPECT_EQ(fill, theme->components().segmentSelectedBackground);
        } else {
            EXPECT_EQ(fill.alpha(), 0);
        }
    }
    EXPECT_EQ(inverted, 1);
}

TEST(Chips, SelectedFillAndClicksLeaveTheStateToTheOwner) {
    test::QmlFixture qml;
    Theme *theme = themeOf(qml);
    QQuickItem *chip = qml.createItem(u"FilterChip { text: \"PR\"; property int clicks: 0; onClicked: clicks++ }"_s);
    ASSERT_NE(chip, nullptr) << text(qml.warnings());
    // An unselected chip starts with a fully transparent background.
    EXPECT_EQ(colorOf(backgroundOf(chip), "color").alpha(), 0);
    EXPECT_GE(chip->property("implicitHeight").toReal(), theme->metrics().chipMinHeight);

    QQuickWindow *window = qml.window();
    QTest::mouseClick(window, Qt::LeftButton, {}, chip->mapToScene({10, 10}).toPoint());
    EXPECT_EQ(chip->property("clicks").toInt(), 1);
    // Clicking only raises clicked. Selection stays unchanged until the owner sets it, as the next
    // step does.
    EXPECT_FALSE(chip->property("selected").toBool());

    chip->setProperty("selected", true);
    EXPECT_EQ(colorOf(backgroundOf(chip), "color"), theme->components().chipSelected);
    EXPECT_TRUE(chip->property("showsLeading").toBool());
}

TEST(Chips, ANarrowChipElidesItsLabelAndKeepsItsIcons) {
    test::QmlFixture qml;
    const struct {
        const char *chip;
        bool leading;
        bool removable;
    } cases[] = {
        {"FilterChip { selected: true; width: 140; text: \"Allgemeines Verwaltungsverfahrensrecht (AVG)\" }", true, false},
        {"InputChip { width: 140; text: \"Allgemeines Verwaltungsverfahrensrecht (AVG)\"; removeText: \"x\" }", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chip);
        // Each chip is forced to 140 pixels around a long label. Among the visible content
        // children, the item with a truncated property is the label and every other one counts as
        // an icon.
        QQuickItem *chip = qml.createItem(QString::fromUtf8(c.chip));
        ASSERT_NE(chip, nullptr) << text(qml.warnings());
        auto *content = chip->property("contentItem").value<QQuickItem *>();
        ASSERT_NE(content, nullptr);
        QQuickItem *label = nullptr;
        qreal rightmost = 0;
        int shownIcons = 0;
        for (QQuickItem *child : content->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->property("truncated").isValid())
                label = child;
            else
                ++shownIcons;
            rightmost = std::max(rightmost, child->x() + child->width());
        }
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->property("truncated").toBool());
        EXPECT_EQ(shownIcons, int(c.leading) + int(c.removable));
        // The half-pixel allowance absorbs fractional layout positions.
        EXPECT_LE(rightmost, content->width() + 0.5) << "nothing runs past the chip's padding";
        EXPECT_GT(label->width(), 0);
    }
    EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
}

TEST(TimePicker, MinutesSinceMidnightBothWays) {
    test::QmlFixture qml;
    QQuickItem *picker = qml.createItem(u"TimePicker { minutes: 1140 }"_s);
    ASSERT_NE(picker, nullptr) << text(qml.warnings());
    QList<QObject *> tumblers;
    for (QQuickItem *child : picker->childItems())
        if (child->property("visibleItemCount").isValid())
            tumblers << child;
    ASSERT_EQ(tumblers.size(), 2);
    // 1140 minutes is 19:00, so the hour tumbler shows 19 and the minute tumbler shows 0.
    EXPECT_EQ(tumblers[0]->property("currentIndex").toInt(), 19);
    EXPECT_EQ(tumblers[1]->property("currentIndex").toInt(), 0);

    tumblers[0]->setProperty("currentIndex", 7);
    tumblers[1]->setProperty("currentIndex", 45);
    // Moving the tumblers writes back minutes since midnight: 7 * 60 + 45 = 465.
    EXPECT_EQ(picker->property("minutes").toInt(), 7 * 60 + 45);

    // 2000 minutes is past the end of the day, so it clamps to 1439 (23:59), and both tumblers
    // follow.
    picker->setProperty("minutes", 2000);
    EXPECT_EQ(tumblers[0]->property("currentIndex").toInt(), 23);
    EXPECT_EQ(tumblers[1]->property("currentIndex").toInt(), 59);
    EXPECT_EQ(picker->property("minutes").toInt(), 1439);

    picker->setProperty("minutes", 0);
    EXPECT_EQ(tumblers[0]->property("currentIndex").toInt(), 0);
    EXPECT_EQ(tumblers[1]->property("currentIndex").toInt(), 0);
    EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
}

TEST(Dialog, EscapeRejectsAndCloses) {
    test::QmlFixture qml;
    QObject *root = qml.create(u"Item { property alias dialog: d; property int rejections: 0; "
                               u"Dialog { id: d; title: \"Runde verlassen?\"; onRejected: rejections++ } }"_s);
    ASSERT_NE(root, nullptr) << text(qml.warnings());
    QQuickWindow *window = qml.window();
    auto *dialog = root->property("dialog").value<QObject *>();
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, test::kEventWait));
    EXPECT_TRUE(dialog->property("modal").toBool());
    // Escape on the open modal dialog must raise rejected exactly once. The test then waits for
    // visible to turn false, since closing may not finish at once.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, test::kEventWait));
    EXPECT_EQ(root->property("rejections").toInt(), 1);
}

TEST(Dialog, TextsThatArriveLateStillFitTheButtonsInside) {
    test::QmlFixture qml;
    QObject *root = qml.create(u"Item { property alias dialog: d; property string heading; property string body; "
                               u"Dialog { id: d; title: heading; text: body; "
                               u"buttons: [TextButton { text: \"Weiter bearbeiten\" }, "
                               u"FilledButton { objectName: \"yes\"; text: \"Abgeben\" }] } }"_s);
    ASSERT_NE(root, nullptr) << text(qml.warnings());
    // As on a page: made before it has a window, then shown in one.
    QQuickWindow *window = qml.window();
    // The dialog is created before it has a window, then reparented into a 360 × 640 window's
    // content item, and its texts are set only after that.
    window->resize(360, 640);
    qobject_cast<QQuickItem *>(root)->setParentItem(window->contentItem());
    root->setProperty("heading", u"Prüfung abgeben?"_s);
    root->setProperty("body", u"1 von 10 Fragen ist beantwortet, 9 sind offen. Läuft die Zeit ab, wird automatisch "
                              u"abgegeben."_s);
    auto *dialog = root->property("dialog").value<QObject *>();
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, test::kEventWait));
    auto *frame = dialog->property("background").value<QQuickItem *>();
    QQuickItem *yes = test::findItem(window->contentItem(), u"yes"_s);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(yes, nullptr);
    const QRectF box(frame->mapToScene({0, 0}), QSizeF(frame->width(), frame->height()));
    const QRectF button(yes->mapToScene({0, 0}), QSizeF(yes->width(), yes->height()));
    EXPECT_TRUE(box.contains(button)) << "the buttons sit inside the dialog";
    // The dialog frame may be at most 312 pixels wide, leaving 48 pixels of the 360-pixel window
    // unused.
    EXPECT_LE(box.width(), 360 - 48 + 0.5);
    EXPECT_TRUE(qml.warnings().isEmpty()) << text(qml.warnings());
}

TEST(Motion, ReducedMotionStopsTheControlsAnimations) {
    test::QmlFixture qml;
    Theme *theme = themeOf(qml);
    QObject *toggle = qml.create(u"Switch {}"_s);
    ASSERT_NE(toggle, nullptr);
    // A control's motion duration follows the theme's animation duration and drops to 0 once
    // reduced motion is switched on.
    EXPECT_EQ(toggle->property("motion").toInt(), theme->animationDuration());
    theme->setReducedMotion(true);
    EXPECT_EQ(toggle->property("motion").toInt(), 0);
}

TEST(Slider, StepsFromTheBoundsAndSnaps) {
    test::QmlFixture qml;
    QObject *slider = qml.create(u"Slider { from: 40; to: 90; stepSize: 5; value: 40 }"_s);
    ASSERT_NE(slider, nullptr);
    QMetaObject::invokeMethod(slider, "increase");
    // increase() moves the value one step of 5 from 40, to 45.
    EXPECT_EQ(slider->property("value").toReal(), 45.0);
    slider->setProperty("value", 200);
    // A value above the bound is clamped to to, which is 90.
    EXPECT_EQ(slider->property("value").toReal(), 90.0);
}

} // namespace
} // namespace lumora
