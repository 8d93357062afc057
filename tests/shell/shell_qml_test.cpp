/*
 * Drives the real QML shell in a window through AppWindow and checks its breakpoints, lazy tab
 * stacks, full-screen pages and every kind of back action. The helpers read StackView properties
 * by name. `settled` polls the busy flags of the root stack and the five branch stacks, so
 * assertions run only after transitions have ended. ShellTest boots one window per test, and its
 * TearDown fails the test on any logged warning or on any control that `unhandledControls`
 * reports. The ShellStart tests build their own AppWindow with a start location and boot it
 * themselves, once per route they cover.
 */
#include "../app/app_window.h"
#include "app/router/route_table.h"
#include "features/quiz/domain/quiz_config.h"
#include "round_launcher.h"
#include "features/account/ui/data_view_model.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QDir>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/QQmlExtensionPlugin>

#include <qcoro/qcorotask.h>

// Links in the statically built QML modules so the engine can resolve the shell's imports without
// looking up plugins at run time.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A branch stack at depth 0 has built no page yet, which the lazy-tab test relies on; a stack
// showing only its root page has depth 1.
int depth(QQuickItem *stack) {
    return stack->property("depth").toInt();
}

// This is null on an empty stack, so `topPath` must only be called on a stack of depth 1 or more,
// because it dereferences the result.
QQuickItem *topPage(QQuickItem *stack) {
    return stack->property("currentItem").value<QQuickItem *>();
}

// Reads the RouteEntry that the shell stores on each page's "entry" property, so the path is the
// one the page was built for rather than the router's current location.
QString topPath(QQuickItem *stack) {
    return topPage(stack)->property("entry").value<RouteEntry>().path;
}

// Returns false if any of the six stacks is still busy when `kEventWait` runs out, so callers wrap
// it in ASSERT_TRUE rather than reading half-animated stacks.
bool settled(AppWindow &w) {
    return QTest::qWaitFor([&] {
        // These are the root stack plus one branch per tab, matching the five tab labels that the
        // bottom bar test counts.
        for (const QString &name : {u"rootStack"_s, u"branch0"_s, u"branch1"_s, u"branch2"_s, u"branch3"_s, u"branch4"_s}) {
            if (w.find(name)->property("busy").toBool())
                return false;
        }
        return true;
    }, test::kEventWait);
}

// Each test gets a freshly booted window, and nothing is shared between tests.
class ShellTest : public ::testing::Test {
protected:
    // A failed boot stops the test at once and prints the collected warnings, since every later
    // `find` would otherwise dereference null.
    void SetUp() override { ASSERT_TRUE(w.boot()) << w.warningText(); }
    void TearDown() override {
        EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
        // This runs after the test body, so it also catches controls left without a handler on
        // pages the test opened.
        const QStringList dead = unhandledControls(w.window()->contentItem());
        EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
    }
    AppWindow w;
};

// The 839 and 840 cases pin the breakpoint, since the rail shows only from 840 upward, and 400 and
// 1280 check the far ends. The rail pushes the branches right of x 0, and the bottom bar shortens
// them below the window height.
TEST_F(ShellTest, TheRailFromTheWideBreakpointTheBottomBarBelowIt) {
    const struct {
        int width;
        bool rail;
    } cases[] = {{839, false}, {840, true}, {400, false}, {1280, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        ASSERT_TRUE(w.resize(c.width));
        EXPECT_EQ(AppWindow::shown(w.find(u"navigationRail"_s)), c.rail);
        EXPECT_EQ(AppWindow::shown(w.find(u"railLogo"_s)), c.rail);
        EXPECT_EQ(AppWindow::shown(w.find(u"bottomBar"_s)), !c.rail);
        QQuickItem *branches = w.find(u"branches"_s);
        EXPECT_EQ(branches->mapToScene({0, 0}).x() > 0, c.rail) << "the branches sit right of the rail";
        EXPECT_EQ(branches->height() < w.window()->height(), !c.rail) << "the bar takes the bottom";
    }
}

// At width 359 the labels stay at 12 px under both scale 1.5 and scale 1.0. At width 360, scale
// 1.1 gives 13 px and scale 1.5 stops at 14 px, which is the cap.
TEST_F(ShellTest, BottomBarLabelsFollowTheTextScaleOnlyUpToTheirCap) {
    const struct {
        int width;
        qreal userScale;
        int pixelSize;
    } cases[] = {{359, 1.5, 12}, {360, 1.5, 14}, {360, 1.1, 13}, {359, 1.0, 12}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " at " << c.userScale);
        w.root->theme()->setTextScale(c.userScale);
        ASSERT_TRUE(w.resize(c.width));
        QQuickItem *bar = w.find(u"bottomBar"_s);
        ASSERT_TRUE(AppWindow::shown(bar));
        const QList<QQuickItem *> labels = findAllItems(bar, u"bottomTabLabel"_s);
        // There is one label per tab, matching the five branch stacks.
        ASSERT_EQ(labels.size(), 5);
        for (QQuickItem *label : labels)
            EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), c.pixelSize);
        // The selected tab's filled icon is a glyph of the icon font; the
        // others show outlined pictures, which are no text.
        EXPECT_EQ(visibleTexts(bar), (QStringList{u"home"_s, u"Start"_s, u"Spielen"_s, u"Katalog"_s,
                                                 u"Charakter"_s, u"Profil"_s}));
    }
}

// Both layouts name their tab buttons with a prefix and an index, for example "bottomTab2" or
// "railDestination2". The same steps therefore run against the bottom bar at 600 and the rail at
// 1100.
TEST_F(ShellTest, ChoosingTheShownTabAgainResetsItsStackOnScreen) {
    const struct {
        int width;
        QString tab;
    } layouts[] = {{600, u"bottomTab"_s}, {1100, u"railDestination"_s}};
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.width);
        ASSERT_TRUE(w.resize(layout.width));
        // Opening the detail route selects the catalog tab and pushes its child, so branch2 holds
        // the catalog root plus the detail page, which is depth 2.
        w.router().go(u"/katalog/frage/q1"_s);
        ASSERT_TRUE(settled(w));
        QQuickItem *catalog = w.find(u"branch2"_s);
        ASSERT_EQ(depth(catalog), 2);
        QQuickItem *detail = topPage(catalog);
        EXPECT_EQ(topPath(catalog), u"/katalog/frage/q1"_s);

        // Switching to tab 0 and back shows that leaving a tab keeps its stack, because the same
        // detail object is still on top.
        w.click(w.find(layout.tab + u'0'));
        ASSERT_TRUE(settled(w));
        EXPECT_EQ(w.find(u"branches"_s)->property("currentIndex").toInt(), 0);
        w.click(w.find(layout.tab + u'2'));
        ASSERT_TRUE(settled(w));
        EXPECT_EQ(depth(catalog), 2);
        EXPECT_EQ(topPage(catalog), detail) << "the child page stayed alive while hidden";

        // A second press on the tab that is already shown pops the stack back to its root, and the
        // router's location follows.
        w.click(w.find(layout.tab + u'2'));
        ASSERT_TRUE(settled(w));
        EXPECT_EQ(depth(catalog), 1);
        EXPECT_EQ(topPath(catalog), u"/katalog"_s);
        EXPECT_EQ(w.router().location(), u"/katalog"_s);
    }
}

// Three swapped frames are waited for so that any building the shell deferred past the first frame
// has had a chance to run before the depths are read.
TEST_F(ShellTest, ATabBuildsItsPagesOnItsFirstVisitAndKeepsThem) {
    // Frames after the first, so work the shell queued behind it has run.
    QSignalSpy frames(w.window(), &QQuickWindow::frameSwapped);
    for (int frame = 0; frame < 3; ++frame) {
        w.window()->update();
        ASSERT_TRUE(frames.wait(test::kEventWait));
    }
    ASSERT_TRUE(settled(w));
    // Only the start tab is built at boot; every other branch must still be empty.
    EXPECT_EQ(depth(w.find(u"branch0"_s)), 1);
    for (int tab = 1; tab < 5; ++tab)
        EXPECT_EQ(depth(w.find(u"branch"_s + QString::number(tab))), 0) << "tab " << tab << " was built unvisited";

    QQuickItem *catalog = w.find(u"branch2"_s);
    // Selecting a tab through the router builds its root page on this first visit.
    w.router().selectTab(2);
    ASSERT_TRUE(settled(w));
    ASSERT_EQ(depth(catalog), 1);
    QQuickItem *page = topPage(catalog);
    EXPECT_EQ(topPath(catalog), u"/katalog"_s);

    // Tabs 1, 3 and 4 were never visited and must stay unbuilt even after tab 2 was.
    w.router().selectTab(0);
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(topPage(catalog), page) << "the visited tab keeps its page while hidden";
    for (int tab : {1, 3, 4})
        EXPECT_EQ(depth(w.find(u"branch"_s + QString::number(tab))), 0) << "tab " << tab;
}

TEST_F(ShellTest, FullScreenPagesCoverTheShellAndEscapeClosesThem) {
    ASSERT_TRUE(w.resize(1000));
    // The settings page opens inside the profile tab, and then two full-screen routes stack on the
    // root stack above the shell. That gives depth 3: shell, shop, then the study-plan page.
    w.router().go(u"/profil/einstellungen"_s);
    w.router().push(u"/shop"_s);
    w.router().push(u"/lernplan"_s);
    ASSERT_TRUE(settled(w));
    QQuickItem *rootStack = w.find(u"rootStack"_s);
    EXPECT_EQ(depth(rootStack), 3);
    EXPECT_EQ(topPath(rootStack), u"/lernplan"_s);
    EXPECT_FALSE(AppWindow::shown(w.find(u"shell"_s)));
    EXPECT_TRUE(visibleTexts(topPage(rootStack)).contains(u"Lernplan"_s));

    // Each Escape pops one full-screen page. After two presses only the shell is left, and the
    // profile tab still holds its root plus settings, which is depth 2.
    QTest::keyClick(w.window(), Qt::Key_Escape);
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(topPath(rootStack), u"/shop"_s);
    QTest::keyClick(w.window(), Qt::Key_Escape);
    ASSERT_TRUE(settled(w));
    EXPECT_EQ(depth(rootStack), 1);
    EXPECT_TRUE(AppWindow::shown(w.find(u"shell"_s)));
    EXPECT_EQ(w.router().location(), u"/profil/einstellungen"_s) << "back on the tab that was shown";
    EXPECT_EQ(depth(w.find(u"branch4"_s)), 2);
}

// The export's answer names the file; it reaches the learner in the running
// app's snack bar even when the data page was left before the export ended.
TEST_F(ShellTest, TheExportsSnackBarOutlivesItsPage) {
    // The width of 1000 puts the shell in the rail layout.
    ASSERT_TRUE(w.resize(1000));
    TempDir out;
    const QString folder = out.file(u"Dokumente"_s);
    w.router().go(u"/profil/daten"_s);
    ASSERT_TRUE(settled(w));
    QQuickItem *page = topPage(w.find(u"branch4"_s));
    // A QPointer goes null when the view model is destroyed, which is how the test sees the page
    // itself being torn down.
    QPointer<DataViewModel> vm = page->findChild<DataViewModel *>();
    ASSERT_TRUE(vm);
    // The export is sent to a temporary folder so the test can count the written file and match
    // the folder path in the message.
    vm->setExportDirectory([folder] { return folder; });
    QQuickItem *button = findItem(page, u"exportButton"_s);
    ASSERT_TRUE(button);
    w.click(button);
    // Popping right after the click takes the data page down while the export may still be
    // running, so the snack bar has to come from something outside the page.
    w.router().pop();
    ASSERT_TRUE(settled(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.isNull(); }, test::kEventWait)) << "the page is gone";
    EXPECT_EQ(w.router().location(), u"/profil"_s);

    QQuickItem *snackBars = w.find(u"appSnackBars"_s);
    ASSERT_TRUE(snackBars);
    // The folder is compared in native separators, the form the message shows.
    const auto exportLine = [&] {
        for (const QString &text : visibleTexts(snackBars))
            if (text.startsWith(u"Export gespeichert unter "_s + QDir::toNativeSeparators(folder)))
                return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(exportLine, test::kEventWait)) << visibleTexts(snackBars).join(u" | "_s).toStdString();
    // Exactly one file proves the export ran once and finished after its page was gone.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(ShellTest, TheSettingsPageWritesThroughTheController) {
    ASSERT_TRUE(w.resize(1000));
    w.router().go(u"/profil/einstellungen"_s);
    ASSERT_TRUE(settled(w));
    QQuickItem *page = topPage(w.find(u"branch4"_s));
    // A placeholder page would also render, so this flag separates the real settings page from a
    // fallback.
    ASSERT_FALSE(page->property("placeholder").toBool()) << "the settings module provides the page";
    const QStringList texts = visibleTexts(page);
    for (const QString &text : {u"Einstellungen"_s, u"LERNEN"_s, u"Prüfung"_s, u"Tagesziel"_s, u"ERINNERUNGEN"_s,
                                u"Tägliche Lernerinnerung"_s, u"TON UND HAPTIK"_s, u"Soundeffekte"_s,
                                u"DARSTELLUNG"_s, u"Bewegung reduzieren"_s, u"Dunkel"_s})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();

    QQuickItem *sfxSlider = findItem(page, u"sfxVolumeSlider"_s);
    ASSERT_NE(sfxSlider, nullptr);
    EXPECT_TRUE(sfxSlider->isVisible());
    // The change goes through the session's settings object, not the UI. The slider hiding without
    // any wait shows the page is bound to the controller directly.
    w.root->session()->settings()->setSfxEnabled(false);
    EXPECT_FALSE(sfxSlider->isVisible()) << "switching effects off hides their volume at once";

    QQuickItem *segments = findItem(page, u"themeSegments"_s);
    ASSERT_NE(segments, nullptr);
    // Invoking the segment control's "activated" signal with index 2 stands in for a click. The
    // assertions show that index 2 selects the dark mode and that the theme switches at once.
    QMetaObject::invokeMethod(segments, "activated", Q_ARG(int, 2));
    EXPECT_EQ(w.root->session()->settings()->themeModeName(), u"dark"_s);
    EXPECT_TRUE(w.root->theme()->isDark());
}

TEST_F(ShellTest, TheSettingsSubjectRowOpensThePickerAndShowsTheChoice) {
    ASSERT_TRUE(w.resize(1000));
    w.router().go(u"/profil/einstellungen"_s);
    ASSERT_TRUE(settled(w));
    QQuickItem *page = topPage(w.find(u"branch4"_s));
    QQuickItem *row = findItem(page, u"subjectRow"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(visibleTexts(row).contains(u"Noch nicht gewählt"_s));

    w.click(findItem(page, u"subjectRowChange"_s));
    // The picker builds asynchronously, so its title is polled before any tile is looked up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return AppWindow::shown(w.find(u"pickerTitle"_s)); }, test::kEventWait));
    QQuickItem *tile = w.find(u"pickerTile_CriminalLaw"_s);
    ASSERT_NE(tile, nullptr);
    // The sheet slides in; click once the tile has come into the window.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return tile->mapToScene(QPointF(0, tile->height())).y() <= w.window()->height();
    }, test::kEventWait));
    w.click(tile);
    // The session updates after the click is handled, so this is polled. The row text and the
    // picker's closing follow later and are polled too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.root->session()->examAreaId() == u"CriminalLaw"_s; }, test::kEventWait));
    EXPECT_EQ(w.root->session()->settings()->activeExamId(), u"CriminalLaw"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visibleTexts(row).contains(u"Strafrecht"_s); }, test::kEventWait))
        << "the row shows the new subject";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !AppWindow::shown(w.find(u"pickerTitle"_s)); }, test::kEventWait));
}

TEST_F(ShellTest, EveryBackActionOfTheWindowAsksBeforeARunningRoundIsLeft) {
    ASSERT_TRUE(w.resize(1000));
    // The launcher starts a training round with two fixed questions. `QCoro::waitFor` blocks until
    // `startAsync` yields a round id, or nothing on failure.
    RoundLauncher launcher;
    launcher.setSessionObject(w.root->session());
    const QuizConfig config({.mode = QuizMode::training, .questionCount = 2, .questionIds = QStringList{u"ZPR-001"_s, u"ZPR-003"_s}});
    const auto id = QCoro::waitFor(launcher.startAsync(config.encode()));
    ASSERT_TRUE(id);
    const QString round = u"/runde/"_s + *id;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.router().location() == round; }, test::kEventWait));
    ASSERT_TRUE(settled(w));
    QObject *dialog = nullptr;
    // The exit dialog lives under the round page, which may finish building after the location
    // changes, so it is looked up in a poll.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return (dialog = topPage(w.find(u"rootStack"_s))->findChild<QObject *>(u"exitDialog"_s)) != nullptr;
    }, test::kEventWait));

    const std::function<void()> backs[] = {
        [&] { QTest::keyClick(w.window(), Qt::Key_Escape); },
        [&] { QTest::mouseClick(w.window(), Qt::BackButton, {}, QPoint(500, 400)); },
    };
    // Escape and the mouse back button must each open the dialog and leave the router on the
    // round. Escape then closes only the dialog, so the loop can repeat with the next back action.
    for (const auto &back : backs) {
        back();
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, test::kEventWait));
        EXPECT_EQ(w.router().location(), round) << "the round stays until the question is answered";
        QTest::keyClick(w.window(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, test::kEventWait))
            << "Escape closes the question, not the round";
        EXPECT_EQ(w.router().location(), round);
    }

    // Other pages are simply left.
    w.router().push(u"/shop"_s);
    ASSERT_TRUE(settled(w));
    QTest::mouseClick(w.window(), Qt::BackButton, {}, QPoint(500, 400));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.router().location() == round; }, test::kEventWait));
}

TEST_F(ShellTest, EveryBackActionClosesTheLargePreviewAndLeavesThePageUnderIt) {
    // The height of 900 lets the portrait sit inside the window; the ASSERT_LT checks its vertical
    // middle so the click lands on it.
    ASSERT_TRUE(w.resize(1000, 900));
    w.router().push(u"/shop"_s);
    ASSERT_TRUE(settled(w));
    QQuickItem *shop = topPage(w.find(u"rootStack"_s));
    QQuickItem *portrait = findShownItem(shop, u"showcasePortrait"_s);
    ASSERT_TRUE(portrait);
    ASSERT_LT(portrait->mapToScene(QPointF(0, portrait->height() / 2)).y(), w.window()->height());
    QObject *preview = shop->findChild<QObject *>(u"avatarPreviewPopup"_s);
    ASSERT_TRUE(preview);
    const QString wearing = w.root->session()->outfit()->avatarId();

    const struct {
        const char *name;
        std::function<void()> press;
    } backs[] = {
        {"mouse back button", [&] { QTest::mouseClick(w.window(), Qt::BackButton, {}, QPoint(500, 400)); }},
        {"Alt+Left", [&] { QTest::keyClick(w.window(), Qt::Key_Left, Qt::AltModifier); }},
        {"back key", [&] { QTest::keyClick(w.window(), Qt::Key_Back); }},
        {"Escape", [&] { QTest::keyClick(w.window(), Qt::Key_Escape); }},
    };
    // Each back action gets a fresh open of the preview. Every one must close only the popup and
    // keep the router on /shop.
    for (const auto &back : backs) {
        SCOPED_TRACE(back.name);
        w.click(portrait);
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview->property("opened").toBool(); }, test::kEventWait));
        back.press();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->property("visible").toBool(); }, test::kEventWait));
        EXPECT_EQ(w.router().location(), u"/shop"_s) << "only the preview closes";
    }
    // Opening and closing the preview four times without a choice must leave the equipped avatar
    // untouched.
    EXPECT_EQ(w.root->session()->outfit()->avatarId(), wearing) << "closed without a choice";
}

} // namespace

namespace {

/// Every full-screen route, with sample values for its parameters.
QStringList fullScreenLocations() {
    // Each ":name" segment becomes "probe-name", so a pattern such as "/x/:id" yields
    // "/x/probe-id". This gives a location that matches the route without needing real data.
    QStringList locations;
    for (const RouteDefinition &route : RouteTable::routes()) {
        if (!route.isFullScreen())
            continue;
        QStringList parts = route.pattern.split(u'/');
        for (QString &part : parts) {
            if (part.startsWith(u':'))
                part = u"probe-"_s + part.mid(1);
        }
        locations.append(parts.join(u'/'));
    }
    return locations;
}

TEST(ShellStart, EveryFullScreenRouteOpensCleanlyAsTheFirstPageAndBackLeadsHome) {
    for (const QString &location : fullScreenLocations()) {
        SCOPED_TRACE(location.toStdString());
        // The route is the window's boot location, so each route is checked as the very first page
        // rather than as one pushed on top of the start page.
        AppWindow w(location);
        ASSERT_TRUE(w.boot()) << w.warningText();
        ASSERT_TRUE(settled(w));
        QQuickItem *rootStack = w.find(u"rootStack"_s);
        EXPECT_EQ(w.router().location(), location);
        // The shell is always the root stack's base page. Above it the route's whole chain is
        // expected, so a deep route boots with its parent pages beneath it.
        ASSERT_EQ(depth(rootStack), 1 + RouteTable::chain(*RouteTable::match(location)).size())
            << "the shell below, then the route's pages";
        EXPECT_EQ(topPath(rootStack), location);
        EXPECT_FALSE(AppWindow::shown(w.find(u"shell"_s)));
        EXPECT_TRUE(unhandledControls(w.window()->contentItem()).isEmpty())
            << unhandledControls(w.window()->contentItem()).join(u'\n').toStdString();

        // Each Escape must change the location within the timeout. A route that ignores back
        // therefore fails the assertion instead of looping forever.
        while (w.router().location() != u"/start"_s) {
            const QString before = w.router().location();
            QTest::keyClick(w.window(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.router().location() != before; }, test::kEventWait))
                << "back leaves " << before.toStdString();
        }
        // Back from any full-screen route must end on the start tab with only the shell left on
        // the root stack.
        ASSERT_TRUE(settled(w));
        EXPECT_EQ(depth(rootStack), 1);
        EXPECT_TRUE(AppWindow::shown(w.find(u"shell"_s)));
        EXPECT_EQ(topPath(w.find(u"branch0"_s)), u"/start"_s);
        EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
    }
}

TEST(ShellStart, ASubjectPageOpenedByItsAddressGoesBackHome) {
    AppWindow w(u"/faecher/CivilProcedure"_s);
    ASSERT_TRUE(w.boot()) << w.warningText();
    ASSERT_TRUE(w.resize(1000, 900));
    ASSERT_TRUE(settled(w));
    QQuickItem *rootStack = w.find(u"rootStack"_s);
    // The subject page's own back button is used here, not Escape. This checks the on-screen path
    // home when there is no history to pop.
    QQuickItem *back = findShownItem(topPage(rootStack), u"subjectBack"_s);
    ASSERT_TRUE(back);
    w.click(back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.router().location() == u"/start"_s; }, test::kEventWait))
        << w.router().location().toStdString();
    ASSERT_TRUE(settled(w));
    EXPECT_TRUE(AppWindow::shown(w.find(u"shell"_s)));
    // The subject page was the first page, so after leaving it there must be no history left to
    // pop.
    EXPECT_FALSE(w.router().canPop());
    EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText();
}

} // namespace
