/*
 * Loads the Akten, subject and achievement QML screens against a live session seeded with
 * progress, and checks that each loads without QML warnings or controls lacking a handler. The
 * Progressed fixture chooses the first area, picks one section Akte and one case file from it,
 * writes progress and an achievement straight into the database, and waits for it to settle before
 * any page is built. A further test checks the vertical order inside a completed Akte's header.
 * When LUMORA_AKTEN_SCREENSHOTS names a directory, pictures of every page in both themes and two
 * sizes are written there.
 */
#include "../app/session_fixture.h"
#include "support/avatar_page_assets.h"
#include "features/catalog/domain/catalog.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"

#include <QDir>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>

#include <tuple>

// Registers the statically linked QML modules so the qrc:/Lumora URLs below resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AktenPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AchievementsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// One screen to load: its URL, the params map it receives, and the objectName of its scrolling
// item for whole-page pictures, left empty for the unknown-id cases.
struct PageCase {
    const char *name;
    QString url;
    QVariantMap params;
    QString scroller;
};

/// A session with a subject chosen and some progress: stage 2 of the first
/// Akte stamped, one achievement unlocked.
struct Progressed : SessionFixture {
    QString akteId;
    QString caseFileId;

    Progressed() {
        // waitForFinished makes the subject choice take effect before examCatalog is read.
        session->settings()->setActiveExam(firstArea()).waitForFinished();
        const auto catalog = session->examCatalog();
        QSet<QString> keys;
        // Only Akten whose section belongs to the chosen subject are taken, so the detail screens
        // get ids they can show.
        for (const Section *s : catalog->sections())
            keys.insert(s->key());
        for (const AkteDef &a : session->akten()) {
            if (!keys.contains(a.sectionKey))
                continue;
            if (a.kind == AkteKind::section && akteId.isEmpty()) {
                akteId = a.id;
            } else if (a.kind == AkteKind::caseFile && caseFileId.isEmpty()) {
                caseFileId = a.id;
            }
        }
        query([&](db::Db &db) {
            // Stage 1 is also played at 1 of 3 without a stamp, so the detail page shows a best
            // result next to the stamped tile.
            db.rawUpdate("INSERT INTO akte_progress (akte_id, stage, best_correct, best_total, stamped_at) "
                         "VALUES (?, 2, 3, 3, '2026-03-13T10:00:00.000Z'), (?, 1, 1, 3, NULL)",
                         {akteId, akteId}, {"akte_progress"});
            // first_round is the card the Screenshots test opens to picture the certificate.
            db.rawUpdate("INSERT INTO achievements (id, unlocked_at) VALUES ('first_round', '2026-03-13T10:00:00.000Z')",
                         {}, {"achievements"});
        });
        // Pages built afterwards read these rows only once the database work has settled.
        EXPECT_TRUE(settle(boot->database()));
    }

    // Order is relied on: index 1 is the section Akte detail the header test loads. The unknown
    // ids exercise the not-found states.
    QList<PageCase> pages() const {
        return {{"akten", u"qrc:/Lumora/Akten/AktenScreen.qml"_s, {}, u"aktenScroller"_s},
                {"akte", u"qrc:/Lumora/Akten/AkteDetailScreen.qml"_s, {{u"akteId"_s, akteId}}, u"akteScroller"_s},
                {"fallakte", u"qrc:/Lumora/Akten/AkteDetailScreen.qml"_s, {{u"akteId"_s, caseFileId}},
                 u"akteScroller"_s},
                {"akte-unbekannt", u"qrc:/Lumora/Akten/AkteDetailScreen.qml"_s, {{u"akteId"_s, u"akte.x"_s}}, {}},
                {"faecher", u"qrc:/Lumora/Exams/SubjectsScreen.qml"_s, {}, u"subjectsScroller"_s},
                {"fach", u"qrc:/Lumora/Exams/SubjectScreen.qml"_s, {{u"areaId"_s, firstArea()}}, u"subjectScroller"_s},
                {"fach-anderes", u"qrc:/Lumora/Exams/SubjectScreen.qml"_s, {{u"areaId"_s, area(1)}},
                 u"subjectScroller"_s},
                {"fach-unbekannt", u"qrc:/Lumora/Exams/SubjectScreen.qml"_s, {{u"areaId"_s, u"nix"_s}}, {}},
                {"erfolge", u"qrc:/Lumora/Achievements/AchievementsScreen.qml"_s, {}, u"achievementsScroller"_s}};
    }
};

struct Page : QmlPage {
    Page(const PageCase &c, AppSession &session, QSize size, bool dark) : QmlPage(size, dark) {
        loadAvatarPageAssets();
        window->setColor(theme->pageBackground());
        // The database is waited on only after a successful load, so the page has its data before
        // any check.
        if (load(QUrl(c.url), {{u"session"_s, QVariant::fromValue<QObject *>(&session)}, {u"params"_s, c.params}})) {
            EXPECT_TRUE(settle(session.database()));
        }
    }
};

TEST(AktenSubjectAchievementPages, EveryPageLoadsWithoutWarningsOrDeadControls) {
    Progressed fx;
    ASSERT_FALSE(fx.akteId.isEmpty());
    for (const PageCase &c : fx.pages()) {
        SCOPED_TRACE(c.name);
        // Every page is checked in a narrow 420 by 860 window in the light theme.
        Page page(c, *fx.session, {420, 860}, false);
        ASSERT_TRUE(page.root) << page.warningText();
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
        const QStringList dead = unhandledControls(page.root);
        EXPECT_TRUE(dead.isEmpty()) << dead.join(u'\n').toStdString();
    }
}

/// The item's rectangle in `to`'s coordinates.
QRectF rectIn(QQuickItem *item, QQuickItem *to) {
    return item->mapRectToItem(to, QRectF(0, 0, item->width(), item->height()));
}

// Adds a stamped final round so the header shows the completed stamp, then checks in both themes
// that subtitle, stamps line and stamp stack top to bottom inside the header.
TEST(AktenSubjectAchievementPages, TheCompletedHeaderStacksSubtitleStampsLineAndStamp) {
    Progressed fx;
    // A stamped final round completes the Akte.
    fx.query([&](db::Db &db) {
        db.rawUpdate("INSERT INTO akte_progress (akte_id, stage, best_correct, best_total, stamped_at) "
                     "VALUES (?, 0, 5, 5, '2026-03-13T11:00:00.000Z')",
                     {fx.akteId}, {"akte_progress"});
    });
    ASSERT_TRUE(settle(fx.boot->database()));
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        Page page(fx.pages()[1], *fx.session, {420, 860}, dark);
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *header = page.find(u"akteHeader"_s);
        QQuickItem *subtitle = page.find(u"akteSubtitle"_s);
        QQuickItem *line = page.find(u"akteStampsLine"_s);
        QQuickItem *stamp = page.find(u"akteHeaderStamp"_s);
        ASSERT_TRUE(header && subtitle && line && stamp);
        // The stamp may show only after loading, so its visibility is polled for up to kEventWait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stamp->isVisible(); }, kEventWait));
        EXPECT_EQ(stamp->property("label").toString(), u"ABGESCHL."_s);
        const QRectF s = rectIn(subtitle, header);
        const QRectF l = rectIn(line, header);
        const QRectF m = rectIn(stamp, header);
        EXPECT_GT(s.height(), 0);
        EXPECT_LE(s.bottom(), l.top()) << "the subtitle above the stamps line";
        EXPECT_LE(l.bottom(), m.top()) << "the stamps line above the stamp";
        // 16 is the bottom padding the header is expected to keep below the stamp.
        EXPECT_LE(m.bottom(), header->height() - 16) << "the stamp inside the header's padding";
        const QString dir = qEnvironmentVariable("LUMORA_AKTEN_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            EXPECT_TRUE(test::waitForSettledFrame(page.window.get()));
            EXPECT_TRUE(page.grab(dir + (dark ? u"/akte-abgeschlossen-420-dark.png"_s : u"/akte-abgeschlossen-420-light.png"_s)));
        }
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

// Writes one picture per theme, window size and page, named like akten-420-light.png.
TEST(AktenSubjectAchievementPages, Screenshots) {
    const QString dir = qEnvironmentVariable("LUMORA_AKTEN_SCREENSHOTS");
    if (dir.isEmpty())
        GTEST_SKIP() << "LUMORA_AKTEN_SCREENSHOTS not set";
    QDir().mkpath(dir);
    Progressed fx;
    for (const bool dark : {false, true}) {
        for (const QSize size : {QSize(1280, 800), QSize(420, 860)}) {
            for (const PageCase &c : fx.pages()) {
                Page page(c, *fx.session, size, dark);
                ASSERT_TRUE(page.root) << page.warningText();
                EXPECT_TRUE(test::waitForSettledFrame(page.window.get()));
                const QString base = dir + u'/' + QString::fromLatin1(c.name) + u'-' + QString::number(size.width()) +
                                     (dark ? u"-dark"_s : u"-light"_s);
                EXPECT_TRUE(page.grab(base + u".png"_s));
                // The whole scrolling page, as tall as its content.
                if (page.wholePageHeight(c.scroller) > size.height()) {
                    EXPECT_TRUE(page.grabWholePage(base + u"-full.png"_s, c.scroller));
                }
                if (QString::fromLatin1(c.name) == u"erfolge"_s) {
                    // Window and root are set back to the case size before the achievement card is
                    // found and clicked.
                    page.window->resize(size);
                    page.root->setSize(QSizeF(size));
                    QQuickItem *card = findShownItem(page.root, u"achievement_first_round"_s);
                    ASSERT_TRUE(card);
                    page.click(card);
                    // The certificate fades in; the picture waits until it is fully there.
                    EXPECT_TRUE(test::waitForSettledFrame(page.window.get(), [&] {
                        QQuickItem *certificate = findShownItem(page.window->contentItem(), u"certificateScreen"_s);
                        // Opacity reaches exactly 1.0 only once the fade has finished.
                        return certificate && certificate->opacity() == 1.0;
                    }));
                    EXPECT_TRUE(page.grab(dir + u"/urkunde-"_s + QString::number(size.width()) +
                                          (dark ? u"-dark"_s : u"-light"_s) + u".png"_s));
                }
            }
        }
    }
}

} // namespace
