/*
 * Drives the round's QML page through ScreenFixture, which starts a round from an explicit
 * question list, opens the page in a window, and offers lookup of items by object name, clicks,
 * frame waits and screenshots. Each test calls start and then open before it touches the
 * controller or any item. The QML tests then act as a learner would, with mouse and keys, and
 * check the QuizController's index and phase, the router's location, the stored session status and
 * the recorded effect calls. The ordering tests share OrderingPage to scroll before dragging by
 * handles. The QuizScreenModel tests skip the page and read the model's maps directly.
 */
#include "quiz_screen_model.h"

#include "quiz_screen_fixture.h"
#include "support/event_wait.h"

#include <QtQml/qqmlextensionplugin.h>

// Q_IMPORT_QML_PLUGIN registers statically linked QML modules with this binary; without these
// lines the page's imports would not resolve when it loads.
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

// Plays three questions, answering the second one by keyboard so that both ways of choosing reach
// the same controller path.
TEST(QuizScreen, TrainingRoundOfThreeIsPlayedByClicksAndKeysToItsResult) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, kChoiceIds)));
    ASSERT_TRUE(s.open()) << s.warningText();
    QuizController *c = s.controller();

    for (int i = 0; i < 3; ++i) {
        // The step after feedback is asynchronous, so each question first waits until the
        // controller stands at index i in the Answering phase.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->index() == i && c->phase() == QuizController::Phase::Answering; }, test::kEventWait));
        if (i == 1) {
            // The keyboard way: focus a card, Enter chooses it.
            QQuickItem *card = nullptr;
            // The card may not exist yet when the phase changes, so the pointer is assigned inside
            // the wait and is non-null once the wait passes.
            ASSERT_TRUE(QTest::qWaitFor([&] { return (card = s.item(u"answerCard0"_s)) != nullptr; }, test::kEventWait));
            // Active focus on the card makes the Return key go to the card rather than to the
            // page.
            card->forceActiveFocus();
            QTest::keyClick(s.window.get(), Qt::Key_Return);
        } else {
            ASSERT_TRUE(s.click(u"answerCard0"_s));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->hasAnswer(); }, test::kEventWait)) << "question " << i;
        // The primary button is pressed twice per question: the first press checks the answer and
        // leads to Feedback, the second moves on. After the third question this second press leads
        // to the result page.
        ASSERT_TRUE(s.click(u"primaryButton"_s));
        ASSERT_TRUE(QTest::qWaitFor([&] { return c->phase() == QuizController::Phase::Feedback; }, test::kEventWait));
        EXPECT_TRUE(s.item(u"feedbackPanel"_s) != nullptr);
        ASSERT_TRUE(s.click(u"primaryButton"_s));
    }
    // The test waits only for the suffix and then compares the full path, so a wrong round id
    // still fails.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.fx.session->router()->location().endsWith(u"/ergebnis"_s); }, test::kEventWait));
    EXPECT_EQ(s.fx.session->router()->location(), u"/runde/"_s + s.roundId + u"/ergebnis"_s);
    // The coin chime trails the last verdict by its own delay, so on a slow
    // machine it may land after the step to the result; it is not that step's cue.
    QStringList sounds = s.fx.effects.calls.filter(u"sound:"_s);
    // Every coin entry is removed, wherever it landed, before the last remaining sound is judged.
    sounds.removeAll(u"sound:"_s + QString::number(int(RoundSound::Coin)));
    ASSERT_FALSE(sounds.isEmpty());
    EXPECT_TRUE(sounds.last() == u"sound:0"_s || sounds.last() == u"sound:3"_s)
        << "select or success at the end: " << sounds.join(u' ').toStdString();
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

// Escape must open the exit dialog, and its continue button must leave the round active on its own
// page.
TEST(QuizScreen, EscapeAsksBeforeLeavingAndContinuingStays) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, kChoiceIds)));
    ASSERT_TRUE(s.open()) << s.warningText();
    // The root gets focus so that the Escape key reaches the page's key handling and not some
    // earlier focused item.
    s.root->forceActiveFocus();
    QTest::keyClick(s.window.get(), Qt::Key_Escape);
    // The dialog is looked up once, and the same object is then polled for opened and, after
    // continuing, for visible.
    QObject *dialog = s.root->findChild<QObject *>(u"exitDialog"_s);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, test::kEventWait));
    EXPECT_EQ(dialog->property("title").toString(), u"Runde unterbrechen?"_s);
    s.shoot(u"exit-dialog"_s);
    ASSERT_TRUE(s.click(u"exitContinue"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, test::kEventWait));
    EXPECT_EQ(s.fx.session->router()->location(), u"/runde/"_s + s.roundId) << "the round's page stays";
    EXPECT_TRUE(s.controller()->active());
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

// The close button opens the same exit dialog. For a round with no answers, its end button
// discards the round, returns to /start and stores the session as abandoned.
TEST(QuizScreen, DiscardingAnUnansweredRoundClosesThePage) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, kChoiceIds)));
    ASSERT_TRUE(s.open()) << s.warningText();
    ASSERT_TRUE(s.click(u"closeButton"_s));
    QObject *dialog = s.root->findChild<QObject *>(u"exitDialog"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, test::kEventWait));
    EXPECT_EQ(dialog->property("endLabel").toString(), u"Runde verwerfen"_s);
    ASSERT_TRUE(s.click(u"exitEnd"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.fx.session->router()->location() == u"/start"_s; }, test::kEventWait));
    EXPECT_FALSE(s.controller()->active());
    EXPECT_EQ(s.fx.stored(s.roundId)->status, SessionStatus::abandoned);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

// A fresh fixture per mode. The exam must show a mark button and the duel must not, and the
// equality of the two booleans checks both directions.
TEST(QuizScreen, ExamAndDuelLoadWithoutWarnings) {
    for (const QuizMode mode : {QuizMode::exam, QuizMode::duel}) {
        ScreenFixture s;
        ASSERT_TRUE(s.start(explicitRound(mode, kChoiceIds, 600)));
        ASSERT_TRUE(s.open()) << s.warningText();
        EXPECT_TRUE(s.item(u"timerPill"_s) != nullptr);
        EXPECT_EQ(s.item(u"markButton"_s) != nullptr, mode == QuizMode::exam);
        EXPECT_TRUE(s.warnings.isEmpty()) << quizModeName(mode).toStdString() << "\n" << s.warningText();
    }
}

// In a duel, after the answer is checked, the index reaches 1 with no second press of the primary
// button.
TEST(QuizScreen, DuelMovesOnByItselfAfterAnAnswer) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::duel, kChoiceIds, 600)));
    ASSERT_TRUE(s.open()) << s.warningText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.controller()->paused(); }, test::kEventWait)) << "opening starts the clock";
    ASSERT_TRUE(s.click(u"answerCard0"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->hasAnswer(); }, test::kEventWait));
    ASSERT_TRUE(s.click(u"primaryButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->index() == 1; }, test::kEventWait));
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

namespace {

// Rows are found by object name with the index appended, such as orderingRow0.
QQuickItem *orderingRow(ScreenFixture &s, int index) { return s.item(u"orderingRow"_s + QString::number(index)); }

// The centre is mapped to scene coordinates and rounded to a QPoint, which is what the QTest mouse
// functions take.
QPoint centreOf(QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

/// Carries the pressed mouse from `from` to `to` a few pixels at a time, as a hand does.
void moveInSteps(QWindow *window, QPoint from, QPoint to) {
    // One step per six pixels of Manhattan distance, at least one. For example, 60 px down gives
    // ten moves of 6 px, and the last move lands exactly on `to`.
    const int steps = std::max(1, (to - from).manhattanLength() / 6);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(window, from + (to - from) * i / steps);
}

// contentY is the Flickable's scroll offset, read as a property because the body is a QML item.
qreal contentY(QQuickItem *body) { return body->property("contentY").toReal(); }
qreal bottomOf(QQuickItem *body) {
    // The largest scroll offset, clamped at zero when the content is shorter than the view. For
    // example, contentHeight 1500 in a 420-high body gives 1080.
    return std::max<qreal>(0, body->property("contentHeight").toReal() - body->height());
}

/// An ordering round on a page scrolled so that its first piece is near the top.
struct OrderingPage {
    // The false passed to ScreenFixture is the same flag Screenshots passes as dark, so these
    // pages are light.
    ScreenFixture s;
    QQuickItem *body = nullptr;

    explicit OrderingPage(QSize size) : s(false, size) {}

    bool open() {
        // Opens a training round of the single question ZPR-009, whose rows carry drag handles.
        if (!s.start(explicitRound(QuizMode::training, {u"ZPR-009"_s})) || !s.open())
            return false;
        body = s.item(u"roundBody"_s);
        QQuickItem *first = orderingRow(s, 0);
        if (!body || !first)
            return false;
        // A frame is rendered first so that row positions and contentHeight are laid out before
        // they are measured.
        s.nextFrame();
        // The offset inside contentItem does not depend on the current scroll, so it gives the
        // row's place in the content.
        const qreal top = first->mapToItem(body->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
        // Scrolls to 100 px above the first row, clamped to the valid range. For example, a row at
        // 350 gives contentY 250, and a row at 60 gives 0.
        body->setProperty("contentY", std::clamp<qreal>(top - 100, 0, bottomOf(body)));
        s.nextFrame();
        return true;
    }

    // Looks for the dragHandle item that is shown inside the given row.
    QQuickItem *handle(int index) { return findShownItem(orderingRow(s, index), u"dragHandle"_s); }
};

} // namespace

// Dragging by the handle must reorder the pieces without moving the page's scroll position.
TEST(QuizScreen, APieceIsDraggedByItsHandleAndThePageStaysWhereItWas) {
    OrderingPage p({800, 600});
    ASSERT_TRUE(p.open()) << p.s.warningText();
    QuizController *c = p.s.controller();
    const QStringList before = c->draftOrder();
    ASSERT_GE(before.size(), 3);
    const qreal scrolled = contentY(p.body);
    // With contentY above zero, a jump to the top during the drag would change the value compared
    // at the end.
    ASSERT_GT(scrolled, 0) << "the page is scrolled, so that a jump to its top shows";

    QQuickItem *handle = p.handle(0);
    ASSERT_TRUE(handle);
    QWindow *window = p.s.window.get();
    const QPoint start = centreOf(handle);
    // Past the middle of the second piece: it makes room above.
    const QPoint drop(start.x(), centreOf(orderingRow(p.s, 1)).y() + 10);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    moveInSteps(window, start, drop);
    QTest::mouseRelease(window, Qt::LeftButton, {}, drop);

    QStringList expected = before;
    // The drop lands just past the second row's centre, so the first piece takes the second place:
    // A B C becomes B A C.
    expected.move(0, 1);
    // The test waits for any change first and then compares the exact order, so a wrong move fails
    // instead of timing out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->draftOrder() != before; }, test::kEventWait));
    EXPECT_EQ(c->draftOrder(), expected);
    p.s.nextFrame();
    EXPECT_EQ(contentY(p.body), scrolled) << "the drag does not scroll the page";
    EXPECT_TRUE(p.s.warnings.isEmpty()) << p.s.warningText();
}

// A window small enough that the list overflows, so that holding a piece at an edge must scroll
// the body.
TEST(QuizScreen, DraggingToAnEdgeOfASmallWindowScrollsUntilEveryPlaceIsReached) {
    OrderingPage p({480, 420});
    ASSERT_TRUE(p.open()) << p.s.warningText();
    QuizController *c = p.s.controller();
    const QStringList before = c->draftOrder();
    const int last = int(before.size()) - 1;
    ASSERT_GT(bottomOf(p.body) - contentY(p.body), 100) << "the list is taller than the window";
    QWindow *window = p.s.window.get();
    // The body's edges are taken in scene coordinates once. Only its content scrolls, so these
    // points stay valid during the drags.
    const QPointF bodyTop = p.body->mapToScene(QPointF(0, 0));
    const QPointF bodyBottom = p.body->mapToScene(QPointF(0, p.body->height()));

    // The first piece held at the bottom edge: the page scrolls to its end,
    // and the piece is dropped below the last one.
    QQuickItem *handle = p.handle(0);
    ASSERT_TRUE(handle);
    QPoint at = centreOf(handle);
    // Three pixels inside the bottom edge keeps the pointer over the body while it stays in the
    // edge zone.
    const QPoint edge(at.x(), int(bodyBottom.y()) - 3);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    moveInSteps(window, at, edge);
    // The button stays pressed until the scroll reaches bottomOf, so the drop happens at the end
    // of the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentY(p.body) >= bottomOf(p.body); }, test::kEventWait))
        << "scrolled to " << contentY(p.body) << " of " << bottomOf(p.body);
    QTest::mouseRelease(window, Qt::LeftButton, {}, edge);
    QStringList expected = before;
    // Dropped below the last row, the first piece moves to index last, and the others shift up by
    // one.
    expected.move(0, last);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->draftOrder() == expected; }, test::kEventWait))
        << c->draftOrder().join(u' ').toStdString() << " from " << before.join(u' ').toStdString();

    // And back up from the end to the first place by the top edge.
    p.s.nextFrame();
    // The moved piece now sits at index last. Carrying it to the top edge must scroll back to zero
    // and restore the original order.
    handle = p.handle(last);
    ASSERT_TRUE(handle);
    at = centreOf(handle);
    const QPoint top(at.x(), int(bodyTop.y()) + 3);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    moveInSteps(window, at, top);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentY(p.body) <= 0; }, test::kEventWait));
    QTest::mouseRelease(window, Qt::LeftButton, {}, top);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->draftOrder() == before; }, test::kEventWait))
        << c->draftOrder().join(u' ').toStdString();
    EXPECT_TRUE(p.s.warnings.isEmpty()) << p.s.warningText();
}

// Pictures for looking at: set LUMORA_SCREENSHOT_DIR to keep them.
TEST(QuizScreen, Screenshots) {
    // Runs only when the variable is set, so ordinary test runs skip it.
    if (qEnvironmentVariableIsEmpty("LUMORA_SCREENSHOT_DIR"))
        GTEST_SKIP() << "LUMORA_SCREENSHOT_DIR not set";
    for (const bool dark : {false, true}) {
        for (const QSize size : {QSize(1280, 900), QSize(400, 820)}) {
            // Names each picture by theme and width. For example, dark with width 400 gives the
            // suffix -dark-narrow.
            const QString suffix = (dark ? u"-dark"_s : u"-light"_s) + (size.width() > 600 ? u"-wide"_s : u"-narrow"_s);
            {
                ScreenFixture s(dark, size);
                ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {u"ZPR-006"_s})));
                ASSERT_TRUE(s.open()) << s.warningText();
                ASSERT_TRUE(s.click(u"answerCard1"_s));
                ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->hasAnswer(); }, test::kEventWait));
                s.shoot(u"question-before"_s + suffix);
                ASSERT_TRUE(s.click(u"primaryButton"_s));
                ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->phase() == QuizController::Phase::Feedback; }, test::kEventWait));
                // Fixed waits let the feedback animations settle before the picture is taken.
                QTest::qWait(500);
                s.shoot(u"question-after"_s + suffix);
                QQuickItem *body = s.item(u"roundBody"_s);
                // The body is scrolled back to the top for a second picture of the same feedback.
                body->setProperty("contentY", 0);
                s.shoot(u"question-after-top"_s + suffix);
                s.root->forceActiveFocus();
                QTest::keyClick(s.window.get(), Qt::Key_Escape);
                QTest::qWait(400);
                s.shoot(u"exit-dialog"_s + suffix);
            }
            {
                ScreenFixture s(dark, size);
                ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {u"ZPR-009"_s})));
                ASSERT_TRUE(s.open());
                // moveDown changes the draft order, which counts as an answer for the ordering
                // question.
                ASSERT_TRUE(s.click(u"moveDown"_s));
                ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->hasAnswer(); }, test::kEventWait));
                s.shoot(u"ordering-before"_s + suffix);
                ASSERT_TRUE(s.click(u"primaryButton"_s));
                ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller()->phase() == QuizController::Phase::Feedback; }, test::kEventWait));
                QTest::qWait(500);
                s.item(u"roundBody"_s)->setProperty("contentY", 0);
                s.shoot(u"ordering-after"_s + suffix);
            }
            {
                ScreenFixture s(dark, size);
                ASSERT_TRUE(s.start(explicitRound(QuizMode::exam, kChoiceIds, 600)));
                ASSERT_TRUE(s.open()) << s.warningText();
                ASSERT_TRUE(s.click(u"answerCard0"_s));
                s.shoot(u"exam-question"_s + suffix);
                ASSERT_TRUE(s.click(u"overviewButton"_s));
                QTest::qWait(400);
                s.shoot(u"exam-overview"_s + suffix);
                // The first Escape follows the overview opened before it. The second, after the
                // root takes focus, is the one whose picture is named exam-exit-dialog.
                QTest::keyClick(s.window.get(), Qt::Key_Escape);
                QTest::qWait(400);
                s.root->forceActiveFocus();
                QTest::keyClick(s.window.get(), Qt::Key_Escape);
                QTest::qWait(400);
                s.shoot(u"exam-exit-dialog"_s + suffix);
            }
        }
    }
}

TEST(QuizScreenModel, ExamBarFollowsDraftsAndPosition) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::exam, kChoiceIds, 600)));
    // The model needs both the session object and the round id, and its controller is read only
    // after the round status arrives.
    QuizScreenModel vm;
    vm.setSessionObject(s.fx.session.get());
    vm.setSessionId(s.roundId);
    QuizController *c = vm.controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->status() == QuizController::Status::Round; }, test::kEventWait));
    QVariantMap bar = vm.bottomBar();
    EXPECT_EQ(bar.value(u"kind"_s).toString(), u"exam"_s);
    EXPECT_EQ(bar.value(u"primaryLabel"_s).toString(), u"Überspringen"_s);
    EXPECT_FALSE(bar.value(u"backEnabled"_s).toBool());
    // Three questions with none answered show 3 open. After one choice, the same label shows 2.
    EXPECT_EQ(bar.value(u"overviewLabel"_s).toString(), u"Übersicht · 3 offen"_s);
    EXPECT_TRUE(bar.value(u"showHandInNow"_s).toBool());

    // The first option in the controller's answer order is chosen through the model, as a card
    // would choose it.
    vm.chooseOption(c->answerOrder().first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->hasAnswer(); }, test::kEventWait));
    bar = vm.bottomBar();
    EXPECT_EQ(bar.value(u"primaryLabel"_s).toString(), u"Weiter"_s);
    EXPECT_EQ(bar.value(u"overviewLabel"_s).toString(), u"Übersicht · 2 offen"_s);
    EXPECT_FALSE(vm.showFeedback()) << "an exam shows no marks";
    EXPECT_EQ(vm.cards().first().toMap().value(u"mark"_s).toString(), u"none"_s);
    EXPECT_EQ(vm.segments().first().toMap().value(u"fill"_s).toString(), u"draft"_s);

    // Index 2 is the last of three, so the primary button turns into the hand-in action, the
    // separate hand-in offer disappears and Back becomes enabled.
    c->goTo(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->index() == 2; }, test::kEventWait));
    bar = vm.bottomBar();
    EXPECT_EQ(bar.value(u"primaryLabel"_s).toString(), u"Abgeben"_s);
    EXPECT_EQ(bar.value(u"primaryAction"_s).toString(), u"handIn"_s);
    EXPECT_FALSE(bar.value(u"showHandInNow"_s).toBool());
    EXPECT_TRUE(bar.value(u"backEnabled"_s).toBool());
    const QVariantList cells = vm.overviewCells();
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells.at(0).toMap().value(u"accessibleName"_s).toString(), u"Frage 1, beantwortet"_s);
    EXPECT_TRUE(cells.at(2).toMap().value(u"current"_s).toBool());
    EXPECT_TRUE(vm.showTimeBand());
    // The 600 passed to explicitRound shows here as 10:00, since 600 seconds are ten minutes.
    EXPECT_EQ(vm.timeBand(), u"Die Zeit läuft weiter · noch 10:00"_s);
}

TEST(QuizScreenModel, WrongAnswerInTrainingGivesTheVerdictAndEffects) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, {u"ZPR-001"_s, u"ZPR-003"_s})));
    QuizScreenModel vm;
    vm.setSessionObject(s.fx.session.get());
    vm.setSessionId(s.roundId);
    QuizController *c = vm.controller();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->status() == QuizController::Status::Round; }, test::kEventWait));
    const Question *q = s.fx.session->boot().catalog->questionById(c->questionId());
    QString wrong;
    // Keeps the last option in answer order that is not among the question's correct ids.
    for (const QString &id : c->answerOrder()) {
        if (!q->correctAnswerIds->contains(id))
            wrong = id;
    }
    ASSERT_FALSE(wrong.isEmpty());
    EXPECT_EQ(vm.bottomBar().value(u"primaryEnabled"_s).toBool(), false) << "nothing chosen yet";
    vm.chooseOption(wrong);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->hasAnswer(); }, test::kEventWait));
    // The spy is created after choosing and before checking, so it counts only the reveal caused
    // by primaryAction.
    QSignalSpy reveal(&vm, &QuizScreenModel::revealFeedback);
    vm.primaryAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c->phase() == QuizController::Phase::Feedback; }, test::kEventWait));
    EXPECT_EQ(reveal.count(), 1);
    const QVariantMap feedback = vm.feedback();
    EXPECT_EQ(feedback.value(u"headline"_s).toString(), u"Falsch."_s);
    EXPECT_EQ(feedback.value(u"detail"_s).toString(), u"Genau dafür übst du. Die Frage kommt in der Lernkartei wieder."_s);
    EXPECT_EQ(feedback.value(u"color"_s).toString(), u"#ffa4461a"_s);
    EXPECT_FALSE(feedback.value(u"showSolution"_s).toBool());
    EXPECT_EQ(vm.bottomBar().value(u"primaryLabel"_s).toString(), u"Nächste Frage"_s);
    // The exact list fixes both which effects fire for a wrong answer and the order in which they
    // fire.
    EXPECT_EQ(s.fx.effects.calls, (QStringList{u"click"_s, u"selection"_s, u"sound:0"_s, u"sound:2"_s, u"error"_s}));
    bool sawWrongMark = false;
    for (const QVariant &card : vm.cards())
        sawWrongMark |= card.toMap().value(u"mark"_s).toString() == u"wrongChosen"_s;
    EXPECT_TRUE(sawWrongMark);
}
