/*
 * Carries out a quiz round's actions against the database while keeping an in-memory view state in
 * step with it. Each action first checks the current question and mode, then hands a lambda to the
 * app database's worker through runJob. runJob turns the outcome into a value or a reported
 * failure and yields nothing if the controller or its state went away meanwhile. Most actions
 * change _state and emit stateChanged and timeChanged only after their job succeeds; drafts are
 * the exception and show before they are saved. A busy guard around grading, recording and
 * finishing keeps out actions that check the busy flag. The ticker, the duel advance and the
 * automatic hand-in only act while some page is registered as showing the round.
 */
#include "features/quiz/application/quiz_controller.h"

#include "features/economy/data/ledger_repository.h"
#include "features/quiz/application/failure_message.h"
#include "features/quiz/application/round_texts.h"
#include "features/quiz/data/session_repository.h"
#include "features/quiz/domain/quiz_format_error.h"
#include "features/quiz/domain/grader.h"

#include <QDebug>

#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <exception>
#include <variant>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// The tick interval: while the ticker runs, tick refreshes the remaining time once a second and
// spots a used-up deadline.
constexpr int kTickMs = 1000;
// A duel moves on by itself shortly after the verdict is shown.
constexpr int kDuelAdvanceMs = 900;
// Backoff bounds for the automatic hand-in after a failed finish: the waits run 2 s, 4 s, 8 s, 16
// s, 32 s, then 60 s because 64 s is capped.
constexpr qint64 kFirstHandInRetryMs = 2000;
constexpr qint64 kLongestHandInRetryMs = 60000;

/// What a database job gave: its result (monostate for a job without one),
/// or none and the message of what it threw.
template <typename R>
struct JobOutcome {
    // A void job gets std::monostate so the optional can still mark success; an empty optional
    // means the job threw.
    std::optional<std::conditional_t<std::is_void_v<R>, std::monostate, R>> value;
    QString error;
};

// Awaits the worker's future and never lets an exception escape: any throw becomes error text
// through failureMessage, and value stays empty.
template <typename R>
QCoro::Task<JobOutcome<R>> settle(QFuture<R> future) {
    JobOutcome<R> outcome;
    try {
        if constexpr (std::is_void_v<R>) {
            co_await future;
            outcome.value.emplace();
        } else {
            outcome.value = co_await future;
        }
    } catch (...) {
        outcome.error = failureMessage(std::current_exception());
    }
    co_return outcome;
}

// Indexes attempt rows by question id. When rows share a question, the later row in the vector
// wins because insert_or_assign overwrites the earlier one.
std::map<QString, db::AttemptRow> byQuestion(const std::vector<db::AttemptRow> &rows) {
    std::map<QString, db::AttemptRow> out;
    for (const db::AttemptRow &row : rows)
        out.insert_or_assign(row.questionId, row);
    return out;
}

// Typed questions are the ones whose wrong answer may be held for self-assessment in submitAsync
// instead of being recorded at once.
bool isTyped(QuestionType type) {
    return type == QuestionType::paragraphInput || type == QuestionType::shortText || type == QuestionType::gapText;
}

// The question types whose entries arrive as answer ids through toggleChoiceAsync.
bool isChoice(QuestionType type) {
    return type == QuestionType::singleChoice || type == QuestionType::multipleChoice || type == QuestionType::yesNo;
}

// Decodes the result saved with a session. A missing result gives none, and so does one that
// throws QuizFormatError (after a debug log), so an unreadable stored summary does not stop the
// load; other exception types propagate.
std::optional<SessionSummary> storedSummary(const StoredSession &session) {
    if (!session.resultJson)
        return std::nullopt;
    try {
        return SessionSummary::decode(*session.resultJson);
    } catch (const QuizFormatError &e) {
        qDebug().noquote() << u"Rundenergebnis von "_s + session.id + u" nicht lesbar: "_s + e.message();
        return std::nullopt;
    }
}

// Removes every copy of id if it is present, otherwise appends it. The list is taken by value, so
// the session's flags stay unchanged until the write succeeds.
QStringList toggled(QStringList list, const QString &id) {
    if (list.contains(id))
        list.removeAll(id);
    else
        list.push_back(id);
    return list;
}

} // namespace

/// Sets the busy flag for one action and clears it however the action ends.
class QuizController::BusyGuard {
public:
    // Raising busy is announced at once so the page can disable its controls while the action
    // runs.
    explicit BusyGuard(QuizController *controller) : _controller(controller) {
        _controller->_state->busy = true;
        _controller->emitChanged();
    }
    // The QPointer check skips a controller that was destroyed while the guard's coroutine was
    // suspended, and the state check skips a round whose state was reset.
    ~BusyGuard() {
        if (_controller && _controller->_state) {
            _controller->_state->busy = false;
            _controller->emitChanged();
        }
    }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    QPointer<QuizController> _controller;
};

// What the load job hands back; attempts and drafts are read only when the session exists.
struct QuizController::Loaded {
    std::optional<StoredSession> session;
    std::vector<db::AttemptRow> attempts;
    std::map<QString, QuestionResponse> drafts;
};

// The record job's result: the new attempt record plus the session's attempt list, reread in the
// same job.
struct QuizController::Recorded {
    AttemptRecord record;
    std::vector<db::AttemptRow> attempts;
};

// The finish job's result: the summary from SessionService::finish, then the session and its
// attempts reloaded in the same job so they reflect the finish.
struct QuizController::FinishedRound {
    std::optional<SessionSummary> summary;
    std::optional<StoredSession> session;
    std::vector<db::AttemptRow> attempts;
};

// Wires the ticker to tick and the single-shot advance timer to next, then starts the load without
// awaiting it. The ticker itself is started later by updateTicker.
QuizController::QuizController(QString sessionId, Dependencies dependencies, QObject *parent)
    : QObject(parent), _sessionId(std::move(sessionId)), _deps(std::move(dependencies)) {
    _ticker.setInterval(kTickMs);
    connect(&_ticker, &QTimer::timeout, this, &QuizController::tick);
    _advanceTimer.setSingleShot(true);
    _advanceTimer.setInterval(kDuelAdvanceMs);
    connect(&_advanceTimer, &QTimer::timeout, this, &QuizController::next);
    loadAsync();
}

QuizController::~QuizController() = default;

// Captures self before the await because the controller may be destroyed while the job runs;
// members are touched afterwards only if both self and _state survived. A failure is reported
// through fail. In either case the empty JobReturn lets callers simply co_return.
template <typename Job>
QCoro::Task<QuizController::JobReturn<std::invoke_result_t<Job, db::Db &>>> QuizController::runJob(Job job) {
    using Result = std::invoke_result_t<Job, db::Db &>;
    QPointer<QuizController> self(this);
    auto future = _deps.database.run(std::move(job));
    JobOutcome<Result> outcome = co_await settle(std::move(future));
    if (!self || !_state)
        co_return JobReturn<Result>{};
    if (!outcome.value) {
        fail(RoundTexts::actionFailed(outcome.error));
        co_return JobReturn<Result>{};
    }
    if constexpr (std::is_void_v<Result>)
        co_return true;
    else
        co_return std::move(outcome.value);
}

// Bypasses runJob because a failed load is not an action failure: it resets the state and fills
// loadError instead of errorText.
QCoro::Task<> QuizController::loadAsync() {
    QPointer<QuizController> self(this);
    auto future = _deps.database.run([id = _sessionId, clock = &_deps.service.clock](db::Db &db) {
        SessionRepository sessions(db, *clock);
        Loaded loaded;
        loaded.session = sessions.load(id);
        if (loaded.session) {
            loaded.attempts = sessions.attempts(id);
            loaded.drafts = sessions.drafts(id);
        }
        return loaded;
    });
    JobOutcome<Loaded> outcome = co_await settle(std::move(future));
    if (!self)
        co_return;
    // A job that succeeded but found no session shows the round-missing text; a job that threw
    // shows its own message.
    if (!outcome.value || !outcome.value->session) {
        _state.reset();
        _loadError = outcome.value ? RoundTexts::roundMissing() : outcome.error;
        emitChanged();
        co_return;
    }

    Loaded &loaded = *outcome.value;
    const Catalog &catalog = *_deps.service.catalog;
    QuizViewState state(std::move(*loaded.session));
    // Items are remapped onto the current catalog before the index is clamped, so the saved
    // position is checked against the remapped count. The clamped value is written back so the
    // session and the state agree.
    state.session.items = remapItems(state.session.items, catalog);
    state.index = clampIndex(state.session.currentIndex, int(state.session.items.size()));
    state.session.currentIndex = state.index;
    state.attempts = byQuestion(loaded.attempts);
    // Drafts that are empty in storage are skipped, so only real entries count as drafts.
    for (auto &[questionId, draft] : loaded.drafts) {
        if (!draft.isEmpty())
            state.drafts.insert_or_assign(questionId, std::move(draft));
    }
    state.summary = storedSummary(state.session);
    // shownAt is the start of the duration that record measures for the question now shown.
    state.shownAt = _deps.service.clock.now();
    // A differing catalog version drives catalogChanged and the banner shown on the first
    // question.
    state.catalogChanged = state.session.catalogVersion != catalog.catalogVersion();
    _state = std::move(state);
    _loadError.clear();
    updateTicker();
    emitChanged();
}

// Builds on the current choice draft if there is one. Multiple choice flips the id in the set; the
// other choice types replace the set with this id alone. Any choice clears the none flag.
QCoro::Task<> QuizController::toggleChoiceAsync(QString answerId) {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || !isChoice(question->type))
        co_return;
    ChoiceResponse choice;
    if (const QuestionResponse *draft = currentDraft(); draft && draft->as<ChoiceResponse>())
        choice = *draft->as<ChoiceResponse>();
    if (question->type == QuestionType::multipleChoice) {
        if (choice.ids.contains(answerId))
            choice.ids.remove(answerId);
        else
            choice.ids.insert(answerId);
    } else {
        choice.ids = {answerId};
    }
    choice.none = false;
    std::optional<QuestionResponse> response = QuestionResponse(choice);
    co_await saveDraft(question->id, std::move(response));
}

// When none is already set, the response stays empty and saveDraft erases the draft. Otherwise the
// draft becomes a choice with none set and no ids.
QCoro::Task<> QuizController::toggleNoneAsync() {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || question->type != QuestionType::multipleChoice)
        co_return;
    const QuestionResponse *draft = currentDraft();
    const bool noneSet = draft && draft->as<ChoiceResponse>() && draft->as<ChoiceResponse>()->none;
    std::optional<QuestionResponse> response;
    if (!noneSet)
        response = QuestionResponse(ChoiceResponse{true, {}});
    co_await saveDraft(question->id, std::move(response));
}

// Each call replaces the whole text draft.
QCoro::Task<> QuizController::setTextAsync(QString text) {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || !isTyped(question->type))
        co_return;
    std::optional<QuestionResponse> response = QuestionResponse(TextResponse{std::move(text)});
    co_await saveDraft(question->id, std::move(response));
}

// The given order of ids replaces the draft as it is.
QCoro::Task<> QuizController::setOrderAsync(QStringList ids) {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || question->type != QuestionType::ordering)
        co_return;
    std::optional<QuestionResponse> response = QuestionResponse(OrderResponse{std::move(ids)});
    co_await saveDraft(question->id, std::move(response));
}

// Marking needs only an active round and a question, not an unlocked one, so an answered question
// can still be marked. The marked list is copyWith's first argument.
QCoro::Task<> QuizController::toggleMarkAsync() {
    const Question *question = currentQuestion();
    if (!question || !_state->isActive())
        co_return;
    const SessionFlags &flags = _state->session.flags;
    SessionFlags changed = flags.copyWith(toggled(flags.marked(), question->id));
    co_await writeFlags(std::move(changed));
}

// The unsure list is copyWith's third argument; the two nullopts keep marked and hints as they
// are.
QCoro::Task<> QuizController::toggleUnsureAsync() {
    const Question *question = currentQuestion();
    if (!isUnlocked(question))
        co_return;
    const SessionFlags &flags = _state->session.flags;
    SessionFlags changed = flags.copyWith(std::nullopt, std::nullopt, toggled(flags.unsure(), question->id));
    co_await writeFlags(std::move(changed));
}

// A hint is added once per question and never removed here; a repeated call returns early.
QCoro::Task<> QuizController::useHintAsync() {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || _state->session.flags.hints().contains(question->id))
        co_return;
    const SessionFlags &flags = _state->session.flags;
    QStringList hints = flags.hints();
    hints.push_back(question->id);
    SessionFlags changed = flags.copyWith(std::nullopt, hints);
    co_await writeFlags(std::move(changed));
}

// Not available in exams. The draft is copied because the pointer points into state that can
// change across the awaits.
QCoro::Task<std::optional<Grade>> QuizController::submitAsync() {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || _state->mode() == QuizMode::exam)
        co_return std::nullopt;
    const QuestionResponse *draft = currentDraft();
    if (!draft || draft->isEmpty())
        co_return std::nullopt;
    const QuestionResponse response = *draft;
    QPointer<QuizController> self(this);
    std::optional<Grade> grade;
    bool recordNow = false;
    {
        BusyGuard guard(this);
        try {
            // A throwing grader ends the action with a reported failure, and leaving the block
            // releases the guard.
            grade = Grader::grade(*question, response);
        } catch (const std::exception &e) {
            fail(RoundTexts::actionFailed(QString::fromUtf8(e.what())));
            co_return std::nullopt;
        }
        // Example: a short-text answer graded wrong outside a duel waits for self-assessment,
        // while the same answer in a duel, or any choice answer, is recorded now.
        recordNow = !isTyped(question->type) || grade->outcome == Outcome::correct ||
                    _state->mode() == QuizMode::duel;
        if (recordNow) {
            // The two false arguments mean not revealed and not self-assessed. A failed record, or
            // one whose controller vanished, returns none without the graded cue.
            const bool ok = co_await record(*grade, response, false, false);
            if (!self || !ok)
                co_return std::nullopt;
        } else {
            // The learner judges a typed answer that matched no accepted wording.
            _state->pendingGrade = grade;
        }
    }
    // A page closed while the answer was being recorded hears nothing and moves nowhere.
    if (shown()) {
        // The guard is already released here, so busy is clear before the cue and before the
        // duel's timed call to next, which would otherwise return early.
        emit graded(outcomeName(grade->outcome));
        if (recordNow && _state->mode() == QuizMode::duel)
            _advanceTimer.start();
    }
    co_return grade;
}

// Accepting turns the pending grade into a correct one; rejecting records the original grade. The
// selfAssessed argument carries accepted. A successful record clears pendingGrade.
QCoro::Task<> QuizController::selfAssessAsync(bool accepted) {
    if (!_state || _state->busy || !_state->pendingGrade)
        co_return;
    const Grade pending = *_state->pendingGrade;
    std::optional<QuestionResponse> response;
    if (const QuestionResponse *draft = currentDraft())
        response = *draft;
    BusyGuard guard(this);
    const Grade grade = accepted ? Grade::correct() : pending;
    co_await record(grade, std::move(response), false, accepted);
}

// Revealing is refused in exams and duels. It records a revealed grade with whatever draft exists,
// possibly none.
QCoro::Task<> QuizController::revealAsync() {
    const Question *question = currentQuestion();
    if (!isUnlocked(question) || _state->mode() == QuizMode::exam || _state->mode() == QuizMode::duel)
        co_return;
    std::optional<QuestionResponse> response;
    if (const QuestionResponse *draft = currentDraft())
        response = *draft;
    BusyGuard guard(this);
    const Grade grade = Grade::revealed();
    co_await record(grade, std::move(response), true, false);
}

// Stops a queued duel advance first, so a manual next and the timer cannot both move. Outside an
// exam, the current question needs an attempt before moving on. On the last question an exam stays
// where it is, and any other mode finishes the round.
QCoro::Task<std::optional<SessionSummary>> QuizController::nextAsync() {
    _advanceTimer.stop();
    const Question *question = currentQuestion();
    if (!question || _state->busy)
        co_return std::nullopt;
    const bool exam = _state->mode() == QuizMode::exam;
    if (!exam && _state->attempts.count(question->id) == 0)
        co_return std::nullopt;
    if (!_state->isLast()) {
        co_await goToAsync(_state->index + 1);
        co_return std::nullopt;
    }
    if (exam)
        co_return std::nullopt;
    co_return co_await finishAsync(false);
}

// Rejects inactive or busy rounds and targets out of range, and only an exam may move backwards.
// The index is stored first; only after that succeeds does the state move, drop the previous
// question's pending grade and last record, and restart shownAt.
QCoro::Task<> QuizController::goToAsync(int target) {
    if (!_state || !_state->isActive() || _state->busy || target < 0 || target >= _state->session.items.size())
        co_return;
    if (_state->mode() != QuizMode::exam && target < _state->index)
        co_return;
    auto job = [id = _sessionId, target, clock = &_deps.service.clock](db::Db &db) {
        SessionRepository(db, *clock).setIndex(id, target);
    };
    const bool stored = co_await runJob(std::move(job));
    if (!stored)
        co_return;
    _state->index = target;
    _state->session.currentIndex = target;
    _state->shownAt = _deps.service.clock.now();
    _state->pendingGrade.reset();
    _state->lastRecord.reset();
    emitChanged();
}

std::optional<SessionSummary> QuizController::keptSummary() const {
    // A copy to co_return: the task's promise moves from any non-const lvalue
    // it is given, which left the state (and the result page that reads it)
    // without its achievements.
    std::optional<SessionSummary> copy = _state->summary;
    return copy;
}

// Returns the kept summary without a new finish when busy, already finishing or over. _finishing
// is set before the await, so tick's hand-in and a second finish stay out. It is cleared only if
// the controller survived.
QCoro::Task<std::optional<SessionSummary>> QuizController::finishAsync(bool timedOut) {
    if (!_state)
        co_return std::nullopt;
    if (_state->busy || _finishing || !_state->isActive())
        co_return keptSummary();
    _advanceTimer.stop();
    QPointer<QuizController> self(this);
    std::optional<FinishedRound> finished;
    {
        _finishing = true;
        BusyGuard guard(this);
        auto job = [id = _sessionId, timedOut, deps = _deps.service](db::Db &db) {
            FinishedRound round;
            round.summary = SessionService(db, deps).finish(id, timedOut);
            SessionRepository sessions(db, deps.clock);
            round.session = sessions.load(id);
            round.attempts = sessions.attempts(id);
            return round;
        };
        finished = co_await runJob(std::move(job));
        if (!self)
            co_return std::nullopt;
        _finishing = false;
        if (!finished)
            co_return std::nullopt;
        if (finished->session) {
            // The stored result also holds the achievements unlocked after the finish.
            if (auto stored = storedSummary(*finished->session))
                finished->summary = std::move(stored);
            // applySession keeps the remapped items and the current index while taking everything
            // else from the reload.
            applySession(std::move(*finished->session));
        }
        _state->attempts = byQuestion(finished->attempts);
        _state->summary = finished->summary;
    }
    // The ticker is updated after the guard so it sees that the round has ended. resultReady fires
    // only for a round that really ended with a summary while a page shows it.
    updateTicker();
    if (_state->summary && !_state->isActive() && shown())
        emit resultReady();
    co_return keptSummary();
}

// Abandons and reloads in one job. On success it applies the reloaded session, or none if the
// session is gone, and then leaves, which emits closed.
QCoro::Task<> QuizController::abandonAsync() {
    if (!_state)
        co_return;
    _advanceTimer.stop();
    auto job = [id = _sessionId, clock = &_deps.service.clock](db::Db &db) {
        SessionRepository sessions(db, *clock);
        sessions.abandon(id);
        return sessions.load(id);
    };
    // The outer optional means the job succeeded; the inner one means the session still exists.
    std::optional<std::optional<StoredSession>> reloaded = co_await runJob(std::move(job));
    if (!reloaded)
        co_return;
    applyReloaded(std::move(*reloaded));
    leave();
}

QCoro::Task<> QuizController::pauseTimerAsync() { return setTimerRunning(false); }

QCoro::Task<> QuizController::resumeTimerAsync() { return setTimerRunning(true); }

// Stores the pause or resume, then reloads the session to pick up its new timer state. A failure
// in either job is reported and ends the action there.
QCoro::Task<> QuizController::setTimerRunning(bool running) {
    if (!_state)
        co_return;
    auto job = [id = _sessionId, running, clock = &_deps.service.clock](db::Db &db) {
        SessionRepository sessions(db, *clock);
        if (running)
            sessions.resumeTimer(id);
        else
            sessions.pauseTimer(id);
    };
    const bool stored = co_await runJob(std::move(job));
    if (stored)
        co_await reloadSession();
}

// Does nothing for an inactive round. End finishes a round with at least one answer and abandons
// one with none, so closing comes from abandon's leave or from finish's resultReady. Later keeps
// the round open and pauses only a duel's clock; self guards the leave after that await.
QCoro::Task<> QuizController::exitAsync(ExitChoice choice) {
    if (!_state || !_state->isActive())
        co_return;
    // A duel left during its short pause after a verdict must not move on
    // behind the user's back.
    _advanceTimer.stop();
    QPointer<QuizController> self(this);
    if (choice == ExitChoice::End) {
        if (_state->answeredCount() > 0)
            co_await finishAsync(false);
        else
            co_await abandonAsync();
        co_return;
    }
    if (_state->mode() == QuizMode::duel)
        co_await pauseTimerAsync();
    if (self)
        leave();
}

// An absent or empty response erases the local draft, and the job still forwards the response
// unchanged to the repository's saveDraft.
QCoro::Task<> QuizController::saveDraft(QString questionId, std::optional<QuestionResponse> response) {
    if (!response || response->isEmpty())
        _state->drafts.erase(questionId);
    else
        _state->drafts.insert_or_assign(questionId, *response);
    emitChanged();
    auto job = [id = _sessionId, questionId, response, clock = &_deps.service.clock](db::Db &db) {
        SessionRepository(db, *clock).saveDraft(id, questionId, response);
    };
    // The draft shows at once; a failed save is reported and nothing more.
    co_await runJob(std::move(job));
}

// The flags are written to the database first and copied into the state only on success, so a
// failed write leaves the old flags showing.
QCoro::Task<> QuizController::writeFlags(SessionFlags flags) {
    auto job = [id = _sessionId, flags, clock = &_deps.service.clock](db::Db &db) {
        SessionRepository(db, *clock).setFlags(id, flags);
    };
    const bool stored = co_await runJob(std::move(job));
    if (!stored)
        co_return;
    _state->session.flags = flags;
    emitChanged();
}

// Gathers the attempt from the current question and the session flags; the duration is the time
// since shownAt on the injected clock. The learning engine records the attempt and the attempts
// are reread in the same job. On success the state takes the new attempts and record and drops any
// pending grade.
QCoro::Task<bool> QuizController::record(Grade grade, std::optional<QuestionResponse> response,
                                         bool revealed, bool selfAssessed) {
    const Question *question = currentQuestion();
    const SessionFlags &flags = _state->session.flags;
    AttemptInput input;
    input.sessionId = _sessionId;
    input.mode = _state->mode();
    input.question = question;
    input.response = std::move(response);
    input.grade = grade;
    input.catalogVersion = _deps.service.catalog->catalogVersion();
    input.revealed = revealed;
    input.hintUsed = flags.hints().contains(question->id);
    input.selfAssessed = selfAssessed;
    input.unsure = flags.unsure().contains(question->id);
    input.durationMs = _state->shownAt.msecsTo(_deps.service.clock.now());

    auto job = [input, deps = _deps.service, id = _sessionId](db::Db &db) {
        LedgerRepository ledger(db, deps.clock, deps.uuids);
        LearningEngine engine(db, deps.clock, ledger, deps.rules, deps.dailyGoal, deps.uuids);
        Recorded recorded;
        recorded.record = engine.record(input);
        recorded.attempts = SessionRepository(db, deps.clock).attempts(id);
        return recorded;
    };
    std::optional<Recorded> recorded = co_await runJob(std::move(job));
    if (!recorded)
        co_return false;
    _state->attempts = byQuestion(recorded->attempts);
    _state->lastRecord = recorded->record;
    _state->pendingGrade.reset();
    emitChanged();
    co_return true;
}

QCoro::Task<> QuizController::reloadSession() {
    auto job = [id = _sessionId, clock = &_deps.service.clock](db::Db &db) {
        return SessionRepository(db, *clock).load(id);
    };
    std::optional<std::optional<StoredSession>> reloaded = co_await runJob(std::move(job));
    if (reloaded)
        applyReloaded(std::move(*reloaded));
}

// A reload that found no session keeps the current one, but the ticker is still refreshed and the
// change announced.
void QuizController::applyReloaded(std::optional<StoredSession> stored) {
    if (stored)
        applySession(std::move(*stored));
    updateTicker();
    emitChanged();
}

// Example: reloading a round shown at question 3 keeps index 3 and the remapped items even if the
// stored row says otherwise.
void QuizController::applySession(StoredSession stored) {
    // The state keeps its items mapped onto the current catalog and its position.
    stored.items = _state->session.items;
    stored.currentIndex = _state->index;
    _state->session = std::move(stored);
}

// The ticker runs only for an active, shown, timed round; every other case stops it.
void QuizController::updateTicker() {
    if (_state && _state->isActive() && shown() && remaining())
        _ticker.start();
    else
        _ticker.stop();
}

// Ignores null and already registered pages. The destroyed connection unregisters a page that is
// deleted without calling pageClosed.
void QuizController::pageOpened(QObject *page) {
    if (!page || _pages.contains(page))
        return;
    _pages.push_back(page);
    connect(page, &QObject::destroyed, this, [this, page] { pageClosed(page); });
    updateTicker();
}

// An unknown page returns early. When the last page closes, both timers stop.
void QuizController::pageClosed(QObject *page) {
    if (_pages.removeAll(page) == 0)
        return;
    disconnect(page, &QObject::destroyed, this, nullptr);
    if (!shown())
        stopRunning();
}

// The destroyed handlers are cut first, so a page deleted later cannot reach pageClosed.
void QuizController::leave() {
    // The page goes with this signal; until it is gone, the round must not
    // hand itself in or move on behind the learner's back.
    for (QObject *page : std::as_const(_pages))
        disconnect(page, &QObject::destroyed, this, nullptr);
    _pages.clear();
    stopRunning();
    emit closed();
}

// Stopping the advance timer drops a pending duel move to the next question.
void QuizController::stopRunning() {
    _ticker.stop();
    _advanceTimer.stop();
}

// errorText is always set and announced; the failed cue goes only to a showing page.
void QuizController::fail(const QString &message) {
    _errorText = message;
    emit errorTextChanged();
    if (shown())
        emit failed(message);
}

// Every state change also announces time, because the time properties are read from the state too.
void QuizController::emitChanged() {
    emit stateChanged();
    emit timeChanged();
}

// Once the time is used up and no finish is running, a hand-in starts only when not busy and any
// retry wait has passed, and no time signal is sent. Otherwise timeChanged fires only for a timed
// round.
void QuizController::tick() {
    if (!_state || !_state->isActive() || !shown())
        return;
    const std::optional<qint64> left = remaining();
    if (left && *left <= 0 && !_finishing) {
        if (!_state->busy && (!_handInRetryAt || _deps.service.clock.now() >= *_handInRetryAt))
            handInAsync();
        return;
    }
    if (left)
        emit timeChanged();
}

// After the attempt, a round that is no longer active resets the backoff. One still active,
// because the finish failed or was skipped, schedules the next try after the doubled wait.
QCoro::Task<> QuizController::handInAsync() {
    QPointer<QuizController> self(this);
    co_await finishAsync(true);
    if (!self || !_state)
        co_return;
    if (!_state->isActive()) {
        _handInRetryAt.reset();
        _handInRetryDelayMs = 0;
        co_return;
    }
    _handInRetryDelayMs =
        _handInRetryDelayMs == 0 ? kFirstHandInRetryMs : std::min(_handInRetryDelayMs * 2, kLongestHandInRetryMs);
    _handInRetryAt = _deps.service.clock.now().addMillis(_handInRetryDelayMs);
}

// Only a duel reacts: its stored clock is paused when the app leaves the foreground and resumed
// when it returns.
void QuizController::setAppActive(bool activeNow) {
    if (!_state || _state->mode() != QuizMode::duel)
        return;
    if (activeNow)
        resumeTimerAsync();
    else
        pauseTimerAsync();
}

// Each invokable starts its coroutine and discards the task, so QML gets no result and learns of
// failures through errorText and failed.
void QuizController::toggleChoice(const QString &answerId) { toggleChoiceAsync(answerId); }
void QuizController::toggleNone() { toggleNoneAsync(); }
void QuizController::setText(const QString &text) { setTextAsync(text); }
void QuizController::setOrder(const QStringList &ids) { setOrderAsync(ids); }
void QuizController::toggleMark() { toggleMarkAsync(); }
void QuizController::toggleUnsure() { toggleUnsureAsync(); }
void QuizController::useHint() { useHintAsync(); }
void QuizController::submit() { submitAsync(); }
void QuizController::selfAssess(bool accepted) { selfAssessAsync(accepted); }
void QuizController::reveal() { revealAsync(); }
void QuizController::next() { nextAsync(); }
// previous asks for index minus one; goToAsync rejects that outside an exam and on the first
// question.
void QuizController::previous() { goToAsync(index() - 1); }
void QuizController::goTo(int target) { goToAsync(target); }
void QuizController::finish(bool timedOut) { finishAsync(timedOut); }
void QuizController::abandon() { abandonAsync(); }
void QuizController::pauseTimer() { pauseTimerAsync(); }
void QuizController::resumeTimer() { resumeTimerAsync(); }
void QuizController::exitRound(ExitChoice choice) { exitAsync(choice); }

// Announces only an actual change.
void QuizController::clearError() {
    if (_errorText.isEmpty())
        return;
    _errorText.clear();
    emit errorTextChanged();
}

} // namespace lumora
