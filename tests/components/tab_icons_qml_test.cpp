/*
 * Checks the tab icons in two ways. First, for each tab destination, the outlined name is the
 * filled name plus a suffix, an SVG exists for it, and the icon font has a glyph for the filled
 * name. Then, in the booted app window at widths of 600 (bottom tabs) and 1100 (rail), it selects
 * tabs and checks that only the selected tab shows the filled font glyph while every other tab
 * draws its outlined picture. The statically linked QML plugins are imported so that the window's
 * QML modules can be found.
 */
#include "../app/app_window.h"
#include "app/router/tab_destination.h"
#include "core/design/controls/icon_font.h"
#include "support/event_wait.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

// Imports the statically linked QML plugins, so the app window's imports resolve without plugin
// files on disk.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Outlined names are the filled base name plus this suffix; chopped() removes exactly its length.
const QString kOutlinedSuffix = u"_outlined"_s;

TEST(TabIcons, EveryTabHasAnOutlinedPictureAndAFilledGlyph) {
    // Registration must succeed before iconFontFamily() names a family the QFont can actually use.
    ASSERT_TRUE(registerIconFont());
    QFont font(iconFontFamily());
    font.setPixelSize(24);
    for (const TabDestination &tab : tabDestinations()) {
        SCOPED_TRACE(tab.label.toStdString());
        ASSERT_TRUE(tab.outlinedIcon.endsWith(kOutlinedSuffix));
        const QString base = tab.outlinedIcon.chopped(kOutlinedSuffix.size());
        EXPECT_EQ(base, tab.filledIcon) << "both styles show the same picture";
        EXPECT_TRUE(QFile::exists(u":/assets/icons/outlined/"_s + base + u".svg"_s));
        // A name the font lacks is drawn as letters, far wider than one icon.
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(tab.filledIcon), 30.0);
    }
}

class TabIconTest : public ::testing::Test {
protected:
    // Each test boots its own window. Warnings collected at any point during the test make
    // TearDown fail it.
    void SetUp() override { ASSERT_TRUE(w.boot()) << w.warningText(); }
    void TearDown() override { EXPECT_TRUE(w.warnings.isEmpty()) << w.warningText(); }
    AppWindow w;
};

TEST_F(TabIconTest, TheSelectedTabShowsTheFilledIconAndTheOthersTheOutlinedOne) {
    const struct {
        int width;
        QString tab;
    } layouts[] = {{600, u"bottomTab"_s}, {1100, u"railDestination"_s}};
    for (const auto &layout : layouts) {
        // Selecting tab 0 and then tab 3 moves the selection both away from the start and back.
        for (const int selected : {0, 3}) {
            SCOPED_TRACE(testing::Message() << layout.width << ", tab " << selected << " selected");
            ASSERT_TRUE(w.resize(layout.width));
            w.click(w.find(layout.tab + QString::number(selected)));
            // The click takes effect through events, so the test waits until the "branches" item's
            // currentIndex follows before it inspects the icons.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return w.find(u"branches"_s)->property("currentIndex").toInt() == selected; }, test::kEventWait));
            for (int i = 0; i < kTabCount; ++i) {
                SCOPED_TRACE(i);
                QQuickItem *tab = w.find(layout.tab + QString::number(i));
                ASSERT_NE(tab, nullptr);
                QQuickItem *icon = findItem(tab, u"tabIcon"_s);
                ASSERT_NE(icon, nullptr);
                const TabDestination &destination = tabDestinations().at(i);
                const bool current = i == selected;
                EXPECT_EQ(icon->property("name").toString(),
                          current ? destination.filledIcon : destination.outlinedIcon);
                EXPECT_EQ(icon->property("outlined").toBool(), !current);
                QQuickItem *picture = findItem(icon, u"outlinedIcon"_s);
                // The outlined picture child must exist and be valid exactly when the tab is not
                // selected.
                EXPECT_EQ(picture != nullptr && picture->property("valid").toBool(), !current)
                    << "an outlined icon is drawn from its picture, a filled one from the font";
            }
        }
    }
}

} // namespace
