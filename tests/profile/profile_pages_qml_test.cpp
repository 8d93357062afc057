/*
 * Drives the profile and statistics QML pages through a real engine over a session fixture. The
 * tests read visible texts, item visibility and geometry by object name, and click controls by
 * invoking their clicked signal. Each test builds a SessionFixture and, where needed, seeds
 * progress and sets the active exam before constructing a Page. The Page loads the QML file with
 * the session as an initial property, points the equipped outfit at the session's outfit, and
 * waits for the database to settle before any assertion runs. Routing tests move the router to a
 * known route before every click, so each click starts from the same place.
 */
#include "support/avatar_page_assets.h"
#include "features/avatar/ui/equipped_outfit.h"

#include "profile_seed.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include <QDir>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

// Q_IMPORT_QML_PLUGIN pulls in statically linked QML modules, so the engine can resolve the
// imports of the pages loaded below.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShopPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ProfilePlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One page of the profile module in a window of its own engine over a
/// running session.
struct Page : QmlPage {
    // The session goes in as an initial property of the root, so it is set before the page's
    // bindings first evaluate. The outfit and the settle wait only run when load succeeds. When it
    // fails, each test's check of root reports the collected warnings instead.
    Page(const QString &file, AppSession &session, QSize size, bool dark = false) : QmlPage(size, dark) {
        // Called before load, so the assets are in place by the time the page's items are created.
        loadAvatarPageAssets();
        if (load(QUrl(u"qrc:/Lumora/Profile/"_s + file + u".qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}})) {
            // EquippedOutfit::of can yield null, and then the outfit step is skipped.
            if (EquippedOutfit *equipped = EquippedOutfit::of(engine.get()))
                equipped->setSource(session.outfit());
            // Waits for the database work the page started, so the first assertions see loaded
            // figures rather than an empty state.
            EXPECT_TRUE(settle(session.database()));
        }
    }

    // An item counts as shown only if it exists and is visible, so a missing name gives false
    // rather than a crash.
    bool shows(const QString &name) const {
        QQuickItem *i = find(name);
        return i && i->isVisible();
    }

    // Emits clicked directly instead of simulating a pointer, so hit-testing and overlapping items
    // play no part. A null item records a fatal gtest failure and returns from click; the calling
    // test carries on.
    void click(QQuickItem *item) {
        ASSERT_TRUE(item);
        QMetaObject::invokeMethod(item, "clicked");
    }
};

// An empty value means screenshots are off, and the Screenshots test then skips itself.
QString screenshotDir() { return qEnvironmentVariable("LUMORA_PROFILE_SCREENSHOTS"); }

// The seeded 140 XP is 40 past level 2's start of 100, and level 3 needs 150 more. One box-5
// question is secure, while the box-1 and the wrongly answered ones are still in the Lernkartei.
TEST(ProfilePages, TheProfileShowsStandingReadinessAndRows) {
    SessionFixture fx;
    seedProfile(fx, fx.firstArea());
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    Page page(u"ProfileScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"LEVEL 2 · ERSTSEMESTER"_s));
    EXPECT_TRUE(texts.contains(u"40 / 150 XP bis Level 3 · Lernserie 0 Tage"_s));
    EXPECT_TRUE(texts.contains(u"gewählt"_s));
    EXPECT_TRUE(texts.contains(u"1 gefestigt"_s));
    EXPECT_TRUE(texts.contains(u"2 in der Lernkartei"_s));
    EXPECT_TRUE(texts.contains(u"Verlauf und Themen"_s));
    EXPECT_TRUE(page.shows(u"activeExam"_s));
    EXPECT_TRUE(page.shows(u"profileAvatar"_s));
    // Every subject except the active one is listed as another exam, hence the catalog's area
    // count minus one.
    EXPECT_EQ(findAllItems(page.root, u"otherExam"_s).size(), fx.boot->data().catalog->areas().size() - 1);
    EXPECT_EQ(unhandledControls(page.root), QStringList());
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

// Each of the 13 routes has a row whose object name is built from the route. Clicking it must
// leave the router at that route.
TEST(ProfilePages, EveryRowOpensItsRoute) {
    SessionFixture fx;
    Page page(u"ProfileScreen"_s, *fx.session, {1280, 800});
    ASSERT_TRUE(page.root) << page.warningText();
    Router &router = *fx.session->router();
    const QStringList targets{u"/lernplan"_s,           u"/lernkalender"_s,      u"/instanzenzug"_s,
                              u"/profil/statistik"_s,   u"/profil/erfolge"_s,    u"/profil/coins"_s,
                              u"/profil/einstellungen"_s, u"/profil/konto"_s,    u"/profil/meldungen"_s,
                              u"/profil/daten"_s,       u"/profil/hilfe"_s,      u"/profil/rechtliches"_s,
                              u"/profil/lizenzen"_s};
    for (const QString &target : targets) {
        // Resets the location before each click, so every row is tried from the profile route and
        // not from the page the previous row opened.
        router.go(u"/profil"_s);
        QQuickItem *row = page.find(u"profileRow_"_s + target);
        ASSERT_TRUE(row) << target.toStdString();
        page.click(row);
        EXPECT_EQ(router.location(), target);
    }
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(ProfilePages, EveryRowEndsInAChevronAtTheSameX) {
    SessionFixture fx;
    for (const int width : {420, 1280}) {
        SCOPED_TRACE(width);
        Page page(u"ProfileScreen"_s, *fx.session, {width, 860});
        ASSERT_TRUE(page.root) << page.warningText();
        const QList<QQuickItem *> chevrons = findAllItems(page.root, u"profileRowChevron"_s);
        // Rows with a value ("Lernplan") and without one ("Hilfe") alike.
        ASSERT_EQ(chevrons.size(), 13);
        // The right edge is the chevron's width mapped from its own origin into root coordinates.
        // Every chevron must share the first one's edge exactly.
        const qreal right = chevrons.first()->mapToItem(page.root, QPointF(chevrons.first()->width(), 0)).x();
        for (QQuickItem *chevron : chevrons) {
            EXPECT_TRUE(chevron->isVisible());
            EXPECT_DOUBLE_EQ(chevron->mapToItem(page.root, QPointF(chevron->width(), 0)).x(), right);
        }
        // And the end of the row's line is where the chevron ends.
        QQuickItem *list = page.find(u"profileRow_/profil/hilfe"_s);
        ASSERT_TRUE(list);
        EXPECT_NEAR(list->mapToItem(page.root, QPointF(list->width(), 0)).x(), right, 0.5);
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

TEST(ProfilePages, TheAvatarStandsInTheSharedPortraitFrame) {
    SessionFixture fx;
    Page page(u"ProfileScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    QQuickItem *frame = page.find(u"profilePortrait"_s);
    QQuickItem *avatar = page.find(u"profileAvatar"_s);
    ASSERT_TRUE(frame && avatar);
    // The frame is 72 wide and 1.35 times as tall, which gives 97.2.
    EXPECT_DOUBLE_EQ(frame->width(), 72);
    EXPECT_DOUBLE_EQ(frame->height(), 72 * 1.35);
    // The shop's frame: it holds its picture in its arch and draws neither
    // stripes nor a highlight here.
    ASSERT_TRUE(avatar->parentItem());
    // The avatar sits in portraitHolder, which is itself a direct child of the frame.
    EXPECT_EQ(avatar->parentItem()->objectName(), u"portraitHolder"_s);
    EXPECT_EQ(avatar->parentItem()->parentItem(), frame);
    EXPECT_FALSE(frame->property("flagStripes").toBool());
    EXPECT_FALSE(frame->property("highlighted").toBool());
    EXPECT_FALSE(frame->property("selected").toBool());
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(ProfilePages, WaehlenMakesASubjectTheChosenOne) {
    SessionFixture fx;
    Page page(u"ProfileScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    // A fresh fixture has no active exam, so no active card shows at first.
    EXPECT_FALSE(page.shows(u"activeExam"_s));
    // Choosing the second area stores it as the active exam. The active card then appears and that
    // area's choose button is gone.
    page.click(page.find(u"choose_"_s + fx.area(1)));
    // The stored setting and the page both change asynchronously, so each is polled for up to
    // kEventWait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.storedActiveExam() == fx.area(1); }, kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"activeExam"_s); }, kEventWait));
    EXPECT_FALSE(page.find(u"choose_"_s + fx.area(1)));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(ProfilePages, TheStatisticsShowOverviewChartAndSections) {
    SessionFixture fx;
    seedProfile(fx, fx.firstArea());
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    Page page(u"StatsScreen"_s, *fx.session, {420, 860});
    ASSERT_TRUE(page.root) << page.warningText();
    // Three seeded first attempts with two correct give 2 / 3 ≈ 66.7, shown as 67 %.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.texts().contains(u"67 % (aus 3 Erstversuchen)"_s); }, kEventWait));
    // The chart has one column per day over 14 days.
    EXPECT_EQ(findAllItems(page.root, u"dayColumn"_s).size(), 14);
    const QList<QQuickItem *> cards = findAllItems(page.root, u"sectionCard"_s);
    ASSERT_FALSE(cards.isEmpty());
    QQuickItem *topics = findItem(cards.first(), u"sectionTopics"_s);
    ASSERT_TRUE(topics);
    // Section topics start collapsed. Clicking the first card's toggle shows them at once, without
    // any wait.
    EXPECT_FALSE(topics->isVisible());
    page.click(findItem(cards.first(), u"sectionToggle"_s));
    EXPECT_TRUE(topics->isVisible());
    EXPECT_EQ(unhandledControls(page.root), QStringList());

    Router &router = *fx.session->router();
    // Starts from the statistics route, so the back button's effect, a return to the profile
    // route, can be checked.
    router.go(u"/profil/statistik"_s);
    page.click(page.find(u"backButton"_s));
    EXPECT_EQ(router.location(), u"/profil"_s);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

/// With LUMORA_PROFILE_SCREENSHOTS set: both pages over the seeded learner,
/// wide and narrow, light and dark.
TEST(ProfilePages, Screenshots) {
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "LUMORA_PROFILE_SCREENSHOTS not set";
    // mkpath creates any missing parent folders and also succeeds when the folder already exists.
    QDir().mkpath(screenshotDir());
    SessionFixture fx;
    seedProfile(fx, fx.firstArea());
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    // Two pages, two sizes and two themes give eight screenshots.
    for (const auto &[file, scroller] : {std::pair{u"ProfileScreen"_s, u"profileScroller"_s},
                                         std::pair{u"StatsScreen"_s, u"statsScroller"_s}})
        for (const QSize size : {QSize(1280, 800), QSize(420, 860)})
            for (const bool dark : {false, true}) {
                Page page(file, *fx.session, size, dark);
                ASSERT_TRUE(page.root) << page.warningText();
                EXPECT_TRUE(test::waitForSettledFrame(page.window.get()));
                // mid(0, 1) takes at most the first toggle. The first section is expanded when
                // there is one, and nothing happens when there is none.
                for (QQuickItem *toggle : findAllItems(page.root, u"sectionToggle"_s).mid(0, 1))
                    page.click(toggle);
                // chopped(6) drops the trailing six characters "Screen". For example,
                // ProfileScreen at 1280 wide in dark becomes profile-wide-dark.png. Widths above
                // 600 count as wide.
                const QString name = file.chopped(6).toLower() + (size.width() > 600 ? u"-wide"_s : u"-narrow"_s) +
                                     (dark ? u"-dark"_s : u"-light"_s) + u".png"_s;
                const QString path = screenshotDir() + u'/' + name;
                // Receives the page's scroller object name along with the target path.
                EXPECT_TRUE(page.grabWholePage(path, scroller)) << path.toStdString();
                EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
            }
}

} // namespace
