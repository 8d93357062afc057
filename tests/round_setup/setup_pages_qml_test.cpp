/*
 * Loads the real QML setup, training and result pages, each in its own engine over the booted
 * session. It checks that every page comes up without QML warnings and shows its key texts in four
 * windows: wide and narrow, light and dark. The Lumora QML modules are imported as static plugins
 * so the engine can resolve them. Screenshots are written only when LUMORA_ROUND_SETUP_SCREENSHOTS
 * names a directory; otherwise save returns at once.
 */
#include "setup_fixture.h"
#include "support/avatar_page_assets.h"
#include "support/qml_page_harness.h"
#include "support/temp_dir.h"

#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

// Each Lumora module that the pages import needs its static plugin imported here, or the engine
// cannot resolve that module.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundSetupPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One page in a window of its own engine over the booted session.
struct Page : QmlPage {
    // Avatar assets are loaded before the QML, and the page gets the session and the route entry
    // as initial properties. The database is settled only after a successful load, so the page
    // models have delivered their first data before any text is read. When loading fails, root
    // stays unset and the tests assert on that.
    Page(const QString &file, AppSession &session, const QVariantMap &entry, QSize size, bool dark = false)
        : QmlPage(size, dark) {
        loadAvatarPageAssets();
        if (load(QUrl(u"qrc:/Lumora/RoundSetup/"_s + file + u".qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}, {u"entry"_s, entry}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }

    // Does nothing unless the screenshot directory variable is set. The 400 ms wait gives the
    // window time to paint before it is grabbed.
    void save(const QString &name) {
        const QString dir = qEnvironmentVariable("LUMORA_ROUND_SETUP_SCREENSHOTS");
        if (dir.isEmpty())
            return;
        QTest::qWait(400);
        EXPECT_TRUE(grab(dir + u'/' + name + u".png"_s)) << name.toStdString();
    }
};

// Builds the route entry the pages read: the route parameters plus an optional list of question
// ids.
QVariantMap entryFor(const QVariantMap &params, const QStringList &questionIds = {}) {
    return {{u"params"_s, params}, {u"questionIds"_s, questionIds}};
}

struct Shot {
    QString suffix;
    QSize size;
    bool dark;
};

// The four window variants every page test runs through. The list is static, so it is built once.
const QList<Shot> &shots() {
    static const QList<Shot> list{
        {u"wide-light"_s, {1280, 900}, false},
        {u"narrow-light"_s, {420, 860}, false},
        {u"wide-dark"_s, {1280, 900}, true},
        {u"narrow-dark"_s, {420, 860}, true},
    };
    return list;
}

struct PagesTest : ::testing::Test {
    SetupFixture fx;
};

} // namespace

// Every setup mode except training renders through QuizSetupScreen; training has its own screen,
// tested below. In the fresh fixture the review page must show that no questions are available.
TEST_F(PagesTest, SetupPagesOfEveryModeLoadWithoutWarnings) {
    fx.chooseSubject(u"CivilProcedure"_s);
    for (const QString &mode : {u"exam"_s, u"duel"_s, u"review"_s, u"daily"_s, u"mistakes"_s}) {
        for (const Shot &shot : shots()) {
            SCOPED_TRACE(mode.toStdString() + " " + shot.suffix.toStdString());
            Page page(u"QuizSetupScreen"_s, *fx.session, entryFor({{u"mode"_s, mode}}), shot.size, shot.dark);
            ASSERT_TRUE(page.root) << page.warningText();
            EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
            page.save(u"setup-"_s + mode + u'-' + shot.suffix);
            if (mode == u"review"_s) {
                EXPECT_TRUE(page.texts().contains(u"Keine Fragen verfügbar"_s));
            }
        }
    }
}

TEST_F(PagesTest, TrainingSetupAndTopicPickerLoadWithoutWarnings) {
    fx.chooseSubject(u"CivilProcedure"_s);
    for (const Shot &shot : shots()) {
        SCOPED_TRACE(shot.suffix.toStdString());
        Page page(u"TrainingSetupScreen"_s, *fx.session, entryFor({{u"mode"_s, u"training"_s}}), shot.size,
                  shot.dark);
        ASSERT_TRUE(page.root) << page.warningText();
        EXPECT_TRUE(page.texts().contains(u"Freies Training"_s));
        page.save(u"training-"_s + shot.suffix);

        // The topic popup is found by its objectName and opened through its QML method. The test
        // then waits for the picker's title. The popup is closed before the warning check, so
        // closing it must not warn either.
        QObject *popup = page.root->findChild<QObject *>(u"topicPopup"_s);
        ASSERT_TRUE(popup);
        QMetaObject::invokeMethod(popup, "openPicker");
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"Themen wählen"_s); }, kEventWait));
        EXPECT_TRUE(page.texts().contains(u"Alle Themen"_s));
        page.save(u"topics-"_s + shot.suffix);
        QMetaObject::invokeMethod(popup, "close");
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

// Answers right, wrong and right give 2 of 3 (67 %) and one question to repeat. As the first
// finished round, it also shows the achievement notice and its certificate button.
TEST_F(PagesTest, ResultPageOfAFinishedRoundLoadsWithoutWarnings) {
    const QStringList ids = fx.singleChoiceIds(u"CivilProcedure"_s, 3);
    const QString id = fx.start(QuizConfig({.mode = QuizMode::training, .questionCount = 3, .questionIds = ids}));
    QuizController *c = fx.controller(id);
    fx.answer(c, true);
    fx.answer(c, false);
    fx.answer(c, true);
    ASSERT_TRUE(QCoro::waitFor(c->finishAsync()).has_value());
    for (const Shot &shot : shots()) {
        SCOPED_TRACE(shot.suffix.toStdString());
        Page page(u"ResultScreen"_s, *fx.session, entryFor({{u"id"_s, id}}), shot.size, shot.dark);
        ASSERT_TRUE(page.root) << page.warningText();
        const QStringList texts = page.texts();
        EXPECT_TRUE(texts.contains(u"Gut gemacht!"_s));
        EXPECT_TRUE(texts.contains(u"2 von 3 richtig (67 %)"_s));
        EXPECT_TRUE(texts.contains(u"1 Frage wiederholen"_s));
        EXPECT_TRUE(texts.contains(u"NEUE URKUNDE"_s)) << "the first finished round unlocks an achievement";
        EXPECT_TRUE(texts.contains(u"Urkunde ansehen"_s)) << "the notice leads to its certificate";

        // An opened review tile shows the round's own solution view and the legal panel with its link.
        QQuickItem *tile = findItem(page.root, u"reviewTile"_s);
        ASSERT_TRUE(tile);
        // Setting expanded directly opens the tile without a click, so its solution view and legal
        // link become shown items that the finders can reach.
        tile->setProperty("expanded", true);
        QQuickItem *solution = findShownItem(tile, u"reviewSolution"_s);
        ASSERT_TRUE(solution);
        EXPECT_TRUE(visibleTexts(solution).contains(u"Lösung"_s));
        QQuickItem *link = findShownItem(tile, u"legalSourceLink"_s);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->property("text").toString(), u"Im RIS öffnen"_s);
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
        page.save(u"result-"_s + shot.suffix);
    }
}

