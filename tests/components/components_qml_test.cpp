/*
 * Loads the QML design components in a real engine and checks four things: each file compiles,
 * every component instantiates without warnings, components show and announce the right texts, and
 * they react to the text scale. It also renders the stamp to check its colour and contrast in both
 * themes. Every test builds its own Engine, which installs a fresh Theme for QML before creating
 * the QQmlEngine and removes it again on destruction. Compile errors and engine warnings go into
 * one list that most tests require to stay empty. With LUMORA_GALLERY_DIR set, two tests also save
 * screenshots.
 */
#include "core/design/controls/icon_font.h"
#include "core/design/theme/qml/theme_qml.h"
#include "core/design/theme/theme.h"
#include "support/qml_page_harness.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The design modules are linked as static plugins, so they must be imported for their QML module
// names to resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One engine with its own theme, collecting every QML warning.
struct Engine {
    // The destructor body clears the installed theme before the members are destroyed, and members
    // are destroyed in reverse order, so the theme outlives the engine that uses it.
    Theme theme;
    std::unique_ptr<QQmlEngine> engine;
    QList<QQmlError> warnings;

    Engine() {
        // The software renderer grabs offscreen windows without a GPU.
        static const bool software = [] {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
            return true;
        }();
        Q_UNUSED(software);
        // The icon font and the theme are in place before the engine exists, so the first
        // component created already sees them.
        registerIconFont();
        qml::installTheme(&theme);
        engine = std::make_unique<QQmlEngine>();
        // The harness is given this Engine's warning list, which the tests then read.
        prepareQmlEngine(*engine, warnings);
    }
    ~Engine() { qml::installTheme(nullptr); }

    // The string is compiled with a qrc URL as its base, so relative references resolve under
    // qrc:/test/. Compile errors join the warnings, and on failure the returned pointer is null.
    // The caller owns the object.
    std::unique_ptr<QObject> create(const QString &qml) {
        QQmlComponent component(engine.get());
        component.setData(qml.toUtf8(), QUrl(u"qrc:/test/Case.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        for (const QQmlError &e : component.errors())
            warnings << e;
        return object;
    }

    std::string warningText() const { return test::warningText(warnings); }
};

// Puts the given QML inside a 400 × 300 Item with the imports every case needs.
QString wrap(const QString &body) {
    return u"import QtQuick\nimport Lumora.Theme\nimport Lumora.Design\nItem { width: 400; height: 300\n"_s + body +
           u"\n}"_s;
}

// Searches all descendants by objectName and gives null when none matches.
QQuickItem *child(QObject *root, const char *name) { return root->findChild<QQuickItem *>(QString::fromLatin1(name)); }

// Reads the Accessible attached object among the item's children. An item without one counts as
// not ignored, and accessibleRole gives −1 for it.
bool accessibleIgnored(QQuickItem *item) {
    for (QObject *c : item->children())
        if (c->inherits("QQuickAccessibleAttached"))
            return c->property("ignored").toBool();
    return false;
}

int accessibleRole(QQuickItem *item) {
    for (QObject *c : item->children())
        if (c->inherits("QQuickAccessibleAttached"))
            return c->property("role").toInt();
    return -1;
}

// One instance of each component, with tappable and plain variants where the component has both
// paths, such as AppCard and CoinBalance.
const char *const everyComponent = R"(
    Column {
        AppCard { Text { text: "Karte" } }
        AppCard { tapAction: function() {}; accessibleName: "Offen"; leftPadding: 14; rightPadding: 8; Text { text: "Tippbar" } }
        Pill { text: "Neu"; icon: "star" }
        Pill { text: "Ohne Icon" }
        CoinPill { amount: 12; note: "für die Tagesrunde" }
        CoinIcon { size: 24 }
        CoinBalance { figures: DesignLabels.coinBalanceFigures(1234, 5); tapAction: function() {} }
        CoinBalance { figures: DesignLabels.coinBalanceFigures(40, 5); compact: true }
        RuleLabel { width: 300; text: "Nächste Schritte" }
        SectionHeader { width: 300; title: "Fortschritt"; subtitle: "Diese Woche" }
        OutcomeBadge { outcome: 0 }
        OutcomeBadge { outcome: 4; label: "Offen" }
        EmptyState { icon: "inbox"; title: "Nichts da"; message: "Noch keine Fragen."; action: Component { Text { text: "Los" } } }
        InfoBanner { width: 300; text: "Hinweis"; icon: "info" }
        StampMark { size: 52; label: "ERLEDIGT"; faded: true }
        RubberStamp { text: "Geprüft"; stampColor: Theme.colors.primary; angle: -0.16; fontSize: 14 }
        FolderIllustration { width: 60; stamped: 1; total: 3 }
        DashedFrame { Text { text: "Gestrichelt" } }
        LabelValueRow { width: 300; label: "Richtig"; value: "7 / 10" }
        Masthead { width: 380; balance: CoinBalance { figures: DesignLabels.coinBalanceFigures(5, 0) } }
        LumoraLogo { size: 34 }
        ReadingWidth { width: 400; maxWidth: 200; Text { text: "Breite" } }
        ReadingWidthPadding { width: 400; Text { text: "Start" } }
        QuestionTypography { LabelValueRow { width: 200; label: "Serif"; value: "1" } }
    })";

} // namespace

// Each file on its own, so a broken one is named instead of showing up as
// "is not a type" in whichever case uses it first.
TEST(ComponentsQml, EachFileCompiles) {
    // Requiring at least 20 files keeps the loop from passing with nothing to check when the
    // resource path matches nothing.
    Engine e;
    const QStringList files = QDir(u":/Lumora/Design"_s).entryList({u"*.qml"_s});
    EXPECT_GE(files.size(), 20);
    for (const QString &name : files) {
        QQmlComponent component(e.engine.get(), QUrl(u"qrc:/Lumora/Design/"_s + name));
        for (const QQmlError &err : component.errors())
            ADD_FAILURE() << err.toString().toStdString();
    }
}

// Warnings raised during creation fail the test even when the root object is created.
TEST(ComponentsQml, EveryComponentLoadsWithoutWarnings) {
    Engine e;
    const QString body = QString::fromUtf8(everyComponent);
    auto root = e.create(wrap(body));
    ASSERT_TRUE(root) << e.warningText();
    EXPECT_TRUE(e.warnings.isEmpty()) << e.warningText();
}

// Without pending coins only "120" shows, and because the chip is tappable it acts as a button.
// Compact hides "+5" yet still names the 5 coins, and only the full chip shows the group.
TEST(ComponentsQml, CoinBalanceShowsAndSaysThePendingCoins) {
    Engine e;
    auto root = e.create(wrap(uR"(
        CoinBalance { objectName: "home"; figures: DesignLabels.coinBalanceFigures(120, 0); tapAction: function() {} }
        CoinBalance { objectName: "compact"; figures: DesignLabels.coinBalanceFigures(40, 5); compact: true }
        CoinBalance { objectName: "full"; figures: DesignLabels.coinBalanceFigures(40, 5) }
    )"_s));
    ASSERT_TRUE(root) << e.warningText();
    QQuickItem *home = child(root.get(), "home");
    QQuickItem *compact = child(root.get(), "compact");
    QQuickItem *full = child(root.get(), "full");
    EXPECT_EQ(visibleTexts(home), QStringList{u"120"_s});
    EXPECT_EQ(accessibleName(home), u"120 RovirezadoDorid verfügbar. Vereru öffnen"_s);
    EXPECT_EQ(accessibleRole(home), QAccessible::Button);
    EXPECT_EQ(visibleTexts(compact), QStringList{u"40"_s});
    EXPECT_EQ(accessibleName(compact), u"40 RovirezadoDorid verfügbar, 5 werden noch vom Server bestätigt"_s);
    EXPECT_NE(accessibleRole(compact), QAccessible::Button);
    EXPECT_TRUE(visibleTexts(full).contains(u"+5"_s));
    EXPECT_TRUE(e.warnings.isEmpty()) << e.warningText();
}

TEST(ComponentsQml, LabelValueRowStacksAboveTextScaleOnePointThree) {
    Engine e;
    auto root = e.create(wrap(uR"(LabelValueRow { objectName: "row"; width: 300; label: "Richtig"; value: "7 / 10" })"_s));
    ASSERT_TRUE(root) << e.warningText();
    QQuickItem *row = child(root.get(), "row");
    e.theme.setTextScale(1.3);
    EXPECT_FALSE(row->property("stacked").toBool());
    e.theme.setTextScale(1.31);
    EXPECT_TRUE(row->property("stacked").toBool());
    EXPECT_EQ(accessibleName(row), u"Richtig: 7 / 10"_s);
}

// RuleLabel shows capitals but speaks the caller's text as a heading. An OutcomeBadge with outcome
// 1 gets the partial container colour. A logo is silent unless given a name.
TEST(ComponentsQml, HeadersAnnounceWhatTheyShouldAndPicturesStaySilent) {
    Engine e;
    auto root = e.create(wrap(uR"(
        RuleLabel { objectName: "rule"; width: 300; text: "Nächste Schritte" }
        OutcomeBadge { objectName: "badge"; outcome: 1; label: "2 von 3" }
        LumoraLogo { objectName: "logo" }
        LumoraLogo { objectName: "namedLogo"; accessibleName: "Lumora" }
    )"_s));
    ASSERT_TRUE(root) << e.warningText();
    QQuickItem *rule = child(root.get(), "rule");
    EXPECT_EQ(accessibleName(rule), u"Nächste Schritte"_s);
    EXPECT_EQ(accessibleRole(rule), QAccessible::Heading);
    EXPECT_EQ(visibleTexts(rule), QStringList{u"NÄCHSTE SCHRITTE"_s});
    QQuickItem *badge = child(root.get(), "badge");
    EXPECT_EQ(visibleTexts(badge).last(), u"2 von 3"_s);
    EXPECT_EQ(badge->property("color").value<QColor>(), e.theme.feedback().partialContainer);
    EXPECT_TRUE(accessibleIgnored(child(root.get(), "logo")));
    EXPECT_FALSE(accessibleIgnored(child(root.get(), "namedLogo")));
}

// The same binding to Typography.text gives the sans face outside and the serif face inside, so
// QuestionTypography changes the family only within its own subtree.
TEST(ComponentsQml, QuestionTypographySetsItsSubtreeInTheSerifFace) {
    Engine e;
    auto root = e.create(wrap(uR"(
        Column {
            Text { objectName: "outside"; text: "a"; font.family: Typography.text.bodyMedium.family }
            QuestionTypography {
                Column { Text { objectName: "inside"; text: "b"; font.family: Typography.text.bodyMedium.family } }
            }
        }
    )"_s));
    ASSERT_TRUE(root) << e.warningText();
    EXPECT_EQ(child(root.get(), "outside")->property("font").value<QFont>().family(), u"Instrument Sans"_s);
    EXPECT_EQ(child(root.get(), "inside")->property("font").value<QFont>().family(), u"Times New Roman"_s);
    EXPECT_TRUE(e.warnings.isEmpty()) << e.warningText();
}

namespace {

/// The contrast ratio of two opaque colours, from their relative luminance.
double contrast(QColor a, QColor b) {
    // The standard sRGB linearisation and luminance weights; the resulting ratio runs from 1 for
    // equal colours to 21 for black on white.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    auto luminance = [&](QColor c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The stamp's ring on the page: the brand red on the light page, and in the
// dark theme a red that stands out from the dark page by at least the 3 : 1
// a picture needs.
TEST(ComponentsQml, StampStandsOutOnThePageInBothThemes) {
    // Each theme gets a fresh Engine. finishTransition makes the theme's colours final before
    // anything is drawn.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        Engine e;
        e.theme.setMode(dark ? Theme::Mode::Dark : Theme::Mode::Light);
        e.theme.finishTransition();
        auto window = e.create(uR"(
            import QtQuick
            import QtQuick.Window
            import Lumora.Theme
            import Lumora.Design
            Window {
                width: 100; height: 100; visible: true
                color: Theme.pageBackground
                StampMark { size: 76; label: "ERLEDIGT" }
            })"_s);
        auto *w = qobject_cast<QQuickWindow *>(window.get());
        ASSERT_TRUE(w) << e.warningText();
        // The window is grabbed only after a frame has settled, since an earlier grab can be
        // blank.
        ASSERT_TRUE(waitForSettledFrame(w));
        const QImage shot = w->grabWindow();
        const QColor page = e.theme.pageBackground();
        // The middle of the outer ring's stroke, right of the centre: 38 + 0.92 × 38.
        const QColor ring = shot.pixelColor(73, 38);
        const QColor ink = e.theme.colors().primary;
        // The ring is expected to be the ink at nine tenths over the page. The 0.03 tolerance
        // absorbs antialiasing on the stroke.
        auto blend = [&](float c, float p) { return 0.9f * c + 0.1f * p; };
        EXPECT_NEAR(ring.redF(), blend(ink.redF(), page.redF()), 0.03);
        EXPECT_NEAR(ring.greenF(), blend(ink.greenF(), page.greenF()), 0.03);
        EXPECT_NEAR(ring.blueF(), blend(ink.blueF(), page.blueF()), 0.03);
        EXPECT_GE(contrast(ring, page), 3.0) << ring.name().toStdString() << " on " << page.name().toStdString();
        if (!dark)
            EXPECT_EQ(ink.rgb(), 0xFFBA0C2Fu) << "the brand red";

        // For a look by eye: the stamps the pages use, three times enlarged.
        const QString dir = qEnvironmentVariable("LUMORA_GALLERY_DIR");
        if (!dir.isEmpty()) {
            auto big = e.create(uR"(
                import QtQuick
                import QtQuick.Window
                import Lumora.Theme
                import Lumora.Design
                Window {
                    width: 3 * 260; height: 3 * 84; visible: true
                    color: Theme.pageBackground
                    Row {
                        x: 3 * 4; y: 3 * 4
                        scale: 3
                        transformOrigin: Item.TopLeft
                        spacing: 8
                        StampMark { size: 48; label: "ABGESCHL." }
                        StampMark { size: 52; label: "ERLEDIGT" }
                        StampMark { size: 64; label: "ABGESCHL." }
                        StampMark { size: 76; label: "ABGESCHLOSSEN" }
                    }
                })"_s);
            auto *bw = qobject_cast<QQuickWindow *>(big.get());
            ASSERT_TRUE(bw) << e.warningText();
            ASSERT_TRUE(waitForSettledFrame(bw));
            EXPECT_TRUE(bw->grabWindow().save(dir + (dark ? u"/stamps-dark.png"_s : u"/stamps-light.png"_s)));
        }
        EXPECT_TRUE(e.warnings.isEmpty()) << e.warningText();
    }
}

// Writes the gallery of every component in light and dark to the directory
// in LUMORA_GALLERY_DIR, for a look by eye; skipped otherwise.
TEST(ComponentsQml, Gallery) {
    // Gallery.qml is read from the source tree named by LUMORA_SOURCE_DIR rather than from
    // resources.
    const QString dir = qEnvironmentVariable("LUMORA_GALLERY_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set LUMORA_GALLERY_DIR to write the gallery";
    // The app's own fonts are loaded so the gallery shows the real faces.
    loadAppFonts();
    for (const bool dark : {false, true}) {
        Engine e;
        e.theme.setMode(dark ? Theme::Mode::Dark : Theme::Mode::Light);
        e.theme.finishTransition();
        QFile qml(qEnvironmentVariable("LUMORA_SOURCE_DIR") + u"/tests/components/Gallery.qml"_s);
        ASSERT_TRUE(qml.open(QIODevice::ReadOnly));
        auto window = e.create(QString::fromUtf8(qml.readAll()));
        ASSERT_TRUE(window) << e.warningText();
        auto *w = qobject_cast<QQuickWindow *>(window.get());
        ASSERT_TRUE(w);
        w->show();
        // A fixed count of event-loop passes gives the window time to lay out and paint before the
        // grab.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        const QImage shot = w->grabWindow();
        ASSERT_TRUE(shot.save(dir + (dark ? u"/gallery-dark.png"_s : u"/gallery-light.png"_s)));
        EXPECT_TRUE(e.warnings.isEmpty()) << e.warningText();
    }
}
