/*
 * Drives the catalog's QML pages in test windows, over a FakeCatalogSource built from
 * smallCatalog. Each test builds a Page that loads one QML file with the fake as its source. It
 * then types, clicks or calls models, waits for searches to settle, and compares visible texts,
 * item geometry or the fake's saved notes. Notes are checked after the page's scope ends, since
 * the save is expected to reach the source only once the page is gone. The Screenshots test writes
 * PNGs only when an environment variable names a directory.
 */
#include "features/catalog/application/catalog_query_controller.h"
#include "features/catalog/ui/catalog_screen_model.h"
#include "features/catalog/ui/question_detail_model.h"

#include "fake_catalog_source.h"
#include "support/event_wait.h"
#include "support/qml_page_harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

// Statically linked QML plugins must be imported by hand so that the Lumora modules the pages use
// can resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One catalog page in a window of its own engine, over a fake source.
struct Page : QmlPage {
    Page(const QString &file, FakeCatalogSource &source, QSize size, bool dark = false,
         const QVariantMap &extra = {})
        : QmlPage(size, dark) {
        loadAppFonts();
        // session is passed as a null object and source as the fake. extra is merged afterwards,
        // so it can add properties such as params or replace these two.
        QVariantMap props{{u"session"_s, QVariant::fromValue<QObject *>(nullptr)},
                          {u"source"_s, QVariant::fromValue<QObject *>(&source)}};
        props.insert(extra);
        load(QUrl(u"qrc:/Lumora/Catalog/"_s + file + u".qml"_s), props);
    }

    template <class T>
    T *find(const QString &name = {}) const {
        return root->findChild<T *>(name);
    }

    /// Visible texts under the page, in item order.
    QStringList texts() const { return visibleTexts(root, TextItems::labelsAndEditors); }

    // Waits, up to kEventWait for each, until no CatalogScreenModel under the page has a search
    // pending, then delivers posted events.
    void settle() {
        for (auto *model : root->findChildren<CatalogScreenModel *>())
            EXPECT_TRUE(QTest::qWaitFor([model] { return !model->searchPending(); }, kEventWait));
        // The published hits reach the page's bindings.
        QCoreApplication::sendPostedEvents();
    }

    void save(const QString &path) {
        // Settling first makes the image show the finished search.
        settle();
        EXPECT_TRUE(grab(path)) << path.toStdString();
    }
};

// Matches whole texts only, so 6 Fragen is not found inside Zivilverfahrensrecht · 6 Fragen.
bool containsText(const QStringList &texts, const QString &text) {
    return texts.contains(text);
}

TEST(CatalogPages, OverviewLoadsWithoutWarnings) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    Page page(u"CatalogScreen"_s, source, {420, 800});
    ASSERT_TRUE(page.root) << page.warningText();
    page.settle();
    const QStringList texts = page.texts();
    EXPECT_TRUE(containsText(texts, u"Fragenkatalog"_s));
    EXPECT_TRUE(containsText(texts, u"Alle Fragen"_s));
    // The overview shows the count only together with the area name, never as a text of its own.
    EXPECT_TRUE(containsText(texts, u"Zivilverfahrensrecht · 6 Fragen"_s));
    EXPECT_FALSE(containsText(texts, u"6 Fragen"_s));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

/// Every item under `from`, itself included.
QList<QQuickItem *> allItems(QQuickItem *from) {
    // Depth-first, with each item listed before its children.
    QList<QQuickItem *> out{from};
    for (QQuickItem *child : from->childItems())
        out += allItems(child);
    return out;
}

// The bar is narrower than its chips at most widths; a chip at its edge is
// cut by the bar, not shortened, and a drag brings the rest into view.
TEST(CatalogPages, EveryFilterChipShowsItsWholeLabelWithinReach) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    // Widths from phone to desktop, each with a fresh page.
    for (const QSize size : {QSize(360, 800), QSize(420, 800), QSize(600, 800), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        Page page(u"CatalogScreen"_s, source, size);
        ASSERT_TRUE(page.root) << page.warningText();
        page.settle();
        QQuickItem *bar = findItem(page.root, u"filterRow"_s);
        ASSERT_TRUE(bar);
        QStringList labels;
        for (QQuickItem *item : allItems(bar)) {
            // Only visible Text items with non-empty text count as chip labels.
            if (!item->inherits("QQuickText") || !item->isVisible() || item->property("text").toString().isEmpty())
                continue;
            labels << item->property("text").toString();
            EXPECT_FALSE(item->property("truncated").toBool()) << labels.last().toStdString();
            // Half a pixel of slack allows for rounding between the content width and the item
            // width.
            EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 0.5) << labels.last().toStdString();
        }
        for (const QString &name : {u"Favoriten"_s, u"Teilbereich"_s, u"Thema"_s, u"Fragetyp"_s, u"Schwierigkeit"_s,
                                    u"Lernstatus"_s, u"Alle Fragen"_s})
            EXPECT_TRUE(labels.contains(name)) << name.toStdString();
        // A drag to the left brings the last chip wholly into the bar.
        const QRectF barRect = bar->mapRectToItem(page.root, QRectF(0, 0, bar->width(), bar->height()));
        QQuickWindow *w = page.window.get();
        // The drag starts 10 pixels inside the bar's right edge, at its middle height. It moves
        // left in 20-pixel steps, stopping after 2000 pixels or at the window edge, and then ends
        // at x = 1.
        const QPoint start(int(barRect.right()) - 10, int(barRect.center().y()));
        QTest::mousePress(w, Qt::LeftButton, {}, start);
        for (int x = start.x(); x > start.x() - 2000 && x > 0; x -= 20)
            QTest::mouseMove(w, QPoint(x, start.y()));
        QTest::mouseMove(w, QPoint(1, start.y()));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(1, start.y()));
        QQuickItem *last = nullptr;
        // If more than one item is labelled Alle Fragen, the loop keeps the last one.
        for (QQuickItem *item : allItems(bar))
            if (item->inherits("QQuickText") && item->property("text").toString() == u"Alle Fragen"_s)
                last = item;
        ASSERT_TRUE(last);
        // The wait ends once the bar's moreAfter property turns false; on failure, contentX is
        // printed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->property("moreAfter").toBool(); }, kEventWait))
            << "contentX " << bar->property("contentX").toReal();
        const QRectF lastRect = last->mapRectToItem(page.root, QRectF(0, 0, last->width(), last->height()));
        EXPECT_LE(lastRect.right(), barRect.right());
        EXPECT_GE(lastRect.left(), barRect.left());
    }
}

TEST(CatalogPages, TypingListsHitsAndWideSelectionShowsTheDetail) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    Page page(u"CatalogScreen"_s, source, {1200, 800});
    ASSERT_TRUE(page.root) << page.warningText();
    auto *input = page.find<QQuickItem>(u"searchInput"_s);
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    // Key clicks into the focused input type the query one letter at a time.
    for (char c : std::string("Klage"))
        QTest::keyClick(page.window.get(), c);
    page.settle();
    // The typed text must reach the fake's query state, and the hit count must be shown.
    EXPECT_EQ(source.query()->state().text(), u"Klage"_s);
    EXPECT_TRUE(containsText(page.texts(), u"6 Fragen"_s));

    auto *model = page.root->property("screen").value<CatalogScreenModel *>();
    ASSERT_TRUE(model);
    // At 1200 pixels the screen model reports wide, and the opened hit is expected to show on the
    // same page as the list.
    EXPECT_TRUE(model->wide());
    model->openHit(u"ZPR-001"_s);
    page.settle();
    const QStringList texts = page.texts();
    EXPECT_TRUE(containsText(texts, u"Frage ZPR-001 zur Klage?"_s));
    EXPECT_TRUE(containsText(texts, u"Quelle: catalog.json#ZPR-001"_s));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(CatalogPages, TheDetailBesideTheWideListHasNoBackArrow) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    Page page(u"CatalogScreen"_s, source, {1200, 800});
    ASSERT_TRUE(page.root) << page.warningText();
    auto *model = page.root->property("screen").value<CatalogScreenModel *>();
    ASSERT_TRUE(model);
    model->showAllQuestions();
    model->openHit(u"ZPR-001"_s);
    page.settle();
    EXPECT_TRUE(page.texts().contains(u"Frage ZPR-001 zur Klage?"_s));
    EXPECT_EQ(findShownItem(page.root, u"backButton"_s), nullptr);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(CatalogPages, DetailPageRevealsTheSolutionAndSavesANoteTypedJustBeforeLeaving) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    {
        // The page lives in an inner scope so that it is destroyed before the last check.
        Page page(u"QuestionDetailScreen"_s, source, {420, 900}, false,
                  {{u"params"_s, QVariantMap{{u"id"_s, u"ZPR-001"_s}}}});
        ASSERT_TRUE(page.root) << page.warningText();
        QStringList texts = page.texts();
        EXPECT_TRUE(containsText(texts, u"ZPR-001"_s));
        EXPECT_TRUE(containsText(texts, u"A)"_s));
        EXPECT_FALSE(containsText(texts, u"BEGRÜNDUNG"_s));

        auto *detail = page.root->findChild<QuestionDetailModel *>();
        ASSERT_TRUE(detail);
        detail->showSolution();
        // The solution heading stays hidden until showSolution is called; the wait allows it to
        // appear after the bindings update.
        EXPECT_TRUE(QTest::qWaitFor([&] { return containsText(page.texts(), u"BEGRÜNDUNG"_s); }, kEventWait));
        texts = page.texts();
        EXPECT_TRUE(containsText(texts, u"Im RIS öffnen"_s));

        auto *note = page.find<QQuickItem>(u"noteField"_s);
        ASSERT_TRUE(note);
        // The note text is set directly, as if typed just before leaving, and nothing may be saved
        // yet.
        note->setProperty("text", u"Merksatz"_s);
        EXPECT_TRUE(source.savedNotes.isEmpty());
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
    // Destroying the page at the end of the scope must hand the note to the source exactly once.
    EXPECT_EQ(source.savedNotes, (QList<QPair<QString, QString>>{{u"ZPR-001"_s, u"Merksatz"_s}}));
}

TEST(CatalogPages, APressAnywhereInTheNoteBoxFocusesTheNoteWithTheCursorThere) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    {
        Page page(u"QuestionDetailScreen"_s, source, {420, 900}, false,
                  {{u"params"_s, QVariantMap{{u"id"_s, u"ZPR-001"_s}}}});
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *box = findItem(page.root, u"noteField"_s);
        ASSERT_TRUE(box);
        // The learner scrolls the page until the box is in view.
        QQuickItem *scroller = box->parentItem();
        // Climbs to the nearest Flickable ancestor, the view that scrolls the page.
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        ASSERT_TRUE(scroller);
        auto *content = scroller->property("contentItem").value<QQuickItem *>();
        // Scrolls so the box's top sits 100 pixels below the top of the view, then waits for a
        // settled frame before any click.
        scroller->setProperty("contentY", box->mapToItem(content, QPointF(0, 0)).y() - 100);
        ASSERT_TRUE(waitForSettledFrame(page.window.get()));

        // Below the text (the empty box's second line, then its padding), and
        // at the start of the first line, which puts the cursor before the text.
        const struct {
            QPointF at;
            const char *typed;
            QString note;
        } presses[] = {
            {{0.5, 0.7}, "Merksatz", u"Merksatz"_s},
            {{0.97, 0.95}, " 7 Ob 12/20", u"Merksatz 7 Ob 12/20"_s},
            {{0.02, 0.3}, "ZPO: ", u"ZPO: Merksatz 7 Ob 12/20"_s},
        };
        for (const auto &press : presses) {
            SCOPED_TRACE(press.typed);
            // Focus moves to the root first, so each click has to give focus back to the note.
            page.root->forceActiveFocus();
            ASSERT_FALSE(box->hasActiveFocus());
            clickAt(box, press.at);
            QQuickItem *focused = page.window->activeFocusItem();
            // Whichever part of the box is clicked, the focused item must be a TextEdit inside it.
            ASSERT_TRUE(focused && box->isAncestorOf(focused) && focused->inherits("QQuickTextEdit"));
            typeText(page.window.get(), QString::fromLatin1(press.typed));
            EXPECT_EQ(box->property("text").toString(), press.note);
        }
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
    ASSERT_FALSE(source.savedNotes.isEmpty());
    // The last save holds the text after all three insertions.
    EXPECT_EQ(source.savedNotes.last(), (QPair<QString, QString>{u"ZPR-001"_s, u"ZPO: Merksatz 7 Ob 12/20"_s}));
}

TEST(CatalogPages, UnknownQuestionShowsNotFound) {
    FakeCatalogSource source(smallCatalog(), u"CivilProcedure"_s);
    Page page(u"QuestionDetailScreen"_s, source, {420, 800}, false,
              {{u"params"_s, QVariantMap{{u"id"_s, u"ALT-999"_s}}}});
    ASSERT_TRUE(page.root) << page.warningText();
    const QStringList texts = page.texts();
    // The title Frage still shows, next to the not-found text.
    EXPECT_TRUE(containsText(texts, u"Frage"_s));
    EXPECT_TRUE(containsText(texts, u"Frage nicht gefunden"_s));
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

/// Writes the pages as PNGs into $LUMORA_CATALOG_SCREENSHOTS, for looking at them.
TEST(CatalogPages, Screenshots) {
    const QString dir = qEnvironmentVariable("LUMORA_CATALOG_SCREENSHOTS");
    // Without the variable the test is skipped, so normal runs write no files.
    if (dir.isEmpty())
        GTEST_SKIP() << "set LUMORA_CATALOG_SCREENSHOTS to a directory";
    QDir().mkpath(dir);
    const auto catalog = smallCatalog();
    for (bool dark : {false, true}) {
        const QString variant = dark ? u"dark"_s : u"light"_s;
        for (const QSize size : {QSize(1280, 860), QSize(420, 860)}) {
            const QString layout = size.width() >= 840 ? u"wide"_s : u"narrow"_s;
            // A fresh fake for each theme and size keeps the query, notes and progress of one run
            // out of the next.
            FakeCatalogSource source(catalog, u"CivilProcedure"_s);
            QuestionProgress p;
            p.attempts = 2;
            p.correctCount = 1;
            p.box = 1;
            p.favorite = true;
            p.lastOutcome = Outcome::wrong;
            // ZPR-001 gets one of two attempts right, is a favourite, was last answered wrongly
            // and is due one day after the fake's clock. This is set before any page is built, so
            // every image shows it.
            p.dueAt = source.now().addSecs(86400);
            source.setProgress(u"ZPR-001"_s, p);
            {
                Page page(u"CatalogScreen"_s, source, size, dark);
                ASSERT_TRUE(page.root) << page.warningText();
                auto *model = page.root->property("screen").value<CatalogScreenModel *>();
                model->setSectionExpanded(u"zpr-a"_s, true);
                page.save(dir + u"/catalog-overview-"_s + layout + u'-' + variant + u".png"_s);
                auto *input = page.find<QQuickItem>(u"searchInput"_s);
                input->forceActiveFocus();
                for (char c : std::string("Klage"))
                    QTest::keyClick(page.window.get(), c);
                // Only the wide layout opens a hit, so its list image shows the detail beside the
                // list.
                if (layout == u"wide"_s)
                    model->openHit(u"ZPR-001"_s);
                page.save(dir + u"/catalog-list-"_s + layout + u'-' + variant + u".png"_s);
                EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
            }
            // The detail page is built only after the catalog page's scope has closed.
            Page detail(u"QuestionDetailScreen"_s, source, size, dark,
                        {{u"params"_s, QVariantMap{{u"id"_s, u"ZPR-001"_s}}}});
            ASSERT_TRUE(detail.root) << detail.warningText();
            detail.root->findChild<QuestionDetailModel *>()->showSolution();
            detail.save(dir + u"/catalog-detail-"_s + layout + u'-' + variant + u".png"_s);
            EXPECT_TRUE(detail.warnings.isEmpty()) << detail.warningText();
        }
    }
}

} // namespace
