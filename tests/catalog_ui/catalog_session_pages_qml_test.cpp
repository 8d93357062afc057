/*
 * Loads the catalog QML pages from the app's resources over a full AppSession from SessionFixture
 * and drives them through clicks and typed keys. Page wraps QmlPage: it passes the session plus
 * optional extra properties, such as route params, as initial properties, and it looks items up
 * only while they are shown. The tests cover the subject chooser on the catalog tab, the detail
 * page's back arrow through the router, and content reports, which are read back from the database
 * with reportsByNote. Each test ends by asserting that the page collected no QML warnings.
 */
#include "features/reports/domain/report_texts.h"

#include "../app/session_fixture.h"
#include "support/qml_page_harness.h"
#include "support/event_wait.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <gtest/gtest.h>

#include <algorithm>

// The QML modules are linked statically, so each plugin must be imported here for the Lumora
// imports in the pages to resolve.
Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ExamsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

/// One catalog page over a running session, as the app shows it.
struct Page : QmlPage {
    // The app fonts are loaded before the page, so its text is laid out with them.
    Page(const QString &file, AppSession &session, QSize size, const QVariantMap &extra = {}) : QmlPage(size) {
        loadAppFonts();
        QVariantMap props{{u"session"_s, QVariant::fromValue<QObject *>(&session)}};
        // QVariantMap::insert of a map overwrites existing keys, so an extra "session" entry would
        // replace the session passed above.
        props.insert(extra);
        // file is a bare page name; for example "CatalogScreen" loads
        // qrc:/Lumora/Catalog/CatalogScreen.qml.
        load(QUrl(u"qrc:/Lumora/Catalog/"_s + file + u".qml"_s), props);
    }

    // Searches the whole window content rather than only the page root, so items shown outside the
    // page's own tree, such as the report sheet, are found too.
    bool shows(const QString &name) const { return findShownItem(window->contentItem(), name) != nullptr; }
    QQuickItem *shown(const QString &name) const { return findShownItem(window->contentItem(), name); }

    using QmlPage::click;
    /// Waits for the item and for the frame that shows it, then clicks it.
    bool click(const QString &name) {
        QQuickItem *target = nullptr;
        // Waits for the item to be both shown and enabled; the lambda keeps the last lookup in
        // target.
        if (!QTest::qWaitFor([&] { return (target = shown(name)) && target->isEnabled(); }, test::kEventWait))
            return false;
        // One rendered frame after the item appears, so the click lands on where the item is
        // actually drawn.
        nextFrame();
        clickCentre(target);
        return true;
    }
    void nextFrame() {
        // Requests a repaint and waits for the next swapped frame, up to kEventWait; a timeout is
        // ignored.
        QSignalSpy frames(window.get(), &QQuickWindow::frameSwapped);
        window->update();
        frames.wait(test::kEventWait);
    }

    /// "Inhalt melden" in the page's actions, by clicks and keys: the form
    /// must be fresh, the note is typed after a press low in its box.
    void report(const QString &category, const QString &note) {
        // A fatal assertion inside this void helper only returns from the helper, so the calling
        // test still runs its later checks.
        ASSERT_TRUE(click(u"reportAction"_s));
        // QPointer becomes null if the sheet object is destroyed, and the final wait counts that
        // as closed.
        QPointer<QObject> sheet;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Several report sheets can exist; only one that is opened is taken, and the last
                // opened one found wins.
                for (QObject *s : root->findChildren<QObject *>(u"reportSheet"_s))
                    if (s->property("opened").toBool())
                        sheet = s;
                return sheet != nullptr;
            },
            test::kEventWait));
        ASSERT_TRUE(click(u"category_"_s + category));
        // A fresh form shows no thanks message and an empty note, even when the same page has
        // already sent a report.
        EXPECT_FALSE(shows(u"reportMessage"_s)) << "no thanks for a report not yet made";
        QQuickItem *box = shown(u"reportNoteField"_s);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->property("text").toString(), QString()) << "an empty note";
        clickAt(box, {0.5, 0.8});
        // Key events go to the window, so the earlier click must have given the note field focus
        // for the text to land in it.
        typeText(window.get(), note);
        ASSERT_TRUE(click(u"submitReport"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(u"reportMessage"_s); }, test::kEventWait));
        // thanks(false) is the text the page must show after the report is accepted.
        EXPECT_EQ(shown(u"reportMessage"_s)->property("text").toString(), report_texts::thanks(false));
        ASSERT_TRUE(click(u"closeReport"_s));
        // The report is complete only once the sheet is hidden or gone, so the next report opens a
        // new form.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->property("visible").toBool(); }, test::kEventWait));
    }
};

std::vector<db::ContentReportRow> reportsByNote(SessionFixture &fx) {
    // Reads every stored content report row, with no filter.
    auto rows = fx.query([](db::Db &db) { return db.select<db::ContentReportRow>({}); });
    // Sorting by note gives a fixed order whatever order the database returns. The tests pick
    // notes that sort in the order the reports are made.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.note < b.note; });
    return rows;
}

TEST(CatalogSessionPages, WithoutASubjectTheTabShowsTheSharedChooserAndNoSwitch) {
    SessionFixture fx;
    // The fixture's session starts without a chosen exam, so the tab shows the chooser.
    Page page(u"CatalogScreen"_s, *fx.session, {1200, 900});
    ASSERT_TRUE(page.root) << page.warningText();
    EXPECT_TRUE(page.shows(u"examChoice"_s));
    EXPECT_FALSE(page.shows(u"searchField"_s));
    // findItem searches the whole tree, hidden items included, so the switch must not exist at
    // all.
    EXPECT_EQ(findItem(page.root, u"examSwitchButton"_s), nullptr) << "no subject switch without a subject";
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(u"Fragenkatalog"_s));
    EXPECT_TRUE(texts.contains(u"Wofür lernst du?"_s));

    // Each block counts the subject's playable questions, as every subject view does.
    const Catalog &catalog = *fx.boot->data().catalog;
    // One chooseSubject block per catalog area.
    ASSERT_EQ(findAllItems(page.root, u"chooseSubject"_s).size(), catalog.areas().size());
    for (const Area &area : catalog.areas()) {
        // Counts the playable questions of each area; the block must show that number and not the
        // label with the area's total question count.
        const auto playable = std::count_if(catalog.playable().begin(), catalog.playable().end(),
                                            [&](const Question *q) { return q->areaId == area.id; });
        EXPECT_TRUE(texts.contains(QString::number(playable))) << area.id.toStdString();
        EXPECT_FALSE(texts.contains(area.label + u" · "_s + QString::number(area.questionCount()) + u" Fragen"_s));
    }

    // Invokes the clicked signal directly instead of a pointer click, choosing the first area.
    QMetaObject::invokeMethod(findAllItems(page.root, u"chooseSubject"_s).first(), "clicked");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.shows(u"searchField"_s); }, test::kEventWait));
    EXPECT_FALSE(page.shows(u"examChoice"_s));
    EXPECT_TRUE(page.shows(u"examSwitchButton"_s));
    // Choosing a block sets the session's exam area to that area.
    EXPECT_EQ(fx.session->examAreaId(), catalog.areas().first().id);
    EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
}

TEST(CatalogSessionPages, TheDetailPageHasABackArrowToTheList) {
    // Runs at a narrow and a wide size, with a fresh session each time.
    for (const QSize size : {QSize(420, 900), QSize(1200, 900)}) {
        SessionFixture fx;
        const QString id = fx.boot->data().catalog->questions().first().id;
        // go() then push() puts the list beneath the detail route, so back has a list to return
        // to.
        fx.session->router()->go(u"/katalog"_s);
        fx.session->router()->push(u"/katalog/frage/"_s + id);
        // The detail page reads the question id from its params property.
        Page page(u"QuestionDetailScreen"_s, *fx.session, size, {{u"params"_s, QVariantMap{{u"id"_s, id}}}});
        ASSERT_TRUE(page.root) << page.warningText();
        QQuickItem *back = findShownItem(page.root, u"backButton"_s);
        ASSERT_TRUE(back) << size.width();
        page.click(back);
        EXPECT_EQ(fx.session->router()->location(), u"/katalog"_s) << size.width();
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

TEST(CatalogSessionPages, EveryReportFromTheDetailIsStoredWithItsOwnForm) {
    // A second problem with the same question, on its own page.
    {
        SessionFixture fx;
        // The first playable question, so the report action is offered for it.
        const QString id = fx.boot->data().catalog->playable().front()->id;
        Page page(u"QuestionDetailScreen"_s, *fx.session, {420, 900}, {{u"params"_s, QVariantMap{{u"id"_s, id}}}});
        ASSERT_TRUE(page.root) << page.warningText();
        // Two reports in a row on one page; each must open an empty form and be stored as its own
        // row.
        page.report(u"outdated"_s, u"Neue Rechtslage seit 2024"_s);
        page.report(u"wording"_s, u"Tippfehler im Fall"_s);
        const auto rows = reportsByNote(fx);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].questionId, id);
        EXPECT_EQ(rows[0].category, u"outdated"_s);
        EXPECT_EQ(rows[0].note, u"Neue Rechtslage seit 2024"_s);
        EXPECT_EQ(rows[1].questionId, id);
        EXPECT_EQ(rows[1].category, u"wording"_s);
        EXPECT_EQ(rows[1].note, u"Tippfehler im Fall"_s);
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
    // Two questions in turn beside the wide list.
    {
        SessionFixture fx;
        // The exam is set and the call awaited before the page loads, so the catalog screen opens
        // on a subject instead of the chooser.
        fx.session->settings()->setActiveExam(fx.firstArea()).waitForFinished();
        const Catalog &catalog = *fx.boot->data().catalog;
        QStringList ids;
        // Takes the first two playable questions of that area, in catalog order.
        for (const Question *q : catalog.playable())
            if (q->areaId == fx.firstArea() && ids.size() < 2)
                ids.append(q->id);
        ASSERT_EQ(ids.size(), 2);
        Page page(u"CatalogScreen"_s, *fx.session, {1200, 900});
        ASSERT_TRUE(page.root) << page.warningText();
        // The page exposes its screen model as the "screen" property; openHit at this width
        // selects the hit beside the list, so the next report targets that question.
        QObject *screen = page.root->property("screen").value<QObject *>();
        ASSERT_TRUE(screen);
        QMetaObject::invokeMethod(screen, "openHit", Q_ARG(QString, ids[0]));
        page.report(u"source"_s, u"Fundstelle fehlt"_s);
        QMetaObject::invokeMethod(screen, "openHit", Q_ARG(QString, ids[1]));
        page.report(u"solution"_s, u"Loesung passt nicht"_s);
        const auto rows = reportsByNote(fx);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].questionId, ids[0]);
        EXPECT_EQ(rows[0].category, u"source"_s);
        EXPECT_EQ(rows[0].note, u"Fundstelle fehlt"_s);
        EXPECT_EQ(rows[1].questionId, ids[1]);
        EXPECT_EQ(rows[1].category, u"solution"_s);
        EXPECT_EQ(rows[1].note, u"Loesung passt nicht"_s);
        EXPECT_TRUE(page.warnings.isEmpty()) << page.warningText();
    }
}

} // namespace
