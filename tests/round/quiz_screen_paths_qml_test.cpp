// The round page's main paths, clicked and typed through as a learner would:
// every question type in training, the exam's two ways to be handed in, a
// duel to its result, and rounds left for later and resumed.
#include "quiz_screen_fixture.h"

#include "features/catalog/domain/question_type.h"
#include "features/quiz/application/session_service.h"
#include "support/event_wait.h"

#include <set>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Phase = QuizController::Phase;

// Cards are named by display position, and the none option of a multiple choice question follows
// the last answer.
QString cardName(int index) { return u"answerCard"_s + QString::number(index); }

/// The card of an answer: cards follow the item's answer order.
QString cardOf(QuizController *c, const QString &answerId) { return cardName(int(c->answerOrder().indexOf(answerId))); }

// Returns a sorted copy; the multiple choice check compares the controller's draft ids with the
// correct ids in sorted order.
QStringList sorted(QStringList ids) {
    ids.sort();
    return ids;
}

// Every wait here uses the shared event timeout, so a stuck page fails the assertion instead of
// hanging.
bool waitFor(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, test::kEventWait); }

// Waits until the controller is at that question, answering and idle. An ASSERT inside a void
// helper only returns from the helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void waitAnswering(ScreenFixture &s, int index) {
    QuizController *c = s.controller();
    ASSERT_TRUE(waitFor([&] { return c->index() == index && c->phase() == Phase::Answering && !c->busy(); }))
        << "question " << index;
}

/// The correct card of a choice question, chosen by mouse.
void clickCorrectCard(ScreenFixture &s) {
    // The click goes through the page, so the draft is checked on the controller to confirm that
    // the card registered.
    QuizController *c = s.controller();
    const QString correct = s.question()->correctAnswerIds->first();
    ASSERT_TRUE(s.click(cardOf(c, correct)));
    ASSERT_TRUE(waitFor([&] { return c->draftIds() == QStringList{correct}; }));
}

/// Puts the pieces into the solution's order with "Nach oben" and "Nach
/// unten". An order that is right from the start is moved and moved back,
/// since only a moved order counts as an answer.
void sortWithButtons(ScreenFixture &s) {
    QuizController *c = s.controller();
    const QStringList solution = *s.question()->correctOrder;
    // Each press clicks one row's button and waits for the draft order to change. This makes every
    // move complete before the next one reads the order.
    auto press = [&](int row, const QString &button) {
        const QStringList before = c->draftOrder();
        QQuickItem *rowItem = s.item(u"orderingRow"_s + QString::number(row));
        ASSERT_TRUE(rowItem);
        QQuickItem *target = findShownItem(rowItem, button);
        ASSERT_TRUE(target && target->isEnabled()) << button.toStdString() << " on row " << row;
        // The tooltip shows that the right button was found: Nach oben for moveUp, Nach unten for
        // moveDown.
        EXPECT_EQ(target->property("toolTip").toString(), button == u"moveUp"_s ? u"Nach oben"_s : u"Nach unten"_s);
        ASSERT_TRUE(s.click(target));
        ASSERT_TRUE(waitFor([&] { return c->draftOrder() != before; })) << button.toStdString() << " on row " << row;
    };
    EXPECT_FALSE(findShownItem(s.item(u"orderingRow0"_s), u"moveUp"_s)->isEnabled()) << "the first piece cannot rise";
    // A draft already equal to the solution is first disturbed and restored by swapping rows 0 and
    // 1 twice.
    if (c->draftOrder() == solution) {
        ASSERT_NO_FATAL_FAILURE(press(0, u"moveDown"_s));
        ASSERT_NO_FATAL_FAILURE(press(1, u"moveUp"_s));
    }
    // Builds the solution from front to back, with the pieces before i already placed. If the
    // wanted piece sits just below, one moveDown on row i swaps them; otherwise the piece is
    // raised row by row up to i. For example, draft c, a, b against a, b, c: a is at 1, so row 0
    // moves down, giving a, c, b. Then b is at 2, so row 1 moves down, giving a, b, c.
    for (int i = 0; i < solution.size(); ++i) {
        int at = int(c->draftOrder().indexOf(solution.at(i)));
        if (at == i + 1) {
            ASSERT_NO_FATAL_FAILURE(press(i, u"moveDown"_s));
            continue;
        }
        for (; at > i; --at) {
            ASSERT_NO_FATAL_FAILURE(press(at, u"moveUp"_s));
        }
    }
    EXPECT_EQ(c->draftOrder(), solution);
}

/// Types as a keyboard does, one key with its character at a time (umlauts too).
void typeText(QWindow *window, const QString &text) {
    // The key code is taken from the upper-case character, with Shift added for capitals, while
    // the event's text keeps the character as typed.
    for (const QChar ch : text) {
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, window, key, QString(ch), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

/// Clicks into the text field, types and presses Enter.
void typeAndSubmit(ScreenFixture &s, const QString &text) {
    QuizController *c = s.controller();
    // The click gives the field focus, so the key events sent to the window reach it.
    ASSERT_TRUE(s.click(u"textAnswer"_s));
    typeText(s.window.get(), text);
    // Enter is pressed only after the draft matches what was typed, so the submit carries the
    // whole text.
    ASSERT_TRUE(waitFor([&] { return c->draftText() == text; })) << "typed: " << c->draftText().toStdString();
    QTest::keyClick(s.window.get(), Qt::Key_Return);
}

// Reads the feedback map the shown panel is bound to, or an empty map if no panel is shown.
QVariantMap shownFeedback(ScreenFixture &s) {
    QQuickItem *panel = s.item(u"feedbackPanel"_s);
    return panel ? panel->property("feedback").toMap() : QVariantMap{};
}

// The whole sentence must match one of the page's texts exactly.
bool dialogShows(ScreenFixture &s, const QString &text) { return s.texts().contains(text); }

/// The result of the fixture's round when it is stored as finished.
std::optional<SessionSummary> storedResult(ScreenFixture &s) {
    // Only a finished round with a stored result decodes. An active round, or a finished one
    // without result JSON, gives nullopt.
    const auto stored = s.fx.stored(s.roundId);
    if (!stored || stored->status != SessionStatus::finished || !stored->resultJson)
        return std::nullopt;
    return SessionSummary::decode(*stored->resultJson);
}

} // namespace

TEST(QuizScreenPaths, TrainingRoundOfEveryQuestionTypeIsAnsweredThroughItsOwnControl) {
    // single choice, yes/no, multiple choice, ordering, paragraph, gap text, short text
    const QStringList ids{u"ZPR-001"_s, u"ZPR-004"_s, u"ZPR-006"_s, u"ZPR-009"_s,
                          u"ZPR-002"_s, u"ZPR-005"_s, u"ZPR-008"_s};
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::training, ids)));
    ASSERT_TRUE(s.open()) << s.warningText();
    QuizController *c = s.controller();
    ASSERT_EQ(c->itemCount(), 7);

    std::set<QuestionType> played;
    for (int i = 0; i < 7; ++i) {
        ASSERT_NO_FATAL_FAILURE(waitAnswering(s, i));
        const Question *q = s.question();
        played.insert(q->type);
        // typed marks the answers that Enter submits; all others are checked with the bottom bar's
        // button after the switch.
        bool typed = true;
        switch (q->type) {
        case QuestionType::singleChoice:
            ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));
            typed = false;
            break;
        case QuestionType::yesNo: {
            // By keyboard: the card has focus, Space chooses it.
            const QString name = cardOf(c, q->correctAnswerIds->first());
            QQuickItem *card = s.item(name);
            ASSERT_TRUE(card);
            EXPECT_TRUE(card->property("card").toMap().value(u"letter"_s).toString().isEmpty()) << "yes/no has no letters";
            // Focus is forced onto the card, so Space reaches it without a mouse.
            card->forceActiveFocus();
            QTest::keyClick(s.window.get(), Qt::Key_Space);
            ASSERT_TRUE(waitFor([&] { return c->draftIds() == QStringList{q->correctAnswerIds->first()}; }));
            typed = false;
            break;
        }
        case QuestionType::multipleChoice: {
            // "Keine Antwort ist richtig" first; a real option then clears it.
            ASSERT_TRUE(s.click(cardName(int(c->answerOrder().size()))));
            ASSERT_TRUE(waitFor([&] { return c->draftNone(); }));
            for (const QString &id : *q->correctAnswerIds) {
                ASSERT_TRUE(s.click(cardOf(c, id)));
            }
            ASSERT_TRUE(waitFor([&] { return c->draftIds() == sorted(*q->correctAnswerIds); }));
            EXPECT_FALSE(c->draftNone());
            typed = false;
            break;
        }
        case QuestionType::ordering:
            ASSERT_NO_FATAL_FAILURE(sortWithButtons(s));
            typed = false;
            break;
        case QuestionType::paragraphInput:
            ASSERT_NO_FATAL_FAILURE(typeAndSubmit(s, u"226"_s));
            break;
        case QuestionType::gapText:
            ASSERT_NO_FATAL_FAILURE(typeAndSubmit(s, u"Interesse"_s));
            break;
        case QuestionType::shortText:
            // Another wording than the catalog's: the learner judges it.
            ASSERT_NO_FATAL_FAILURE(typeAndSubmit(s, u"Versäumnisurteil"_s));
            // A short text answer is not graded at once. The round moves to self-assessment, the
            // bottom button is hidden, and the learner's own yes decides.
            ASSERT_TRUE(waitFor([&] { return c->phase() == Phase::SelfAssessment; }));
            EXPECT_TRUE(s.item(u"primaryButton"_s) == nullptr) << "the card carries the choice";
            ASSERT_TRUE(s.click(u"selfYes"_s));
            break;
        }
        if (!typed) {
            ASSERT_TRUE(s.click(u"primaryButton"_s));
        }
        // Waits for feedback with an idle controller, so the panel shows this question's verdict.
        ASSERT_TRUE(waitFor([&] { return c->phase() == Phase::Feedback && !c->busy(); })) << q->id.toStdString();
        const QVariantMap feedback = shownFeedback(s);
        EXPECT_EQ(feedback.value(u"headline"_s).toString(), u"Richtig."_s) << q->id.toStdString();
        if (q->type == QuestionType::shortText) {
            EXPECT_EQ(feedback.value(u"detail"_s).toString(), u"Selbst als richtig bewertet"_s);
        }
        // The same button moves on, and after the seventh question it leads to the result page.
        ASSERT_TRUE(s.click(u"primaryButton"_s));
    }
    // Seven distinct types prove that each question id covered a different type.
    EXPECT_EQ(played.size(), 7);

    ASSERT_TRUE(s.waitForLocation(s.resultPath())) << s.location().toStdString();
    const std::optional<SessionSummary> finished = storedResult(s);
    ASSERT_TRUE(finished) << "the round is stored as finished with its result";
    const SessionSummary &summary = *finished;
    EXPECT_EQ(summary.total, 7);
    EXPECT_EQ(summary.correct, 7);
    // Every attempt is correct, and only the short text question ZPR-008 is marked as
    // self-assessed.
    for (const db::AttemptRow &attempt : s.fx.storedAttempts(s.roundId)) {
        EXPECT_EQ(attempt.outcome, u"correct"_s) << attempt.questionId.toStdString();
        EXPECT_EQ(attempt.selfAssessed, attempt.questionId == u"ZPR-008"_s) << attempt.questionId.toStdString();
    }
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

TEST(QuizScreenPaths, ExamIsHandedInByItselfAtTheDeadlineAndClosesAnOpenExitDialog) {
    ScreenFixture s;
    // An exam of the three choice questions with a limit of 600 seconds.
    ASSERT_TRUE(s.start(explicitRound(QuizMode::exam, kChoiceIds, 600)));
    ASSERT_TRUE(s.open()) << s.warningText();
    ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));

    QTest::keyClick(s.window.get(), Qt::Key_Escape);
    ASSERT_TRUE(s.waitOpened(u"exitDialog"_s));
    // Ten minutes remain because the test clock has not moved. With one of three answered, the
    // second line reports one answered and two open.
    EXPECT_TRUE(dialogShows(s, u"Die Zeit läuft weiter · noch 10:00"_s)) << s.texts().join(u'|').toStdString();
    EXPECT_TRUE(dialogShows(s, u"1 von 3 Fragen ist beantwortet, 2 sind offen. Läuft die Zeit ab, wird automatisch abgegeben."_s));

    // Moving the test clock one millisecond past 600 seconds passes the deadline without any real
    // waiting.
    s.fx.clock.advanceMs(600 * 1000 + 1);
    ASSERT_TRUE(s.waitOpened(u"exitDialog"_s, false)) << "the dialog gives way to the hand-in";
    ASSERT_TRUE(s.waitForLocation(s.resultPath())) << s.location().toStdString();
    const std::optional<SessionSummary> finished = storedResult(s);
    ASSERT_TRUE(finished) << "the round is stored as finished with its result";
    const SessionSummary &summary = *finished;
    EXPECT_TRUE(summary.timedOut);
    EXPECT_EQ(summary.total, 3);
    // Only the first question was answered before the deadline: one correct and two skipped.
    EXPECT_EQ(summary.correct, 1);
    EXPECT_EQ(summary.skipped, 2);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

TEST(QuizScreenPaths, ExamHandInAsksWithTheOpenCountAndHandsInOnConfirm) {
    // A phone's width: the bar's title gives way to timer, mark and menu.
    ScreenFixture s(false, {400, 820});
    ASSERT_TRUE(s.start(explicitRound(QuizMode::exam, kChoiceIds, 600)));
    ASSERT_TRUE(s.open()) << s.warningText();
    QuizController *c = s.controller();
    QObject *dialog = s.popup(u"handInDialog"_s);
    ASSERT_TRUE(dialog);

    ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));
    // In an exam, the button after a chosen card reads Weiter and goes straight to the next
    // question without a feedback phase.
    EXPECT_EQ(s.item(u"primaryButton"_s)->property("text").toString(), u"Weiter"_s);
    ASSERT_TRUE(s.click(u"primaryButton"_s));
    ASSERT_TRUE(waitFor([&] { return c->index() == 1; }));

    // "Jetzt abgeben" in the bottom bar; "Weiterarbeiten" stays in the exam.
    ASSERT_TRUE(s.click(u"handInNow"_s));
    ASSERT_TRUE(s.waitOpened(u"handInDialog"_s));
    EXPECT_EQ(dialog->property("title").toString(), u"Prüfungssimulation abgeben?"_s);
    EXPECT_TRUE(dialogShows(s, u"2 Fragen sind noch unbeantwortet und werden als „nicht beantwortet“ gewertet."_s))
        << s.texts().join(u'|').toStdString();
    // Declining closes the dialog and leaves the exam active.
    ASSERT_TRUE(s.click(u"confirmNo"_s));
    ASSERT_TRUE(s.waitOpened(u"handInDialog"_s, false));
    EXPECT_TRUE(c->active());

    // Through the overview to the last question, answered, then "Abgeben".
    ASSERT_TRUE(s.click(u"overviewButton"_s));
    ASSERT_TRUE(s.waitOpened(u"overviewSheet"_s));
    // Cell 2 is the third question; choosing it jumps there and closes the sheet.
    ASSERT_TRUE(s.click(u"overviewCell2"_s));
    ASSERT_TRUE(waitFor([&] { return c->index() == 2; }));
    ASSERT_TRUE(s.waitOpened(u"overviewSheet"_s, false));
    ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));
    // On the last question the same button reads Abgeben and asks before handing in.
    EXPECT_EQ(s.item(u"primaryButton"_s)->property("text").toString(), u"Abgeben"_s);
    ASSERT_TRUE(s.click(u"primaryButton"_s));
    ASSERT_TRUE(s.waitOpened(u"handInDialog"_s));
    EXPECT_TRUE(dialogShows(s, u"1 Frage ist noch unbeantwortet und werden als „nicht beantwortet“ gewertet."_s))
        << s.texts().join(u'|').toStdString();
    ASSERT_TRUE(s.click(u"confirmYes"_s));

    ASSERT_TRUE(s.waitForLocation(s.resultPath())) << s.location().toStdString();
    const std::optional<SessionSummary> finished = storedResult(s);
    ASSERT_TRUE(finished) << "the round is stored as finished with its result";
    const SessionSummary &summary = *finished;
    EXPECT_FALSE(summary.timedOut);
    // Questions 0 and 2 were answered correctly, and question 1, passed over through the overview,
    // counts as skipped.
    EXPECT_EQ(summary.correct, 2);
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

TEST(QuizScreenPaths, DuelIsPlayedToItsResult) {
    ScreenFixture s;
    ASSERT_TRUE(s.start(explicitRound(QuizMode::duel, kChoiceIds, 600)));
    ASSERT_TRUE(s.open()) << s.warningText();
    QuizController *c = s.controller();
    // Waits until the duel's clock is running before anything is chosen.
    ASSERT_TRUE(waitFor([&] { return !c->paused(); }));

    for (int i = 0; i < 3; ++i) {
        ASSERT_NO_FATAL_FAILURE(waitAnswering(s, i));
        ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));
        ASSERT_TRUE(s.click(u"primaryButton"_s));
        // The duel may leave feedback by itself and move on, so either state counts as checked.
        ASSERT_TRUE(waitFor([&] { return c->phase() == Phase::Feedback || c->index() > i; }));
        if (i == 1) {
            // "Nächste Frage" before the duel moves on by itself: one step, not two.
            ASSERT_TRUE(s.click(u"primaryButton"_s));
            ASSERT_TRUE(waitFor([&] { return c->index() == 2; }));
            // The 1.2 second wait gives any pending automatic advance time to fire. The index must
            // stay 2 with the phase still answering, so the early click caused only one step.
            QTest::qWait(1200);
            EXPECT_EQ(c->index(), 2);
            EXPECT_EQ(c->phase(), Phase::Answering);
        }
    }

    ASSERT_TRUE(s.waitForLocation(s.resultPath())) << s.location().toStdString();
    const std::optional<SessionSummary> finished = storedResult(s);
    ASSERT_TRUE(finished) << "the round is stored as finished with its result";
    const SessionSummary &summary = *finished;
    EXPECT_EQ(summary.correct, 3);
    EXPECT_FALSE(summary.timedOut);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}

TEST(QuizScreenPaths, RoundLeftForLaterResumesAtItsQuestionWithTheEntryKept) {
    struct Case {
        QuizMode mode;
        // Reopened after an app restart, from what was stored alone.
        bool restart;
    };
    // A training round is reopened in the same session. A duel with a 600 second limit is reopened
    // after a session restart, using only what was stored.
    for (const Case &tc : {Case{QuizMode::training, false}, Case{QuizMode::duel, true}}) {
        SCOPED_TRACE(quizModeName(tc.mode).toStdString());
        const bool duel = tc.mode == QuizMode::duel;
        ScreenFixture s;
        const QString before = s.location();
        ASSERT_TRUE(s.start(explicitRound(tc.mode, kChoiceIds, duel ? std::optional<int>(600) : std::nullopt)));
        ASSERT_TRUE(s.open()) << s.warningText();
        QuizController *c = s.controller();
        ASSERT_TRUE(waitFor([&] { return !c->paused(); }));

        ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));
        ASSERT_TRUE(s.click(u"primaryButton"_s));
        ASSERT_TRUE(waitFor([&] { return c->phase() == Phase::Feedback; }));
        ASSERT_TRUE(s.click(u"primaryButton"_s));
        ASSERT_NO_FATAL_FAILURE(waitAnswering(s, 1));
        const QString questionId = c->questionId();
        // The second card is chosen, whether or not it is correct, so the kept draft is checked by
        // its id.
        const QString chosen = c->answerOrder().at(1);
        ASSERT_TRUE(s.click(cardName(1)));
        ASSERT_TRUE(waitFor([&] { return c->draftIds() == QStringList{chosen}; }));

        QTest::keyClick(s.window.get(), Qt::Key_Escape);
        ASSERT_TRUE(s.waitOpened(u"exitDialog"_s));
        EXPECT_TRUE(dialogShows(s, u"Frage 2 von 3, 1 ist beantwortet. Dein Stand bleibt gespeichert."_s))
            << s.texts().join(u'|').toStdString();
        ASSERT_TRUE(s.click(u"exitLater"_s));
        ASSERT_TRUE(s.waitForLocation(before)) << s.location().toStdString();
        // A training round has no clock, so only a duel must end up paused.
        ASSERT_TRUE(waitFor([&] { return !duel || c->paused(); })) << "the duel's clock stops";

        const auto stored = s.fx.stored(s.roundId);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->status, SessionStatus::active);
        EXPECT_EQ(stored->currentIndex, 1);
        EXPECT_EQ(stored->runningSince.has_value(), false) << "no clock runs while away";
        const auto drafts = s.fx.storedDrafts(s.roundId);
        ASSERT_EQ(drafts.count(questionId), 1u);
        EXPECT_EQ(drafts.at(questionId).as<ChoiceResponse>()->ids, QSet<QString>{chosen});

        // A minute passes while the round is away; with the clock stopped, the duel's timer must
        // still read 10:00 on return.
        s.fx.clock.advanceMs(60 * 1000);
        // The page is unloaded before any restart, the same order the fixture's destructor keeps.
        s.unload();
        if (tc.restart)
            s.fx.restartSession();
        // Pushing the round's path makes it the router's current entry, which open() hands to the
        // page.
        s.fx.session->router()->push(u"/runde/"_s + s.roundId);
        ASSERT_TRUE(s.open()) << s.warningText();
        // The controller pointer is read again, since the restart can replace the controller.
        c = s.controller();
        if (duel) {
            ASSERT_TRUE(waitFor([&] { return !c->paused(); })) << "reopening starts the clock again";
            EXPECT_EQ(c->timerLabel(), u"10:00"_s) << "the minute away did not count";
        }
        EXPECT_EQ(c->index(), 1);
        EXPECT_EQ(c->answeredCount(), 1);
        EXPECT_EQ(c->draftIds(), QStringList{chosen});
        QQuickItem *card = s.item(cardName(1));
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->property("card").toMap().value(u"selected"_s).toBool()) << "the entry shows again";
        ASSERT_TRUE(s.click(u"primaryButton"_s));
        ASSERT_TRUE(waitFor([&] { return c->phase() == Phase::Feedback; })) << "the round plays on";
        EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
    }
}

TEST(QuizScreenPaths, ExamLeftForLaterIsHandedInOnlyWhenItsPageIsOpenedAgain) {
    ScreenFixture s;
    const QString before = s.location();
    ASSERT_TRUE(s.start(explicitRound(QuizMode::exam, kChoiceIds, 600)));
    ASSERT_TRUE(s.open()) << s.warningText();
    ASSERT_NO_FATAL_FAILURE(clickCorrectCard(s));
    QTest::keyClick(s.window.get(), Qt::Key_Escape);
    ASSERT_TRUE(s.waitOpened(u"exitDialog"_s));
    ASSERT_TRUE(s.click(u"exitLater"_s));
    ASSERT_TRUE(s.waitForLocation(before)) << s.location().toStdString();
    // The effect calls so far are recorded, to prove later that the closed page plays nothing.
    const QStringList heard = s.fx.effects.calls;

    // The deadline passes while the page is on its way out and after it is gone.
    s.fx.clock.advanceMs(600 * 1000 + 1);
    RoundServices *services = RoundServices::of(s.fx.session.get());
    // A second exam, started directly through the service on the database, provides a running
    // timer whose ticks mark real time passing.
    const QString probeId = *s.fx.query([deps = services->dependencies()](db::Db &db) {
        return SessionService(db, deps).start(explicitRound(QuizMode::exam, {u"ZPR-008"_s}, 3600)).sessionId;
    });
    QuizController *probe = services->controller(probeId);
    QObject probePage;
    // The probe is opened with a plain object as its page, and the same object closes it at the
    // end.
    probe->pageOpened(&probePage);
    auto letTicksPass = [&] {
        // The ticks of another timed round shown meanwhile tell that a second has passed.
        QSignalSpy ticks(probe, &QuizController::timeChanged);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, test::kEventWait));
    };
    // Ticks pass once while the page is still loaded and once after it is unloaded. In neither
    // case may the overdue exam be handed in.
    ASSERT_NO_FATAL_FAILURE(letTicksPass());
    s.unload();
    ASSERT_NO_FATAL_FAILURE(letTicksPass());
    EXPECT_EQ(s.fx.stored(s.roundId)->status, SessionStatus::active) << "not handed in behind the learner's back";
    EXPECT_EQ(s.fx.effects.calls, heard) << "no sound from a closed page";
    EXPECT_EQ(s.location(), before);

    s.fx.session->router()->push(u"/runde/"_s + s.roundId);
    // The page is loaded without open(), because open() waits for the Round status, while this
    // round should go straight to its result.
    ASSERT_TRUE(s.load(QUrl(u"qrc:/Lumora/Round/QuizScreen.qml"_s),
                       {{u"session"_s, QVariant::fromValue<QObject *>(s.fx.session.get())},
                        {u"entry"_s, QVariant::fromValue(s.routeEntry())}}))
        << s.warningText();
    ASSERT_TRUE(s.waitForLocation(s.resultPath())) << s.location().toStdString();
    const std::optional<SessionSummary> finished = storedResult(s);
    ASSERT_TRUE(finished) << "handed in on the first tick of the reopened page";
    EXPECT_TRUE(finished->timedOut);
    EXPECT_EQ(finished->correct, 1);
    // Exactly one new effect call is made, for the result.
    EXPECT_EQ(s.fx.effects.calls.size(), heard.size() + 1) << "one sound for the result";
    // Closes the probe's page, pairing the earlier pageOpened with the same object.
    probe->pageClosed(&probePage);
    EXPECT_TRUE(s.warnings.isEmpty()) << s.warningText();
}
