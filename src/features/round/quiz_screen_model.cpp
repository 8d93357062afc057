/*
 * Connects the round page to one round's controller and carries out what the page itself must do.
 * Setting `session` or `sessionId` runs `attach`, which looks up the controller through
 * `RoundServices`, wires its signals to this model and registers the page with `pageOpened`. Each
 * state change is passed on as `changed` and `timeChanged`, resumes the clock once and may lead to
 * the result page. Grading and finishing trigger sounds and haptics, and user actions reach the
 * controller only while a controller is attached and, for entries, while `answerEnabled()` holds.
 * `_resultOpened` and `_timerResumed` are set once and never cleared in this code.
 */
#include "quiz_screen_model.h"

#include "app/session/app_session.h"
#include "features/quiz/application/round_texts.h"
#include "round_services.h"
#include "answer_views.h"

#include "features/catalog/ui/legal_info.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

// The coin sound follows the verdict's sound.
constexpr int kCoinDelayMs = 350;

} // namespace

// Links open through the desktop by default; `setUrlOpener` swaps this function, and `openSource`
// is its only caller.
QuizScreenModel::QuizScreenModel(QObject *parent)
    : QObject(parent), _openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); }) {
    // Every application state change is forwarded, but `setAppActive` passes it to the controller
    // only during an active round.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setAppActive(state == Qt::ApplicationActive); });
}

// Balances the `pageOpened` call made in `attach`, so the controller never keeps a registration
// for a destroyed page.
QuizScreenModel::~QuizScreenModel() {
    if (_controller)
        _controller->pageClosed(this);
}

QObject *QuizScreenModel::sessionObject() const { return _session.data(); }

// An object that is not an `AppSession` casts to null and counts as no session. Setting the same
// session again returns early, without reattaching.
void QuizScreenModel::setSessionObject(QObject *session) {
    auto *typed = qobject_cast<AppSession *>(session);
    if (typed == _session)
        return;
    if (_session)
        disconnect(_session->outfit(), nullptr, this, nullptr);
    _session = typed;
    // The worn avatar arrives with the outfit's first delivery, often after the page.
    if (_session)
        connect(_session->outfit(), &OutfitController::outfitChanged, this, &QuizScreenModel::changed);
    attach();
}

void QuizScreenModel::setSessionId(const QString &id) {
    if (id == _sessionId)
        return;
    _sessionId = id;
    attach();
}

// Detaches from any previous controller first, so each `pageOpened` is paired with one
// `pageClosed`. A new controller is attached only when services exist and the id is non-empty.
// `sessionChanged` and a state refresh are emitted in every case, so bindings are cleared even
// when nothing is attached.
void QuizScreenModel::attach() {
    if (_controller) {
        disconnect(_controller, nullptr, this, nullptr);
        _controller->pageClosed(this);
    }
    _controller = nullptr;
    _services = RoundServices::of(_session);
    if (_services && !_sessionId.isEmpty()) {
        _controller = _services->controller(_sessionId);
        connect(_controller, &QuizController::stateChanged, this, &QuizScreenModel::onStateChanged);
        connect(_controller, &QuizController::timeChanged, this, &QuizScreenModel::timeChanged);
        connect(_controller, &QuizController::graded, this, &QuizScreenModel::onGraded);
        connect(_controller, &QuizController::resultReady, this, &QuizScreenModel::onResultReady);
        connect(_controller, &QuizController::failed, this, &QuizScreenModel::message);
        connect(_controller, &QuizController::closed, this, [this] {
            if (_session)
                _session->router()->pop();
        });
        _controller->pageOpened(this);
    }
    emit sessionChanged();
    onStateChanged();
}

// The change signals go out before the controller check, so a detached page also refreshes to its
// empty values.
void QuizScreenModel::onStateChanged() {
    emit changed();
    emit timeChanged();
    if (!_controller)
        return;
    const auto status = _controller->status();
    if (status == QuizController::Status::Round && !_timerResumed) {
        // Opening or reopening a duel starts its clock; other modes ignore it.
        _timerResumed = true;
        _controller->resumeTimer();
    }
    if (status == QuizController::Status::Result && !_resultOpened) {
        // A finish run from this page announces itself right after this
        // change and plays its sound first; a round finished elsewhere goes on.
        QTimer::singleShot(0, this, [this] {
            if (_controller && _controller->status() == QuizController::Status::Result)
                openResult();
        });
    }
}

// A correct outcome gives the correct sound and a success haptic, a wrong or partial one gives the
// wrong sound and an error haptic, and an unparsable or any other outcome gives neither.
void QuizScreenModel::onGraded(const QString &outcome) {
    if (!_services)
        return;
    RoundEffects &effects = _services->effects();
    const std::optional<Outcome> parsed = parseOutcome(outcome);
    if (parsed == Outcome::correct) {
        effects.play(RoundSound::Correct);
        effects.success();
    } else if (parsed == Outcome::wrong || parsed == Outcome::partial) {
        effects.play(RoundSound::Wrong);
        effects.error();
    }
    if (_controller && _controller->lastRecordCoins() > 0) {
        // The timer's context is the services object, not this page, so the coin still sounds
        // after the page closes; the captured pointer is checked in case the services are gone.
        QTimer::singleShot(kCoinDelayMs, _services.data(), [services = _services] {
            if (services)
                services->effects().play(RoundSound::Coin);
        });
    }
    // In a duel that is in the Feedback phase after grading, `revealFeedback` is not emitted; in
    // every other case it is.
    const bool duelAdvances = _controller && _controller->modeName() == quizModeName(QuizMode::duel) &&
                              _controller->phase() == QuizController::Phase::Feedback;
    if (!duelAdvances)
        emit revealFeedback();
}

void QuizScreenModel::onResultReady() {
    if (_resultOpened || !_controller || !_controller->state() || !_services)
        return;
    const auto &summary = _controller->state()->summary;
    // At least 60 % correct counts as good: 6 of 10 gives 0.6 and the success sound, while 5 of
    // 10, a missing summary or a total of 0 give the select sound.
    const bool good = summary && summary->total > 0 && double(summary->correct) / summary->total >= 0.6;
    _services->effects().play(good ? RoundSound::Success : RoundSound::Select);
    openResult();
}

// The flag is set before navigating, so the deferred path in `onStateChanged` and `onResultReady`
// cannot both replace the route.
void QuizScreenModel::openResult() {
    if (_resultOpened || !_session)
        return;
    _resultOpened = true;
    // The result takes the round's place, so back from it does not return here.
    _session->router()->replace(u"/runde/"_s + _sessionId + u"/ergebnis"_s);
}

void QuizScreenModel::chooseOption(const QString &answerId) {
    if (!_controller || !answerEnabled())
        return;
    _services->effects().selection();
    _services->effects().play(RoundSound::Select);
    _controller->toggleChoice(answerId);
}

void QuizScreenModel::chooseNone() {
    if (!_controller || !answerEnabled())
        return;
    _services->effects().selection();
    _services->effects().play(RoundSound::Select);
    _controller->toggleNone();
}

// Nothing is changed when `movedOrder` reports no move. For example, order [a, b, c] with from 0
// and to 2 becomes [b, c, a].
void QuizScreenModel::moveItem(int from, int to) {
    if (!_controller || !answerEnabled())
        return;
    if (const auto moved = movedOrder(_controller->draftOrder(), from, to))
        _controller->setOrder(*moved);
}

// Reads the same bottom-bar map that QML shows. Only "check" and "next" act here; "handIn", "none"
// or a missing key do nothing.
void QuizScreenModel::primaryAction() {
    if (!_controller)
        return;
    const QString action = bottomBar().value(u"primaryAction"_s).toString();
    if (action == u"check"_s)
        _controller->submit();
    else if (action == u"next"_s)
        _controller->next();
}

void QuizScreenModel::submitFromKeyboard() {
    if (_controller && !exam() && _controller->hasAnswer())
        _controller->submit();
}

// Any value other than 0 ends the round.
void QuizScreenModel::exitWith(int choice) {
    if (_controller)
        _controller->exitRound(choice == 0 ? QuizController::ExitChoice::Later : QuizController::ExitChoice::End);
}

void QuizScreenModel::setAppActive(bool active) {
    if (_controller && _controller->status() == QuizController::Status::Round && _controller->active())
        _controller->setAppActive(active);
}

QString QuizScreenModel::avatarId() const { return _session ? _session->outfit()->avatarId() : QString(); }

bool QuizScreenModel::canReport() { return kContentReportAvailable; }

// Returns false when no round question is current, when the question has no legal source URL, or
// when the opener refuses.
bool QuizScreenModel::openSource() {
    const Question *q = currentQuestion();
    const std::optional<QUrl> url = q ? legalSourceUrl(*q) : std::nullopt;
    return url && _openUrl(*url);
}

void QuizScreenModel::report() {
    if (const Question *q = currentQuestion(); q && canReport())
        emit reportRequested(q->id);
}

} // namespace lumora
