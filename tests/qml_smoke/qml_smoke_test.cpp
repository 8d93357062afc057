/*
 * Boots the real app window from AppWindow and drives the router through a location for every
 * route table entry, in the light and dark themes and at a wide and a narrow width. For each
 * location it checks that the page on screen reports that route's path, that no QML warning was
 * collected, and that unhandledControls finds no visible control whose action nothing receives.
 * Warnings are cleared after each location, so a failure points at the route that caused it. A
 * second test checks unhandledControls itself on tiny pages written to a temporary directory.
 */
#include "../app/app_window.h"

#include "app/router/route_table.h"
#include "support/event_wait.h"

#include <QFile>

#include <QtQml/QQmlExtensionPlugin>

// The app's QML modules are linked statically, so their plugins must be imported explicitly for
// the engine to resolve the Lumora imports.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// A location of every route, with sample values for its parameters, and
/// both screens of the round setup route.
QList<std::pair<QString, QVariant>> everyLocation() {
    // Each pattern segment ":mode" becomes "training", and any other parameter ":x" becomes
    // "probe-x". For example, "/a/:id" turns into "/a/probe-id". Segments without a colon are kept
    // as they are.
    QList<std::pair<QString, QVariant>> locations;
    for (const RouteDefinition &route : RouteTable::routes()) {
        QStringList parts = route.pattern.split(u'/');
        for (QString &part : parts) {
            if (part == u":mode"_s)
                part = u"training"_s;
            else if (part.startsWith(u':'))
                part = u"probe-"_s + part.mid(1);
        }
        locations.append({parts.join(u'/'), {}});
    }
    // The setup route is added twice more with different extras: a QStringList of question ids for
    // training and a plain int for exam.
    locations.append({u"/spielen/einrichten/training"_s, QStringList{u"q1"_s, u"q2"_s}});
    locations.append({u"/spielen/einrichten/exam"_s, 42});
    return locations;
}

// A root stack deeper than 1 means a page is pushed over the tabs, so that page is the one shown.
// Otherwise the shown page is the current item of the current tab's branch stack, found by the
// name "branch" plus the tab index.
QQuickItem *shownPage(AppWindow &w) {
    QQuickItem *rootStack = w.find(u"rootStack"_s);
    QQuickItem *stack = rootStack->property("depth").toInt() > 1
                            ? rootStack
                            : w.find(u"branch"_s + QString::number(w.router().currentTab()));
    return stack->property("currentItem").value<QQuickItem *>();
}

// Polls until no StackView under the content item is busy with a transition, or until kEventWait
// runs out, so the checks never look at a page still being pushed.
bool idle(AppWindow &w) {
    return QTest::qWaitFor([&] {
        const QList<QQuickItem *> stacks = w.window()->contentItem()->findChildren<QQuickItem *>();
        for (QQuickItem *item : stacks) {
            if (item->inherits("QQuickStackView") && item->property("busy").toBool())
                return false;
        }
        return true;
    }, test::kEventWait);
}

/// Opens every route of the table through the router, wide and narrow, in
/// both themes, and fails on any QML warning and on any shown control whose
/// action nothing receives. A route whose screen a linked
/// module provides is loaded for real; the others show their stand-in page.
TEST(QmlSmoke, EveryRouteOpensWithoutAQmlWarning) {
    AppWindow w;
    ASSERT_TRUE(w.boot()) << w.warningText();
    // The theme is switched through the session's settings, so every route is rendered again under
    // each mode.
    for (const QString &mode : {u"light"_s, u"dark"_s}) {
        w.root->session()->settings()->setThemeMode(*themeModeFromName(mode));
        for (const int width : {1100, 400}) {
            // Resizes before the route loop, so every location is checked at this width.
            ASSERT_TRUE(w.resize(width));
            for (const auto &[location, extra] : everyLocation()) {
                SCOPED_TRACE(location.toStdString() + " at " + std::to_string(width) + " in " + mode.toStdString());
                w.router().go(location, extra);
                ASSERT_TRUE(idle(w));
                QQuickItem *page = shownPage(w);
                ASSERT_NE(page, nullptr);
                // The page's own entry must match the router's location, which catches a stack
                // that shows a stale page.
                EXPECT_EQ(page->property("entry").value<RouteEntry>().path, w.router().location());
                // A placeholder page must still render some text.
                if (page->property("placeholder").toBool()) {
                    EXPECT_FALSE(visibleTexts(page).isEmpty()) << "a stand-in shows its title";
                }
                EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
                // Cleared so the next location starts with an empty warning list.
                w.warnings.clear();
                const QStringList dead = unhandledControls(w.window()->contentItem());
                EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
            }
            // Returns to the start route after each width, so the next pass begins from a known
            // tab.
            w.router().go(u"/start"_s);
            ASSERT_TRUE(idle(w));
        }
    }
}

/// The check itself: a dead button and a relayed intent without a receiver
/// are flagged; handled, hidden and received ones are not.
TEST(QmlSmoke, TheControlCheckFlagsOnlyActionsThatReachNothing) {
    // Relay.qml sits next to Page.qml, so Page.qml finds the Relay type by directory import. Relay
    // re-emits its inner button's click as openRequested.
    TempDir dir;
    writeFile(dir.file(u"Relay.qml"_s), R"(import QtQuick
import QtQuick.Templates as T
Item {
    id: relay
    signal openRequested()
    width: 40; height: 40
    T.Button { anchors.fill: parent; text: "Weiter"; onClicked: relay.openRequested() }
}
)");
    const struct {
        const char *name;
        QByteArray body;
        QStringList flagged;
    } cases[] = {
        {"a button without a handler", "T.Button { text: \"Tot\" }",
         {u"QQuickButton \"Tot\" in Page.qml: clicked has no receiver"_s}},
        {"a handled button", "T.Button { text: \"Los\"; onClicked: console.log(1) }", {}},
        {"a hidden button", "T.Button { visible: false; text: \"Tot\" }", {}},
        {"a relay nobody listens to", "Relay {}", {u"Relay \"\" in Page.qml: openRequested has no receiver"_s}},
        {"a relay with a receiver", "Relay { onOpenRequested: console.log(1) }", {}},
        {"a clickable MouseArea without a handler", "MouseArea { width: 40; height: 40 }",
         {u"QQuickMouseArea \"\" in Page.qml: clicked has no receiver"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Page.qml is overwritten for each case, and each case's body becomes the only child of an
        // Item. The flagged strings read as type, quoted text, file, and then the signal that has
        // no receiver.
        writeFile(dir.file(u"Page.qml"_s),
                  "import QtQuick\nimport QtQuick.Templates as T\nItem {\n    " + c.body + "\n}\n");
        QmlPage page(QSize(200, 200));
        ASSERT_TRUE(page.load(QUrl::fromLocalFile(dir.file(u"Page.qml"_s)), {})) << page.warningText();
        // Every case expects the exact list, so a check that flags too much fails as surely as one
        // that flags too little.
        EXPECT_EQ(unhandledControls(page.root), c.flagged);
    }
}

} // namespace
