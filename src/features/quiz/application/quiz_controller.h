#pragma once

#include "data/db/app_database.h"
#include "features/quiz/application/quiz_view_state.h"
#include "features/quiz/application/session_service.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>
#include <type_traits>

namespace lumora {

/// The state holder behind one round's screen and its result screen. Loads
/// the stored round with its answers and drafts onto the current catalog and
/// carries out every action of a round: entries (kept as drafts), marks, the
/// unsure switch, the hint, checking, self-assessment, revealing, moving
/// between questions, the duel stopwatch, the exam's deadline, finishing and
/// abandoning. The mode's rules are enforced here; a busy flag lets one check,
/// reveal, self-assessment or finish run at a time. Database work runs on the
/// app database's worker; time comes from the injected clock.
///
/// QML calls the void invokables; C++ callers and tests await the `…Async`
/// coroutines. A failed action leaves the round usable and reports its
/// message in `errorText` and `failed`.
class QuizController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sessionId READ sessionId CONSTANT)
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool active READ active NOTIFY stateChanged)
    Q_PROPERTY(QString mode READ modeName NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(int index READ index NOTIFY stateChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY stateChanged)
    Q_PROPERTY(bool isLast READ isLast NOTIFY stateChanged)
    Q_PROPERTY(int answeredCount READ answeredCount NOTIFY stateChanged)
    Q_PROPERTY(int openCount READ openCount NOTIFY stateChanged)
    Q_PROPERTY(QString questionId READ questionId NOTIFY stateChanged)
    Q_PROPERTY(QStringList questionIds READ questionIds NOTIFY stateChanged)
    Q_PROPERTY(QStringList answerOrder READ answerOrder NOTIFY stateChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY stateChanged)
    Q_PROPERTY(QStringList draftIds READ draftIds NOTIFY stateChanged)
    Q_PROPERTY(bool draftNone READ draftNone NOTIFY stateChanged)
    Q_PROPERTY(QString draftText READ draftText NOTIFY stateChanged)
    Q_PROPERTY(QStringList draftOrder READ draftOrder NOTIFY stateChanged)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY stateChanged)
    Q_PROPERTY(bool marked READ marked NOTIFY stateChanged)
    Q_PROPERTY(bool unsure READ unsure NOTIFY stateChanged)
    Q_PROPERTY(bool hintUsed READ hintUsed NOTIFY stateChanged)
    Q_PROPERTY(QString attemptOutcome READ attemptOutcome NOTIFY stateChanged)
    Q_PROPERTY(QString pendingGradeText READ pendingGradeText NOTIFY stateChanged)
    Q_PROPERTY(int lastRecordCoins READ lastRecordCoins NOTIFY stateChanged)
    Q_PROPERTY(bool catalogChanged READ catalogChanged NOTIFY stateChanged)
    Q_PROPERTY(bool showCatalogBanner READ showCatalogBanner NOTIFY stateChanged)
    Q_PROPERTY(bool timed READ timed NOTIFY timeChanged)
    Q_PROPERTY(qint64 remainingMs READ remainingMs NOTIFY timeChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY timeChanged)
    Q_PROPERTY(QString timerLabel READ timerLabel NOTIFY timeChanged)
    Q_PROPERTY(QString timerSpoken READ timerSpoken NOTIFY timeChanged)
    Q_PROPERTY(bool timerUrgent READ timerUrgent NOTIFY timeChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap summary READ summaryMap NOTIFY stateChanged)
    Q_PROPERTY(QString exitTitle READ exitTitle NOTIFY stateChanged)
    Q_PROPERTY(QString exitMessage READ exitMessage NOTIFY stateChanged)
    Q_PROPERTY(QString exitContinueLabel READ exitContinueLabel NOTIFY stateChanged)
    Q_PROPERTY(QString exitEndLabel READ exitEndLabel NOTIFY stateChanged)
    Q_PROPERTY(QString handInMessage READ handInMessage NOTIFY stateChanged)

public:
    /// What the round screen shows: a spinner, the load error, the round, the
    /// empty state of a round whose questions all left the catalog, or the result.
    enum class Status { Loading, Failed, Round, NoItems, Result };
    Q_ENUM(Status)
    enum class Phase { Answering = int(ItemPhase::answering), SelfAssessment, Feedback };
    Q_ENUM(Phase)
    /// How the learner leaves a running round.
    enum class ExitChoice { Later, End };
    Q_ENUM(ExitChoice)

    struct Dependencies {
        db::AppDatabase &database;
        SessionService::Dependencies service;
    };

    /// Starts loading the round at once.
    QuizController(QString sessionId, Dependencies dependencies, QObject *parent = nullptr);
    ~QuizController() override;

    /// The state, or none while loading and after a failed load.
    const std::optional<QuizViewState> &state() const { return _state; }

    QCoro::Task<> loadAsync();
    QCoro::Task<> toggleChoiceAsync(QString answerId);
    QCoro::Task<> toggleNoneAsync();
    QCoro::Task<> setTextAsync(QString text);
    QCoro::Task<> setOrderAsync(QStringList ids);
    QCoro::Task<> toggleMarkAsync();
    QCoro::Task<> toggleUnsureAsync();
    QCoro::Task<> useHintAsync();
    /// The grade, or none when nothing was graded.
    QCoro::Task<std::optional<Grade>> submitAsync();
    QCoro::Task<> selfAssessAsync(bool accepted);
    QCoro::Task<> revealAsync();
    /// The summary when this moved past the last question and finished the round.
    QCoro::Task<std::optional<SessionSummary>> nextAsync();
    QCoro::Task<> goToAsync(int index);
    /// The summary, or the one known so far when a finish is running or the round is over.
    QCoro::Task<std::optional<SessionSummary>> finishAsync(bool timedOut = false);
    QCoro::Task<> abandonAsync();
    QCoro::Task<> pauseTimerAsync();
    QCoro::Task<> resumeTimerAsync();
    /// Leaves the running round: `End` hands in what is answered or discards
    /// a round without answers; `Later` keeps it open, its duel clock stopped.
    QCoro::Task<> exitAsync(ExitChoice choice);

    Q_INVOKABLE void toggleChoice(const QString &answerId);
    Q_INVOKABLE void toggleNone();
    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void setOrder(const QStringList &ids);
    Q_INVOKABLE void toggleMark();
    Q_INVOKABLE void toggleUnsure();
    Q_INVOKABLE void useHint();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void selfAssess(bool accepted);
    Q_INVOKABLE void reveal();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void goTo(int index);
    Q_INVOKABLE void finish(bool timedOut = false);
    Q_INVOKABLE void abandon();
    Q_INVOKABLE void pauseTimer();
    Q_INVOKABLE void resumeTimer();
    Q_INVOKABLE void exitRound(lumora::QuizController::ExitChoice choice);
    /// The app came to the foreground or left it: a duel's clock follows.
    Q_INVOKABLE void setAppActive(bool active);
    /// Once a second: the remaining time, and the automatic hand-in once it is used up.
    Q_INVOKABLE void tick();
    Q_INVOKABLE void clearError();
    /// A page shows the round. Only while one does, the clock ticks, the
    /// used-up time is handed in and the page's cues (`graded`, `resultReady`,
    /// `failed`) are sent: a round left for later stays as it was until it is
    /// opened again. A page that is destroyed counts as closed.
    Q_INVOKABLE void pageOpened(QObject *page);
    /// The page no longer shows the round: the tick stops and a pending duel advance is dropped.
    Q_INVOKABLE void pageClosed(QObject *page);
    bool shown() const { return !_pages.isEmpty(); }

    QString sessionId() const { return _sessionId; }
    Status status() const;
    QString loadError() const { return _loadError; }
    QString errorText() const { return _errorText; }
    bool busy() const { return _state && _state->busy; }
    bool active() const { return _state && _state->isActive(); }
    QString modeName() const;
    QString title() const;
    int index() const { return _state ? _state->index : 0; }
    int itemCount() const { return _state ? int(_state->session.items.size()) : 0; }
    bool isLast() const { return _state && _state->isLast(); }
    int answeredCount() const { return _state ? _state->answeredCount() : 0; }
    int openCount() const { return itemCount() - answeredCount(); }
    QString questionId() const;
    QStringList questionIds() const;
    QStringList answerOrder() const;
    Phase phase() const;
    /// The current question takes entries: not busy, round active, no answer, no pending judgement.
    bool unlocked() const;
    QStringList draftIds() const;
    bool draftNone() const;
    QString draftText() const;
    QStringList draftOrder() const;
    bool hasAnswer() const;
    bool marked() const;
    bool unsure() const;
    bool hintUsed() const;
    QString attemptOutcome() const;
    QString pendingGradeText() const;
    int lastRecordCoins() const { return _state ? rewardCoins(_state->lastRecord) : 0; }
    bool catalogChanged() const { return _state && _state->catalogChanged; }
    bool showCatalogBanner() const { return catalogChanged() && index() == 0; }
    bool timed() const { return remaining().has_value(); }
    /// 0 for an untimed round; negative past an exam's deadline.
    qint64 remainingMs() const { return remaining().value_or(0); }
    bool paused() const;
    QString timerLabel() const;
    QString timerSpoken() const;
    bool timerUrgent() const;
    bool hasSummary() const { return _state && _state->summary; }
    QVariantMap summaryMap() const;
    QString exitTitle() const;
    QString exitMessage() const;
    QString exitContinueLabel() const;
    QString exitEndLabel() const;
    QString handInMessage() const;

    /// The remaining time at the clock's current instant; none for an untimed round.
    std::optional<qint64> remaining() const;

signals:
    void stateChanged();
    void timeChanged();
    void errorTextChanged();
    /// An action failed; the round stays as it was before the failing step.
    void failed(const QString &message);
    /// An answer was graded (its outcome's name), for the feedback sound.
    void graded(const QString &outcome);
    /// The round was finished with a summary: time for the result screen.
    void resultReady();
    /// The round was left or discarded: the round screen closes.
    void closed();

private:
    class BusyGuard;
    struct Loaded;
    struct Recorded;
    struct FinishedRound;

    const Question *currentQuestion() const;
    const QuestionResponse *currentDraft() const;
    bool isUnlocked(const Question *question) const;
    void fail(const QString &message);
    /// What `runJob` gives for a job returning R: true, or the result, when it succeeded.
    template <typename R>
    using JobReturn = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;
    /// Runs a job on the database worker. False or none when it threw (reported
    /// as a failed action) or when the controller or its round went away
    /// meanwhile; the caller then leaves at once.
    template <typename Job>
    QCoro::Task<JobReturn<std::invoke_result_t<Job, db::Db &>>> runJob(Job job);
    QCoro::Task<> saveDraft(QString questionId, std::optional<QuestionResponse> response);
    QCoro::Task<> writeFlags(SessionFlags flags);
    /// Stops or restarts the round's stored clock, then reloads the round.
    QCoro::Task<> setTimerRunning(bool running);
    /// Records the current question; false when it failed (reported already).
    QCoro::Task<bool> record(Grade grade, std::optional<QuestionResponse> response, bool revealed, bool selfAssessed);
    QCoro::Task<> reloadSession();
    void applySession(StoredSession stored);
    std::optional<SessionSummary> keptSummary() const;
    /// Takes a freshly loaded session (none when it is gone) and announces the change.
    void applyReloaded(std::optional<StoredSession> stored);
    void updateTicker();
    /// No page shows the round any more: nothing of it runs on its own.
    void stopRunning();
    /// The round is left: its pages let go of it, then `closed` asks them to close.
    void leave();
    void emitChanged();
    /// The automatic hand-in of a used-up time; a failure waits before the next try.
    QCoro::Task<> handInAsync();

    QString _sessionId;
    Dependencies _deps;
    std::optional<QuizViewState> _state;
    QString _loadError;
    QString _errorText;
    /// A finish is running: blocks the automatic hand-in and a second finish.
    bool _finishing = false;
    QTimer _ticker;
    QTimer _advanceTimer;
    /// The pages that show the round now.
    QList<QObject *> _pages;
    /// After a failed automatic hand-in the tick waits until then; the wait
    /// doubles with every failure, so a broken database is not hit every second.
    std::optional<Instant> _handInRetryAt;
    qint64 _handInRetryDelayMs = 0;
};

} // namespace lumora
