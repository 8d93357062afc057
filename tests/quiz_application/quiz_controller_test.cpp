/*
 * Drives QuizController end to end over a real database on the app's database worker. Each case
 * starts a session through SessionService, then opens a controller with a page object the way the
 * round screen does. It then awaits the controller's coroutine actions and checks its properties,
 * its signals and the stored rows. The FakeClock only moves when a case moves it, so deadlines and
 * durations are exact, and direct tick() calls fire the timer at chosen moments. Failures come
 * from a SQLite trigger that aborts inserts into one table, and holdWorker pins the worker so an
 * action is still running when its page closes.
 */
#include "round_fixture.h"

#include "data/db/app_database.h"
#include "data/db/tables/learning_state_tables.h"
#include "features/quiz/application/quiz_controller.h"
#include "support/event_wait.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <qcoro/qcorotask.h>

using namespace lumora;
using namespace lumora::db;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Status = QuizController::Status;
using Phase = QuizController::Phase;

/// The same catalog and rules as the service tests, on the app's database
/// worker, with controllers opened as the round screen opens them.
class QuizControllerTest : public ::testing::Test {
protected:
    // Opens the app database with both of its paths in this case's own temporary directory.
    QuizControllerTest() { database = AppDatabase::open({dir.path(), dir.path()}); }
    // Controllers keep a reference to *database, so they are destroyed first and the database is
    // closed last.
    ~QuizControllerTest() override {
        controllers.clear();
        pages.clear();
        database->close();
    }

    // Rebuilds the dependencies from the fixture's current fields on each call. The achievement
    // evaluator hands out nextUnlocks and resets it to empty, so a planted unlock is returned by
    // exactly one evaluation.
    SessionService::Dependencies deps() {
        return SessionService::Dependencies{clock, catalog, rules, akten, uuids, random, [] { return 10; },
                                            [this](Db &) { return std::exchange(nextUnlocks, {}); }};
    }

    // Runs f on the database worker and blocks until it is done. For a void f it only waits;
    // otherwise it returns f's result, so a case can read the store between controller steps.
    template <class F>
    auto query(F f) {
        auto future = database->run(std::move(f));
        if constexpr (std::is_void_v<std::invoke_result_t<F, Db &>>)
            future.waitForFinished();
        else
            return future.result();
    }

    // Starts a session with exactly the given questions (questionCount is their number) and an
    // optional limit in seconds. Returns the new id, or an empty string when the service gave
    // none.
    QString start(QuizMode mode, const QStringList &ids, std::optional<int> limit = std::nullopt) {
        const QuizConfig config({.mode = mode,
                                 .questionCount = int(ids.size()),
                                 .timeLimitSeconds = limit,
                                 .questionIds = ids});
        return query([d = deps(), config](Db &db) { return SessionService(db, d).start(config); })
            .sessionId.value_or(QString());
    }

    /// The controller with a page showing it, as the round screen opens it.
    QuizController &open(const QString &id) {
        // The fixture owns the controller, so the returned reference stays valid until teardown.
        controllers.push_back(std::make_unique<QuizController>(id, QuizController::Dependencies{*database, deps()}));
        QuizController &c = *controllers.back();
        // A bare QObject plays the page. pageOpened starts the load, and the wait below fails
        // softly if Loading lasts longer than kEventWait.
        pages.push_back(std::make_unique<QObject>());
        c.pageOpened(pages.back().get());
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.status() != Status::Loading; }, test::kEventWait));
        return c;
    }
    /// The page `open` made for the controller opened last.
    QObject *lastPage() const { return pages.back().get(); }

    // Reads the session through a fresh repository on the worker; a missing row gives nullopt.
    std::optional<SessionStatus> storedStatus(const QString &id) {
        const auto stored = query([this, id](Db &db) { return SessionRepository(db, clock).load(id); });
        return stored ? std::optional(stored->status) : std::nullopt;
    }

    /// Lets more than a second of event loop pass, told by the ticks of
    /// another timed round shown meanwhile: enough for a round's own tick
    /// (or a duel's advance) to have happened.
    void letTicksPass() {
        // The probe is a separate one-question exam with an hour's limit, so it keeps running and
        // ticking for the whole wait. Two timeChanged signals mean two of its ticks happened. The
        // probe also becomes the last opened controller and page.
        QuizController &probe = open(start(QuizMode::exam, {u"c6"_s}, 3600));
        QSignalSpy ticks(&probe, &QuizController::timeChanged);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, test::kEventWait));
    }

    template <class T>
    T await(QCoro::Task<T> task) {
        // QCoro::waitFor spins an event loop until the task ends, so signals and queued worker
        // results are delivered in the meantime.
        return QCoro::waitFor(std::move(task));
    }
    void await(QCoro::Task<> task) { QCoro::waitFor(std::move(task)); }

    /// Answers the current question correctly (typed answers wrong, to reach the self-assessment).
    void enterAnswer(QuizController &c) {
        // Grundschuld is not the accepted Hypothek. Option a is the correct one in every question
        // built by choiceQuestion.
        const Question *q = catalog->questionById(c.questionId());
        if (q->type == QuestionType::shortText)
            await(c.setTextAsync(u"Grundschuld"_s));
        else
            await(c.toggleChoiceAsync(u"a"_s));
    }

    void failWrites(const char *table) {
        // The trigger aborts every insert into the table with the message disk full, which the
        // failure cases look for in errorText. The trigger has a fixed name, so healWrites must
        // drop it before another table can be failed.
        const std::string sql = std::string("CREATE TRIGGER fail_writes BEFORE INSERT ON ") + table +
                                " BEGIN SELECT RAISE(ABORT, 'disk full'); END";
        query([sql](Db &db) { db.rawStatement(sql); });
    }
    void healWrites() {
        query([](Db &db) { db.rawStatement("DROP TRIGGER fail_writes"); });
    }

    /// Keeps the database worker busy until the returned gate is released,
    /// so that work started meanwhile cannot end before the test moves on.
    std::shared_ptr<QSemaphore> holdWorker() {
        // The semaphore starts with no permits, so the queued job blocks in acquire until the case
        // calls release. The job shares ownership of the gate, so it stays valid on both sides.
        auto gate = std::make_shared<QSemaphore>();
        database->run([gate](Db &) {
            gate->acquire();
            return 0;
        });
        return gate;
    }

    TempDir dir;
    std::unique_ptr<AppDatabase> database;
    FakeClock clock{kStart};
    SequentialUuidSource uuids;
    // A fixed seed makes random draws repeat from run to run.
    SeededRandomSource random{7};
    RewardRules rules{testRewards()};
    QList<AkteDef> akten;
    /// What the next achievement evaluation unlocks.
    AchievementEvaluation nextUnlocks;
    // The service catalog plus m1, a multiple-choice question with options a, b and c, of which a
    // and c are correct.
    std::shared_ptr<const Catalog> catalog = catalogOf([] {
        QList<Question> list;
        for (int i = 1; i <= 6; ++i)
            list.push_back(choiceQuestion(u"c"_s + QString::number(i)));
        list.push_back(textQuestion(u"t1"_s));
        Question multi = choiceQuestion(u"m1"_s);
        multi.type = QuestionType::multipleChoice;
        multi.answers.push_back(Answer{u"c"_s, u"C"_s});
        multi.correctAnswerIds = QStringList{u"a"_s, u"c"_s};
        list.push_back(multi);
        return list;
    }());
    // Pages are owned here, and one case erases its page from this list to destroy it while the
    // controller lives on.
    std::vector<std::unique_ptr<QuizController>> controllers;
    std::vector<std::unique_ptr<QObject>> pages;
};

// Two choice questions and one typed question. 4 s pass before each submit, and the stored
// attempts show that as durationMs. Coins are 3 for each correct choice and 0 for the
// self-assessed typed answer: 3 + 3 + 0 = 6.
TEST_F(QuizControllerTest, TrainingRoundOfThreeFromFirstAnswerToResult) {
    const QString id = start(QuizMode::training, {u"c1"_s, u"c2"_s, u"t1"_s});
    QuizController &c = open(id);
    QSignalSpy result(&c, &QuizController::resultReady);
    ASSERT_EQ(c.status(), Status::Round);
    EXPECT_EQ(c.itemCount(), 3);
    EXPECT_EQ(c.title(), u"Freies Training"_s);

    std::optional<SessionSummary> summary;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(c.index(), i);
        EXPECT_EQ(c.phase(), Phase::Answering);
        EXPECT_FALSE(c.hasAnswer());
        const bool typed = c.questionId() == u"t1"_s;
        enterAnswer(c);
        EXPECT_TRUE(c.hasAnswer());
        clock.advanceMs(4'000);
        const auto grade = await(c.submitAsync());
        ASSERT_TRUE(grade);
        EXPECT_FALSE(c.busy());
        // The typed answer grades wrong. It stays in SelfAssessment, with input locked, until
        // selfAssessAsync(true) turns the outcome to correct, and it earns no coins.
        if (typed) {
            EXPECT_EQ(grade->outcome, Outcome::wrong);
            EXPECT_EQ(c.phase(), Phase::SelfAssessment);
            EXPECT_FALSE(c.unlocked());
            await(c.selfAssessAsync(true));
            EXPECT_EQ(c.attemptOutcome(), u"correct"_s);
            EXPECT_EQ(c.lastRecordCoins(), 0);
        } else {
            EXPECT_EQ(grade->outcome, Outcome::correct);
            EXPECT_EQ(c.lastRecordCoins(), 3);
        }
        EXPECT_EQ(c.phase(), Phase::Feedback);
        EXPECT_EQ(c.answeredCount(), i + 1);
        // nextAsync after the last question finishes the round. Only the value from the final
        // iteration is checked.
        summary = await(c.nextAsync());
        EXPECT_FALSE(c.busy());
    }

    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->total, 3);
    EXPECT_EQ(summary->correct, 3);
    EXPECT_EQ(summary->xp, 10 + 10 + 5 + 20);
    EXPECT_EQ(summary->coins, 6);
    EXPECT_EQ(c.status(), Status::Result);
    EXPECT_EQ(result.count(), 1);
    EXPECT_EQ(c.summaryMap().value(u"xp"_s).toInt(), 45);
    // Every attempt row carries the 4,000 ms the clock moved before its submit.
    const auto attempts = query([this, id](Db &db) { return SessionRepository(db, clock).attempts(id); });
    ASSERT_EQ(attempts.size(), 3u);
    for (const AttemptRow &a : attempts)
        EXPECT_EQ(a.durationMs, std::optional<qint64>(4'000));
}

TEST_F(QuizControllerTest, AchievementsUnlockedByTheFinishReachTheOpenRoundsSummary) {
    QuizController &c = open(start(QuizMode::training, {u"c1"_s}));
    QSignalSpy result(&c, &QuizController::resultReady);
    await(c.toggleChoiceAsync(u"a"_s));
    await(c.submitAsync());
    // The unlock is planted after the answer and before the finishing nextAsync, so only the
    // evaluation run by the finish can return it.
    nextUnlocks.unlocked = {AchievementUnlock{u"first_round"_s, 0}};

    const auto summary = await(c.nextAsync());

    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->achievements, QStringList{u"first_round"_s});
    ASSERT_EQ(result.count(), 1);
    ASSERT_TRUE(c.state()->summary);
    EXPECT_EQ(c.state()->summary->achievements, QStringList{u"first_round"_s}) << "the result page reads this one";
    EXPECT_EQ(c.summaryMap().value(u"achievements"_s).toStringList(), QStringList{u"first_round"_s});
}

TEST_F(QuizControllerTest, FailedAnswerClearsBusyReportsAndLeavesTheQuestionOpen) {
    // With inserts into attempts failing, the submit fails, but the draft, the Answering phase and
    // the open input must survive. That way the same answer can be submitted again once the
    // trigger is gone.
    QuizController &c = open(start(QuizMode::training, {u"c1"_s}));
    QSignalSpy failed(&c, &QuizController::failed);
    await(c.toggleChoiceAsync(u"a"_s));
    failWrites("attempts");

    EXPECT_FALSE(await(c.submitAsync()));

    EXPECT_FALSE(c.busy());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(c.errorText().contains(u"disk full"_s)) << c.errorText().toStdString();
    EXPECT_EQ(c.phase(), Phase::Answering);
    EXPECT_TRUE(c.unlocked());
    EXPECT_TRUE(c.hasAnswer());

    healWrites();
    EXPECT_TRUE(await(c.submitAsync()));
    EXPECT_EQ(c.phase(), Phase::Feedback);
}

TEST_F(QuizControllerTest, FailedFinishKeepsTheRoundActiveAndCanBeRepeated) {
    QuizController &c = open(start(QuizMode::training, {u"c1"_s}));
    await(c.toggleChoiceAsync(u"a"_s));
    await(c.submitAsync());
    // Inserts into xp_events fail, so the finish breaks after the answer was stored. The round
    // stays active, and a finish after healing succeeds with the one correct answer.
    failWrites("xp_events");

    EXPECT_FALSE(await(c.finishAsync()));
    EXPECT_FALSE(c.busy());
    EXPECT_TRUE(c.active());
    EXPECT_FALSE(c.errorText().isEmpty());

    healWrites();
    const auto summary = await(c.finishAsync());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->correct, 1);
    EXPECT_EQ(c.status(), Status::Result);
}

TEST_F(QuizControllerTest, SecondFinishWhileTheFirstRunsStartsNothing) {
    QuizController &c = open(start(QuizMode::training, {u"c1"_s}));
    // The first finish is started but not awaited, which leaves the controller busy. A second call
    // during it returns empty at once; a call after it ends returns the same summary again.
    auto first = c.finishAsync();
    EXPECT_TRUE(c.busy());
    EXPECT_FALSE(await(c.finishAsync()));
    const auto summary = await(std::move(first));
    ASSERT_TRUE(summary);
    EXPECT_EQ(await(c.finishAsync()), summary);
}

TEST_F(QuizControllerTest, ExamIsHandedInByTheTickOnceItsDeadlinePassed) {
    // Exam of three with 60 s. Submitting an exam answer returns no grade but counts the question
    // as answered. After 45 s, 15 s remain and the timer is urgent. After 16 s more, remainingMs
    // is -1,000 while the label stops at 00:00, and the next tick hands in 1 correct and 2
    // skipped.
    const QString id = start(QuizMode::exam, {u"c1"_s, u"c2"_s, u"c3"_s}, 60);
    QuizController &c = open(id);
    await(c.toggleChoiceAsync(u"a"_s));
    EXPECT_FALSE(await(c.submitAsync()));
    EXPECT_EQ(c.answeredCount(), 1);
    EXPECT_EQ(c.openCount(), 2);
    EXPECT_EQ(c.remainingMs(), 60'000);
    EXPECT_EQ(c.timerLabel(), u"01:00"_s);
    EXPECT_FALSE(c.timerUrgent());

    clock.advanceMs(45'000);
    c.tick();
    EXPECT_TRUE(c.active());
    EXPECT_TRUE(c.timerUrgent());

    clock.advanceMs(16'000);
    EXPECT_EQ(c.remainingMs(), -1'000);
    EXPECT_EQ(c.timerLabel(), u"00:00"_s);
    c.tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.status() == Status::Result; }, test::kEventWait));
    EXPECT_FALSE(c.busy());
    const QVariantMap s = c.summaryMap();
    EXPECT_TRUE(s.value(u"timedOut"_s).toBool());
    EXPECT_EQ(s.value(u"correct"_s).toInt(), 1);
    EXPECT_EQ(s.value(u"skipped"_s).toInt(), 2);
}

TEST_F(QuizControllerTest, ExamReopenedAfterItsDeadlineIsHandedInOnTheFirstTick) {
    const QString id = start(QuizMode::exam, {u"c1"_s}, 60);
    // An hour passes between start and open, so the load still shows a round and only the first
    // tick hands it in as timed out.
    clock.advanceMs(3'600'000);
    QuizController &c = open(id);
    EXPECT_EQ(c.status(), Status::Round);
    c.tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.status() == Status::Result; }, test::kEventWait));
    EXPECT_TRUE(c.summaryMap().value(u"timedOut"_s).toBool());
}

TEST_F(QuizControllerTest, FailingAutomaticHandInBacksOffFromTwoSecondsToAMinute) {
    // The deadline has passed and xp_events inserts fail, so every hand-in attempt fails. The loop
    // checks that ticks inside the back-off window start nothing and that the failure count grows
    // only on the listed rows.
    QuizController &c = open(start(QuizMode::exam, {u"c1"_s}, 60));
    QSignalSpy failed(&c, &QuizController::failed);
    failWrites("xp_events");
    clock.advanceMs(61'000);

    // Each row: time since the previous tick, whether that tick tries again.
    // The waits after failures 1, 2, 3 … are 2, 4, 8, 16, 32 and then 60 s.
    const struct {
        qint64 afterMs;
        bool tries;
    } ticks[] = {
        {0, true},           {1'000, false}, {1'000, true},   // 2 s
        {3'000, false},      {1'000, true},                   // 4 s
        {7'999, false},      {1, true},                       // 8 s
        {16'000, true},      {32'000, true},                  // 16 s, 32 s
        {59'000, false},     {1'000, true},                   // capped at 60 s
        {60'000, true},
    };
    // Failures expected so far. After the rows 0, 1,000 and 1,000 it is 2, because the third tick
    // comes 2 s after the first failure.
    int tries = 0;
    for (const auto &t : ticks) {
        clock.advanceMs(t.afterMs);
        c.tick();
        if (t.tries)
            ++tries;
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed.count() == tries && !c.busy(); }, test::kEventWait))
            << "after " << t.afterMs << " ms: " << failed.count() << " failures, " << tries << " expected";
        EXPECT_TRUE(c.active());
    }
    EXPECT_FALSE(c.errorText().isEmpty()) << "the failure is shown";

    healWrites();
    // After healing, a tick a full minute later is past any back-off and hands the exam in.
    clock.advanceMs(60'000);
    c.tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.status() == Status::Result; }, test::kEventWait));
    EXPECT_TRUE(c.summaryMap().value(u"timedOut"_s).toBool());
}

TEST_F(QuizControllerTest, ExamWhosePageClosedIsHandedInOnlyOnceAPageShowsItAgain) {
    enum class Leaving { laterFromTheExitDialog, pageClosed, pageDestroyed };
    // Runs once for each way of leaving: the Later exit, pageClosed, and destroying the page
    // object. In each run the exam's deadline passes while hidden. A tick must then neither start
    // a hand-in nor change the stored active status, and the hand-in follows only once a page
    // shows the exam again.
    for (const Leaving leaving : {Leaving::laterFromTheExitDialog, Leaving::pageClosed, Leaving::pageDestroyed}) {
        SCOPED_TRACE(int(leaving));
        const QString id = start(QuizMode::exam, {u"c1"_s, u"c2"_s}, 60);
        QuizController &c = open(id);
        QObject *page = lastPage();
        await(c.toggleChoiceAsync(u"a"_s));
        QSignalSpy result(&c, &QuizController::resultReady);
        switch (leaving) {
        case Leaving::laterFromTheExitDialog: await(c.exitAsync(QuizController::ExitChoice::Later)); break;
        case Leaving::pageClosed: c.pageClosed(page); break;
        case Leaving::pageDestroyed:
            // Destroying the page object, with no call on the controller, must be enough for it to
            // count as gone.
            std::erase_if(pages, [page](const auto &p) { return p.get() == page; });
            break;
        }
        EXPECT_FALSE(c.shown());

        clock.advanceMs(61'000);
        // Gives the controller's own timer time to fire while hidden, so ticks it sends itself are
        // covered too.
        ASSERT_NO_FATAL_FAILURE(letTicksPass());
        c.tick();
        EXPECT_FALSE(c.busy()) << "no hand-in started";
        EXPECT_TRUE(c.active());
        EXPECT_EQ(storedStatus(id), SessionStatus::active);
        EXPECT_EQ(result.count(), 0);

        // Shown again: the first tick hands the round in as timed out.
        QObject reopened;
        c.pageOpened(&reopened);
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.count() == 1; }, test::kEventWait));
        EXPECT_EQ(c.status(), Status::Result);
        EXPECT_TRUE(c.summaryMap().value(u"timedOut"_s).toBool());
        EXPECT_EQ(c.summaryMap().value(u"correct"_s).toInt(), 1);
        EXPECT_EQ(storedStatus(id), SessionStatus::finished);
    }
}

// Each block pins the worker so the action is still running when its page closes. The stored
// outcome still happens, but the signals that would drive the page stay silent.
TEST_F(QuizControllerTest, ActionsEndingAfterTheirPageClosedGiveThePageNoCues) {
    {
        SCOPED_TRACE("a duel's answer: no verdict sound, no advance");
        QuizController &c = open(start(QuizMode::duel, {u"c1"_s, u"c2"_s}, 90));
        QSignalSpy graded(&c, &QuizController::graded);
        await(c.toggleChoiceAsync(u"a"_s));
        const auto gate = holdWorker();
        auto submitting = c.submitAsync();
        c.pageClosed(lastPage());
        gate->release();
        EXPECT_TRUE(await(std::move(submitting))) << "the answer is recorded all the same";
        EXPECT_EQ(c.phase(), Phase::Feedback);
        // Leaves time for the duel's advance to fire if it had been scheduled; index 0 shows it
        // was not.
        ASSERT_NO_FATAL_FAILURE(letTicksPass());
        EXPECT_EQ(graded.count(), 0);
        EXPECT_EQ(c.index(), 0);
    }
    {
        SCOPED_TRACE("a finish: no way to the result");
        QuizController &c = open(start(QuizMode::training, {u"c2"_s}));
        QSignalSpy result(&c, &QuizController::resultReady);
        const auto gate = holdWorker();
        auto finishing = c.finishAsync();
        c.pageClosed(lastPage());
        gate->release();
        // The finish completes and the status is Result, yet resultReady is not emitted.
        EXPECT_TRUE(await(std::move(finishing)));
        EXPECT_EQ(c.status(), Status::Result);
        EXPECT_EQ(result.count(), 0);
    }
    {
        SCOPED_TRACE("a failure: kept, not announced");
        QuizController &c = open(start(QuizMode::training, {u"c3"_s}));
        QSignalSpy failed(&c, &QuizController::failed);
        failWrites("attempts");
        await(c.toggleChoiceAsync(u"a"_s));
        const auto gate = holdWorker();
        auto submitting = c.submitAsync();
        c.pageClosed(lastPage());
        gate->release();
        EXPECT_FALSE(await(std::move(submitting)));
        healWrites();
        EXPECT_EQ(failed.count(), 0);
        // The error is kept in errorText even though failed was not emitted.
        EXPECT_FALSE(c.errorText().isEmpty());
        EXPECT_FALSE(c.busy());
    }
}

TEST_F(QuizControllerTest, ExamRulesForSubmittingAndMoving) {
    // An exam moves both ways with goTo, while nextAsync on the last question returns nothing and
    // stays there. Reveal records no outcome, and a mark is not an answer, so both questions count
    // as unanswered in the hand-in message.
    QuizController &c = open(start(QuizMode::exam, {u"c1"_s, u"c2"_s}, 600));
    await(c.goToAsync(1));
    EXPECT_EQ(c.index(), 1);
    await(c.goToAsync(0));
    EXPECT_EQ(c.index(), 0);
    await(c.goToAsync(1));
    EXPECT_FALSE(await(c.nextAsync()));
    EXPECT_EQ(c.index(), 1);
    EXPECT_TRUE(c.active());
    await(c.revealAsync());
    EXPECT_TRUE(c.attemptOutcome().isEmpty());
    await(c.toggleMarkAsync());
    EXPECT_TRUE(c.marked());
    EXPECT_EQ(c.handInMessage(), u"2 Fragen sind noch unbeantwortet und werden als „nicht beantwortet“ gewertet."_s);
}

TEST_F(QuizControllerTest, TrainingMovesOnlyForwardAndOnlyAfterAnAnswer) {
    // Training refuses nextAsync before an answer and refuses goTo backwards. The wrong answer b
    // is still enough to move on, and reveal ends a question in Feedback with the outcome
    // revealed.
    QuizController &c = open(start(QuizMode::training, {u"c1"_s, u"c2"_s}));
    await(c.nextAsync());
    EXPECT_EQ(c.index(), 0);
    await(c.toggleChoiceAsync(u"b"_s));
    await(c.submitAsync());
    await(c.nextAsync());
    EXPECT_EQ(c.index(), 1);
    await(c.goToAsync(0));
    EXPECT_EQ(c.index(), 1);
    await(c.revealAsync());
    EXPECT_EQ(c.attemptOutcome(), u"revealed"_s);
    EXPECT_EQ(c.phase(), Phase::Feedback);
}

TEST_F(QuizControllerTest, NoneOptionOfAMultipleChoiceQuestion) {
    // Choosing none clears the chosen ids, and toggling it off leaves no answer. The draft then
    // lists a before c although c was chosen first.
    QuizController &c = open(start(QuizMode::training, {u"m1"_s}));
    await(c.toggleChoiceAsync(u"a"_s));
    await(c.toggleNoneAsync());
    EXPECT_TRUE(c.draftNone());
    EXPECT_TRUE(c.draftIds().isEmpty());
    await(c.toggleNoneAsync());
    EXPECT_FALSE(c.hasAnswer());
    await(c.toggleChoiceAsync(u"c"_s));
    await(c.toggleChoiceAsync(u"a"_s));
    EXPECT_EQ(c.draftIds(), (QStringList{u"a"_s, u"c"_s}));
    EXPECT_FALSE(c.draftNone());
}

TEST_F(QuizControllerTest, DuelRecordsATypedAnswerAtOnceAndForbidsRevealing) {
    // A duel refuses reveal and records the typed answer, which is not the accepted one, as wrong
    // at once, with no self-assessment.
    QuizController &c = open(start(QuizMode::duel, {u"t1"_s}, 90));
    await(c.revealAsync());
    EXPECT_TRUE(c.attemptOutcome().isEmpty());
    await(c.setTextAsync(u"Grundschuld"_s));
    const auto grade = await(c.submitAsync());
    ASSERT_TRUE(grade);
    EXPECT_EQ(c.attemptOutcome(), u"wrong"_s);
    EXPECT_EQ(c.phase(), Phase::Feedback);
}

TEST_F(QuizControllerTest, DuelPausesItsClockWhileTheAppIsAway) {
    // 90 s limit with 40 s gone: going inactive pauses the clock at 50 s, and 300 s away leave
    // that unchanged. After resuming, 10 s bring it to 40 s. Leaving for later keeps the round
    // active and paused and emits closed once.
    QuizController &c = open(start(QuizMode::duel, {u"c1"_s, u"c2"_s}, 90));
    EXPECT_FALSE(c.paused());
    clock.advanceMs(40'000);
    c.setAppActive(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.paused(); }, test::kEventWait));
    EXPECT_EQ(c.remainingMs(), 50'000);
    EXPECT_EQ(c.timerLabel(), u"Pause"_s);
    EXPECT_EQ(c.timerSpoken(), u"Verbleibende Zeit 0 Minuten 50 Sekunden, pausiert"_s);

    clock.advanceMs(300'000);
    EXPECT_EQ(c.remainingMs(), 50'000);
    await(c.resumeTimerAsync());
    EXPECT_FALSE(c.paused());
    clock.advanceMs(10'000);
    EXPECT_EQ(c.remainingMs(), 40'000);

    QSignalSpy closed(&c, &QuizController::closed);
    await(c.exitAsync(QuizController::ExitChoice::Later));
    EXPECT_TRUE(c.paused());
    EXPECT_TRUE(c.active());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(QuizControllerTest, ADuelLeftForLaterDuringItsAdvanceStaysOnItsQuestion) {
    // An answered duel in Feedback is left for later. After the wait, neither the controller nor
    // the stored session has moved past question 0.
    QuizController &c = open(start(QuizMode::duel, {u"c1"_s, u"c2"_s}, 90));
    await(c.toggleChoiceAsync(u"a"_s));
    ASSERT_TRUE(await(c.submitAsync()));
    ASSERT_EQ(c.phase(), Phase::Feedback);

    await(c.exitAsync(QuizController::ExitChoice::Later));
    QTest::qWait(1'200); // longer than the duel's pause before it moves on

    EXPECT_EQ(c.index(), 0);
    EXPECT_EQ(c.phase(), Phase::Feedback);
    EXPECT_EQ(query([this, id = c.sessionId()](Db &db) { return SessionRepository(db, clock).load(id)->currentIndex; }),
              0);
}

TEST_F(QuizControllerTest, EndingARoundWithoutAnswersDiscardsIt) {
    // With nothing answered, ending is offered as discarding. It leaves no active round and no
    // summary.
    QuizController &c = open(start(QuizMode::training, {u"c1"_s}));
    QSignalSpy closed(&c, &QuizController::closed);
    EXPECT_EQ(c.exitEndLabel(), u"Runde verwerfen"_s);
    await(c.exitAsync(QuizController::ExitChoice::End));
    EXPECT_FALSE(c.active());
    EXPECT_FALSE(c.hasSummary());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(QuizControllerTest, ReopenedRoundFollowsTheChangedCatalog) {
    // Stored with ten questions and the position 8; five of them are gone now.
    QList<SessionItem> items;
    for (int i = 1; i <= 10; ++i)
        items.push_back(SessionItem{u"q"_s + QString::number(i), {}});
    items[1].o = {u"c"_s, u"b"_s, u"a"_s};
    const QuizConfig config({.mode = QuizMode::training, .questionCount = 10});
    // Writes through the repository directly, bypassing the service, so the catalog version v0 and
    // the index can be set freely.
    query([&](Db &db) {
        SessionRepository sessions(db, clock);
        sessions.create(u"old"_s, config, u"v0"_s, items);
        sessions.setIndex(u"old"_s, 8);
    });
    QList<Question> kept;
    for (int i = 1; i <= 5; ++i)
        kept.push_back(choiceQuestion(u"q"_s + QString::number(i)));
    kept[1].answers = {Answer{u"a"_s, u"A"_s}, Answer{u"c"_s, u"C"_s}, Answer{u"d"_s, u"D"_s}};
    catalog = catalogOf(kept);

    QuizController &c = open(u"old"_s);

    EXPECT_EQ(c.itemCount(), 5);
    EXPECT_EQ(c.index(), 4);
    // The change is flagged, but no banner is shown for it.
    EXPECT_TRUE(c.catalogChanged());
    EXPECT_FALSE(c.showCatalogBanner());
    EXPECT_EQ(c.state()->session.items[1].o, (QStringList{u"c"_s, u"a"_s, u"d"_s}));
    EXPECT_EQ(c.state()->session.items[0].o, (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(QuizControllerTest, UnreadableDraftsAndItemsNeverLockTheRoundOut) {
    const QString id = start(QuizMode::exam, {u"c1"_s, u"c2"_s}, 600);
    // The c1 draft has an unknown kind, and one item has a number as its question id. The load is
    // expected to drop both, keep c1 and c2, count only c2's readable draft as answered, and show
    // c1 without an answer.
    query([id](Db &db) {
        db.insert(SessionDrafts::insert(id, u"c1"_s, u"{\"kind\":\"telepathy\"}"_s, kStart));
        db.insert(SessionDrafts::insert(id, u"c2"_s, u"{\"kind\":\"choice\",\"ids\":[\"a\"]}"_s, kStart));
        db.rawUpdate("UPDATE quiz_sessions SET items_json = ? WHERE id = ?",
                     {SqlValue(u"[{\"q\":\"c1\",\"o\":[\"a\",\"b\"]},{\"q\":7},{\"q\":\"c2\",\"o\":[\"b\",\"a\"]}]"_s),
                      SqlValue(id)},
                     {"quiz_sessions"});
    });

    QuizController &c = open(id);

    ASSERT_EQ(c.status(), Status::Round);
    EXPECT_EQ(c.questionIds(), (QStringList{u"c1"_s, u"c2"_s}));
    EXPECT_EQ(c.answeredCount(), 1);
    EXPECT_FALSE(c.hasAnswer());
}

TEST_F(QuizControllerTest, MissingRoundFailsWithItsMessage) {
    // An id with no stored session ends loading in Failed with this message, and finish then
    // refuses to run.
    QuizController &c = open(u"nowhere"_s);
    EXPECT_EQ(c.status(), Status::Failed);
    EXPECT_EQ(c.loadError(), u"Diese Runde existiert nicht mehr."_s);
    EXPECT_FALSE(await(c.finishAsync()));
}

} // namespace
