/*
 * Tests the HomeScreen and PlayScreen QML pages of the home module, each loaded in its own engine
 * and window over a SessionFixture session. Page passes the session as the initial property, waits
 * for the database to settle, and then lets tests look up named items, emit clicked signals and
 * detect opened popups. The tests check which parts show with and without an active subject, that
 * choices reach the stored active exam and the router, that the hero avatar follows the equipped
 * outfit and stays clear of the hero's texts, and, when LUMORA_HOME_SCREENSHOTS is set, write
 * screenshots.
 */
#include "support/avatar_page_assets.h"
#include "features/avatar/ui/character_view.h"
#include "features/avatar/ui/equipped_outfit.h"
#include "features/shop/domain/cosmetics.h"

#include "../app/session_fixture.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include "data/db/tables/learning_state_tables.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include <string>
#include <tuple>

// Each static QML plugin the pages import must be named here, or the engine cannot resolve those
// modules.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One page of the home module in a window of its own engine over a running
/// session.
struct Page : QmlPage {
    // Avatar assets are loaded before the page so the avatar item can find them. settle runs only
    // when loading succeeded, and EXPECT_TRUE records a failed settle without stopping, so each
    // test still asserts page.root itself.
    Page(const QString &file, AppSession &session, QSize size, bool dark = false) : QmlPage(size, dark) {
        loadAvatarPageAssets();
        if (load(QUrl(u"qrc:/Lumora/Home/"_s + file + u".qml"_s),
                 {{u"session"_s, QVariant::fromValue<QObject *>(&session)}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }

    // False both when no item has that name and when the item is hidden.
    bool shows(const QString &name) const {
        QQuickItem *i = find(name);
        return i && i->isVisible();
    }

    /// Emits the item's clicked signal, as a tap on it would.
    void click(const QString &name) {
        // ASSERT_TRUE inside this void helper returns only from click, not from the calling test.
        // The signal is invoked directly, so no pointer event has to reach the item and its
        // position or overlap does not matter.
        QQuickItem *i = find(name);
        ASSERT_TRUE(i) << name.toStdString();
        QMetaObject::invokeMethod(i, "clicked");
    }

    /// Whether a sheet of the page has finished its opening transition.
    bool sheetOpened() const {
        // Scans every descendant of the root for a Popup whose opened property is true, so any
        // open sheet counts, not only one specific sheet.
        for (QObject *o : root->findChildren<QObject *>()) {
            if (o->inherits("QQuickPopup") && o->property("opened").toBool())
                return true;
        }
        return false;
    }
};

// An empty result means no screenshots; tests check emptiness before grabbing.
QString screenshotDir() { return qEnvironmentVariable("LUMORA_HOME_SCREENSHOTS"); }

// A fresh fixture has no active exam, so the page must offer the subject chooser.
TEST(HomePages, HomeWithoutASubjectShowsTheChooser) {
    SessionFixture fx;
    Page page(u"HomeScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    EXPECT_TRUE(page.shows(u"examChoice"_s));
    EXPECT_FALSE(page.shows(u"flagHero"_s));
    EXPECT_FALSE(page.shows(u"examSubjectLine"_s));
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Wofür lernst du?"_s));
    EXPECT_TRUE(texts.contains(u"LUMORA"_s));
}

TEST(HomePages, ChoosingInTheChooserStoresTheSubjectAndShowsTheDashboard) {
    SessionFixture fx;
    Page page(u"HomeScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    // The first chooser button picks the first area. Storing the choice is asynchronous, so both
    // the stored exam and the dashboard are waited for.
    page.click(u"chooseSubject"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.storedActiveExam() == fx.firstArea(); }, test::kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"flagHero"_s); }, test::kEventWait));
    EXPECT_FALSE(page.shows(u"examChoice"_s));
    EXPECT_TRUE(page.shows(u"examSubjectLine"_s));
    const QStringList texts = page.texts();
    // The date line must read this exact text, which is the same day the goal-met test below
    // writes its statistics under.
    EXPECT_TRUE(texts.contains(u"SAMSTAG, 14. MÄRZ"_s));
    EXPECT_TRUE(texts.contains(u"Tagesrunde starten"_s));
    // Accepts either capitalisation of the label.
    EXPECT_TRUE(texts.contains(u"Weiter lernen"_s) || texts.contains(u"WEITER LERNEN"_s));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(HomePages, ChoosingTheLastSubjectShowsTheDashboardFromTheTop) {
    // The same scenario runs on both pages, each with its own scroller and the item that marks its
    // dashboard.
    for (const auto &[file, scroller, dashboard] :
         {std::tuple{u"HomeScreen"_s, u"homeScroller"_s, u"flagHero"_s},
          std::tuple{u"PlayScreen"_s, u"playScroller"_s, u"nextUp"_s}}) {
        SessionFixture fx;
        Page page(file, *fx.session, {420, 900});
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *flick = page.find(scroller);
        ASSERT_TRUE(flick);
        const QList<QQuickItem *> choose = findAllItems(page.root, u"chooseSubject"_s);
        // At least two subjects are needed, so the last one differs from the first and sits lower
        // on the page.
        ASSERT_GE(choose.size(), 2);
        // Scrolled down to the last subject's block, as a learner would.
        const qreal bottom = flick->property("contentHeight").toReal() - flick->height();
        ASSERT_GT(bottom, 0);
        flick->setProperty("contentY", bottom);
        QMetaObject::invokeMethod(choose.last(), "clicked");
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(dashboard); }, test::kEventWait)) << file.toStdString();
        // After the choice, the dashboard must start scrolled to the very top.
        EXPECT_EQ(flick->property("contentY").toReal(), 0.0) << file.toStdString();
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

TEST(HomePages, TheHeroWearsTheEquippedAvatar) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    Page page(u"HomeScreen"_s, *fx.session, {900, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    // As the running app does for every page.
    EquippedOutfit *equipped = EquippedOutfit::of(page.engine.get());
    ASSERT_TRUE(equipped);
    equipped->setSource(fx.session->outfit());

    auto *hero = qobject_cast<CharacterView *>(page.find(u"heroAvatar"_s));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->outfit().id(Slot::avatar), fx.session->outfit()->avatarId());
    QString other;
    // Looks for a free avatar other than the current one, so equipping it needs no purchase.
    for (const Cosmetic &c : cosmeticsFor(Slot::avatar)) {
        if (c.isFree() && c.id != fx.session->outfit()->avatarId()) {
            other = c.id;
            break;
        }
    }
    ASSERT_FALSE(other.isEmpty());
    fx.session->outfit()->equip(*cosmeticById(other)).waitForFinished();
    // The hero picks up the new outfit asynchronously.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hero->outfit().id(Slot::avatar) == other; }, test::kEventWait));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(HomePages, HomeWithASubjectLaysOutEveryPart) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    Page page(u"HomeScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    for (const QString &part : {u"flagHero"_s, u"examStrip"_s, u"statStrip"_s, u"instanzTeaser"_s, u"todayRows"_s,
                                u"examSubjectLine"_s, u"homeFooter"_s, u"heroAvatar"_s})
        EXPECT_TRUE(page.shows(part)) << part.toStdString();

    // This row routes to the case-files play path.
    page.click(u"todayRow_akten"_s);
    EXPECT_EQ(fx.session->router()->location(), u"/spielen/akten"_s);
}

TEST(HomePages, NarrowHeroOrLargeTextHidesTheAvatar) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    {
        Page page(u"HomeScreen"_s, *fx.session, {340, 900});
        ASSERT_TRUE(page.root) << page.warningText();
        EXPECT_FALSE(page.shows(u"heroAvatar"_s));
    }
    Page page(u"HomeScreen"_s, *fx.session, {900, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.shows(u"heroAvatar"_s));
    page.theme->setTextScale(1.5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.shows(u"heroAvatar"_s); }, kEventWait));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

/// Every item under `from`, itself included.
QList<QQuickItem *> allItems(QQuickItem *from) {
    // Depth-first, with each parent listed before its children.
    QList<QQuickItem *> out{from};
    for (QQuickItem *child : from->childItems())
        out += allItems(child);
    return out;
}

/// The rectangle the text's lines cover, in `to`'s coordinates.
QRectF paintedRectIn(QQuickItem *text, QQuickItem *to) {
    // contentWidth and contentHeight cover the laid-out lines. The x offset follows the alignment:
    // with an item width of 300 and content of 200, right alignment gives 100, centre gives 50,
    // and any other alignment gives 0. The rectangle always starts at y 0.
    const qreal w = text->property("contentWidth").toReal();
    const qreal h = text->property("contentHeight").toReal();
    const int align = text->property("horizontalAlignment").toInt();
    const qreal x = align == Qt::AlignRight ? text->width() - w : align == Qt::AlignHCenter ? (text->width() - w) / 2 : 0;
    return text->mapRectToItem(to, QRectF(x, 0, w, h));
}

/// Where the avatar puts paint, in `to`'s coordinates: every pixel of its
/// own picture that is more than faintly painted.
QList<QPointF> paintedPixels(CharacterView *view, QQuickItem *to) {
    // Paints the avatar into an offscreen image of its size rounded up, then keeps the pixels
    // whose alpha is above 24 of 255. Each pixel's centre, at +0.5, is mapped into the target
    // item.
    QImage picture(QSize(qCeil(view->width()), qCeil(view->height())), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    view->paint(&painter);
    painter.end();
    QList<QPointF> out;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 24)
                out << view->mapToItem(to, QPointF(x + 0.5, y + 0.5));
    return out;
}

TEST(HomePages, TheHeroAvatarLeavesTheTextsFree) {
    loadAppFonts();
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    // The day's goal met: the middle band's longest line, "12 Fragen heute beantwortet".
    fx.query([&](db::Db &db) {
        auto today = db::DailyStats::insert(u"2026-03-14"_s);
        today.set(&db::DailyStatRow::answered, qint64(12)).set(&db::DailyStatRow::goalMet, true);
        db.insert(today);
    });
    ASSERT_TRUE(settle(fx.boot->database()));
    // The starting avatar, and the one that reaches furthest to the left.
    for (const QString &avatarId : {QString(), u"avatar.mit_dem_rad_zur_pruefung"_s}) {
        // Four widths per avatar; SCOPED_TRACE labels each failure with its avatar and width.
        for (const int width : {420, 362, 600, 839}) {
            SCOPED_TRACE(avatarId.toStdString() + " at " + std::to_string(width));
            Page page(u"HomeScreen"_s, *fx.session, {width, 860});
            ASSERT_TRUE(page.root) << page.warningText();
            page.theme->setReducedMotion(true);
            auto *avatar = qobject_cast<CharacterView *>(page.find(u"heroAvatar"_s));
            ASSERT_TRUE(avatar);
            ASSERT_TRUE(avatar->isVisible());
            if (!avatarId.isEmpty())
                avatar->setProperty("avatarId", avatarId);
            // Waits until the avatar reports ready with a positive figureInset before its pixels
            // are read.
            ASSERT_TRUE(QTest::qWaitFor([&] { return avatar->isReady() && avatar->figureInset() > 0; }, kEventWait));
            ASSERT_TRUE(page.texts().contains(u"12 Fragen heute beantwortet"_s));
            ASSERT_TRUE(test::waitForSettledFrame(page.window.get()));
            // Only one screenshot is taken: at width 420 with the starting avatar.
            if (width == 420 && avatarId.isEmpty() && !screenshotDir().isEmpty())
                EXPECT_TRUE(page.grab(screenshotDir() + u"/home-420x860-goal-met.png"_s));
            const QList<QPointF> figure = paintedPixels(avatar, page.root);
            // More than 1000 painted pixels are required, so an empty picture cannot pass the
            // overlap check.
            ASSERT_GT(figure.size(), 1000);
            QQuickItem *hero = page.find(u"flagHero"_s);
            ASSERT_TRUE(hero);
            for (QQuickItem *text : allItems(hero)) {
                // Only visible texts with content are checked.
                if (!text->inherits("QQuickText") || !text->isVisible() || text->property("text").toString().isEmpty())
                    continue;
                // With room to spare: the figure sways a little while it moves.
                const QRectF painted = paintedRectIn(text, page.root).adjusted(-8, 0, 8, 0);
                // Counts the figure's pixels inside the widened rectangle; any count above 0
                // fails.
                int under = 0;
                for (const QPointF &p : figure)
                    under += painted.contains(p) ? 1 : 0;
                EXPECT_EQ(under, 0) << "under \"" << text->property("text").toString().toStdString() << "\"";
            }
            EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
        }
    }
}

TEST(HomePages, PlayWithoutASubjectShowsOnlyTheChooser) {
    SessionFixture fx;
    Page page(u"PlayScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    EXPECT_TRUE(page.shows(u"examChoice"_s));
    EXPECT_FALSE(page.shows(u"nextUp"_s));
    EXPECT_FALSE(page.shows(u"examSwitchButton"_s));
    EXPECT_TRUE(page.texts().contains(u"Spielen"_s));
}

TEST(HomePages, PlayShowsTheNextStepAndTheTiles) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
    Page page(u"PlayScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    EXPECT_TRUE(page.shows(u"nextUp"_s));
    EXPECT_TRUE(page.shows(u"examSwitchButton"_s));
    for (const QString &tile : {u"tile_daily"_s, u"tile_review"_s, u"tile_training"_s, u"tile_mistakes"_s,
                                u"tile_exam"_s, u"tile_duel"_s})
        EXPECT_TRUE(page.shows(tile)) << tile.toStdString();
    // The two-column grid shows the exam simulation's short title.
    EXPECT_TRUE(page.texts().contains(u"Prüfungs-\nsimulation"_s));

    page.click(u"tile_training"_s);
    // The training tile opens the setup path for training.
    EXPECT_EQ(fx.session->router()->location(), u"/spielen/einrichten/training"_s);
}

TEST(HomePages, ThePickerSheetSwitchesTheSubject) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.area(0)).waitForFinished();
    // The test needs two areas: it starts on area 0 and picks area 1 in the sheet.
    ASSERT_GE(fx.boot->data().catalog->areas().size(), 2);
    Page page(u"PlayScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();

    page.click(u"examSwitchButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"pickerTitle"_s); }, test::kEventWait));
    EXPECT_TRUE(page.texts().contains(u"Fach wechseln"_s));
    if (!screenshotDir().isEmpty()) {
        // The screenshot waits for the sheet's opening transition to finish.
        EXPECT_TRUE(test::waitForSettledFrame(page.window.get(), [&] { return page.sheetOpened(); }));
        EXPECT_TRUE(page.grab(screenshotDir() + u"/picker-narrow-light.png"_s));
    }

    page.click(u"pickerTile_"_s + fx.area(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.storedActiveExam() == fx.area(1); }, test::kEventWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.shows(u"pickerTitle"_s); }, test::kEventWait));
    // The session's exam area follows the stored choice.
    EXPECT_EQ(fx.session->examAreaId(), fx.area(1));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(HomePages, ClosingThePickerChangesNothing) {
    SessionFixture fx;
    fx.session->settings()->setActiveExam(fx.area(0)).waitForFinished();
    Page page(u"PlayScreen"_s, *fx.session, {420, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    page.click(u"examSwitchButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"pickerTitle"_s); }, test::kEventWait));
    // Closing the sheet must leave the stored exam untouched.
    page.click(u"pickerClose"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.shows(u"pickerTitle"_s); }, test::kEventWait));
    EXPECT_EQ(fx.storedActiveExam(), fx.area(0));

    page.click(u"examSwitchButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"pickerBrowse"_s); }, test::kEventWait));
    // Browsing leaves for the subjects page without changing the stored exam.
    page.click(u"pickerBrowse"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fx.session->router()->location() == u"/faecher"_s; }, test::kEventWait));
    EXPECT_EQ(fx.storedActiveExam(), fx.area(0));
}

/// With LUMORA_HOME_SCREENSHOTS set: both pages, with and without a
/// subject, wide and narrow, light and dark, and the picker sheet.
TEST(HomePages, Screenshots) {
    // The test only writes screenshots, so it is skipped when no directory is given.
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "LUMORA_HOME_SCREENSHOTS not set";
    QDir().mkpath(screenshotDir());
    SessionFixture fx;
    for (const bool subject : {false, true}) {
        if (subject)
            fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
        for (const auto &[file, scroller] : {std::pair{u"HomeScreen"_s, u"homeScroller"_s},
                                             std::pair{u"PlayScreen"_s, u"playScroller"_s}})
            for (const int width : {1100, 400})
                for (const bool dark : {false, true}) {
                    Page page(file, *fx.session, {width, 900}, dark);
                    ASSERT_TRUE(page.root) << page.warningText();
                    // chopped(6) drops "Screen", giving names such as
                    // home-subject-narrow-dark.png. Widths above 600 count as wide.
                    const QString name = file.chopped(6).toLower() + (subject ? u"-subject"_s : u"-none"_s)
                                         + (width > 600 ? u"-wide"_s : u"-narrow"_s)
                                         + (dark ? u"-dark"_s : u"-light"_s) + u".png"_s;
                    const QString path = screenshotDir() + u'/' + name;
                    // Grabs the full height of the page through its scroller.
                    EXPECT_TRUE(page.grabWholePage(path, scroller)) << path.toStdString();
                    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
                }
    }
    for (const bool dark : {false, true}) {
        Page page(u"PlayScreen"_s, *fx.session, {1100, 900}, dark);
        // The picker is opened on a wide page, in both light and dark themes.
        page.click(u"examSwitchButton"_s);
        EXPECT_TRUE(test::waitForSettledFrame(page.window.get(), [&] { return page.sheetOpened(); }));
        EXPECT_TRUE(page.grab(screenshotDir() + (dark ? u"/picker-wide-dark.png"_s : u"/picker-wide-light.png"_s)));
    }
}

} // namespace
