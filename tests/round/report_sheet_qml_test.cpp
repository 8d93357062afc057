// "Inhalt melden" from a round, driven by clicks and keys as the learner
// uses it: every opening starts with an empty form, the note takes what is
// typed after a press anywhere in its box, and a pasted text is cut to the
// limit before the field takes it.
#include "features/reports/domain/report_texts.h"

#include "quiz_screen_fixture.h"
#include "support/event_wait.h"

#include <QClipboard>
#include <QPointer>
#include <QQuickTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(Lumora_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AvatarPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ReportsPlugin)

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct ReportScreen : ScreenFixture {
    /// The report sheet that is open now, once its opening is over.
    QObject *waitForSheet() {
        QObject *shown = nullptr;
        QTest::qWaitFor(
            [&] {
                const auto sheets = root->findChildren<QObject *>(u"reportSheet"_s);
                const auto open = std::find_if(sheets.begin(), sheets.end(),
                                               [](QObject *s) { return s->property("opened").toBool(); });
                shown = open == sheets.end() ? nullptr : *open;
                return shown != nullptr;
            },
            kEventWait);
        return shown;
    }

    QQuickItem *noteBox() { return item(u"reportNoteField"_s); }

    /// As click, but once the item stands inside the window: the page may
    /// still be scrolling to the feedback panel.
    bool clickInView(const QString &name) {
        QQuickItem *target = nullptr;
        const bool inView = QTest::qWaitFor(
            [&] {
                target = item(name);
                if (!target || !target->isEnabled())
                    return false;
                scrollTo(target);
                nextFrame();
                const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
                return QRectF(QPointF(), QSizeF(window->size())).contains(centre);
            },
            kEventWait);
        if (inView)
            QmlPage::click(target);
        return inView;
    }

    /// A press low in the note box, where an empty note has no line of text, then the keys.
    bool typeNote(const QString &typed) {
        QQuickItem *box = noteBox();
        if (!box)
            return false;
        nextFrame();
        clickAt(box, {0.5, 0.8});
        QQuickItem *focused = window->activeFocusItem();
        EXPECT_TRUE(focused && box->isAncestorOf(focused) && focused->inherits("QQuickTextEdit"))
            << "the press focuses the note";
        typeText(window.get(), typed);
        return true;
    }

    /// Sends the report, waits for the thanks and closes the sheet.
    void send(QPointer<QObject> sheet) {
        ASSERT_TRUE(click(u"submitReport"_s));
        QQuickItem *message = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (message = item(u"reportMessage"_s)) != nullptr; }, kEventWait));
        EXPECT_EQ(message->property("text").toString(), report_texts::thanks(false));
        ASSERT_TRUE(click(u"closeReport"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->property("visible").toBool(); }, kEventWait));
    }

    std::vector<db::ContentReportRow> reports() {
        auto rows = fx.query([](db::Db &db) { return db.select<db::ContentReportRow>({}); });
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.note < b.note; });
        return rows;
    }

    /// Chooses the first card and checks it: the feedback panel shows.
    void answer() {
        ASSERT_TRUE(click(u"answerCard0"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller()->hasAnswer(); }, kEventWait));
        ASSERT_TRUE(click(u"primaryButton"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller()->phase() == QuizController::Phase::Feedback; },
                                    kEventWait));
    }
};

} // namespace

TEST(RoundReports, EachOpeningOfTheSheetStartsAFreshFormAndEveryReportIsStored) {
    ReportScreen s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, kChoiceIds)));
    ASSERT_TRUE(s.open()) << s.warningText();
    const QString first = s.controller()->questionId();

    // The menu entry, while the first question is being answered.
    ASSERT_TRUE(s.click(u"menuButton"_s));
    ASSERT_TRUE(s.click(u"reportMenuItem"_s));
    QObject *sheet = s.waitForSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(s.click(u"category_source"_s));
    ASSERT_TRUE(s.typeNote(u"Fundstelle fehlt"_s));
    s.send(sheet);

    // The feedback panel's entry, on the next question.
    s.answer();
    ASSERT_TRUE(s.click(u"primaryButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->index() == 1; }, kEventWait));
    const QString second = s.controller()->questionId();
    s.answer();
    ASSERT_TRUE(s.clickInView(u"feedbackReport"_s));
    sheet = s.waitForSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(s.item(u"reportMessage"_s), nullptr) << "no thanks for a report not yet made";
    ASSERT_TRUE(s.item(u"submitReport"_s)) << "the form shows";
    EXPECT_TRUE(s.item(u"category_solution"_s)->property("checked").toBool()) << "the default category again";
    EXPECT_EQ(s.noteBox()->property("text").toString(), QString()) << "an empty note";
    EXPECT_TRUE(s.texts().contains(u"Frage "_s + second));
    ASSERT_TRUE(s.typeNote(u"Tippfehler im Fall"_s));
    s.send(sheet);

    const auto rows = s.reports();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].questionId, first);
    EXPECT_EQ(rows[0].category, u"source"_s);
    EXPECT_EQ(rows[0].note, u"Fundstelle fehlt"_s);
    EXPECT_EQ(rows[1].questionId, second);
    EXPECT_EQ(rows[1].category, u"solution"_s);
    EXPECT_EQ(rows[1].note, u"Tippfehler im Fall"_s);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

TEST(RoundReports, APastedTextIsCutToTheLimitBeforeTheFieldTakesItAndFurtherKeysAreRefused) {
    const int limit = report_texts::kNoteMaxLength;
    // A megabyte, which the field would lay out for most of a minute.
    QString pasted;
    while (pasted.size() < 1024 * 1024)
        pasted += u"Rechtssatz RS0012345 des OGH zur Fundstelle. "_s;
    QGuiApplication::clipboard()->setText(pasted);

    // Into the empty note with Ctrl+V, and behind a typed start with Shift+Insert.
    const struct {
        QString typedFirst;
        Qt::Key key;
        Qt::KeyboardModifier modifier;
    } pastes[] = {
        {QString(), Qt::Key_V, Qt::ControlModifier},
        {u"Siehe "_s, Qt::Key_Insert, Qt::ShiftModifier},
    };
    ReportScreen s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, kChoiceIds)));
    ASSERT_TRUE(s.open()) << s.warningText();
    QStringList notes;
    for (const auto &paste : pastes) {
        SCOPED_TRACE(paste.typedFirst.toStdString());
        ASSERT_TRUE(s.click(u"menuButton"_s));
        ASSERT_TRUE(s.click(u"reportMenuItem"_s));
        QObject *sheet = s.waitForSheet();
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(s.typeNote(paste.typedFirst));
        QQuickItem *edit = s.window->activeFocusItem();
        ASSERT_TRUE(edit && edit->inherits("QQuickTextEdit"));
        QTextDocument *document = edit->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        // The largest insertion the document took, and the longest text its
        // layout was handed: a cut after the fact shows in both.
        int largestInsertion = 0;
        int longestLaidOut = 0;
        QObject watching;
        QObject::connect(document, &QTextDocument::contentsChange, &watching,
                         [&](int, int, int added) { largestInsertion = std::max(largestInsertion, added); });
        QObject::connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, &watching,
                         [&] { longestLaidOut = std::max(longestLaidOut, document->characterCount() - 1); });

        QTest::keyClick(s.window.get(), paste.key, paste.modifier);
        const QString expected = paste.typedFirst + pasted.left(limit - paste.typedFirst.size());
        EXPECT_EQ(edit->property("length").toInt(), limit);
        EXPECT_EQ(s.noteBox()->property("text").toString(), expected);
        typeText(s.window.get(), u"xy"_s);
        QTest::keyClick(s.window.get(), Qt::Key_Return);
        EXPECT_EQ(s.noteBox()->property("text").toString(), expected) << "the full field refuses keys";
        EXPECT_LE(largestInsertion, limit - paste.typedFirst.size());
        EXPECT_LE(longestLaidOut, limit);
        EXPECT_TRUE(s.texts().contains(QString::number(limit) + u'/' + QString::number(limit)));
        notes.append(expected.trimmed());
        s.send(sheet);
    }

    const auto rows = s.reports();
    ASSERT_EQ(rows.size(), 2u);
    notes.sort();
    EXPECT_EQ(rows[0].note, notes[0]);
    EXPECT_EQ(rows[1].note, notes[1]);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}
