/*
 * Starts a round from a page. It decodes the JSON configuration and settles the subject: the one
 * given, else the session's chosen one, else it asks the page through subjectNeeded. It then runs
 * the session service's start on the database worker, reports the outcome as snack-bar messages
 * and pushes the round's route. The busy flag turns away a second start while the database call is
 * pending. The coroutine can outlive its page, so every later use of the launcher, router or
 * services goes through a guarded pointer.
 */
#include "round_launcher.h"

#include "app/session/app_session.h"
#include "features/quiz/application/failure_message.h"
#include "features/quiz/application/round_texts.h"
#include "features/quiz/application/session_service.h"
#include "features/quiz/domain/quiz_format_error.h"
#include "round_services.h"
#include "round_start.h"

#include <qcoro/qcorofuture.h>

namespace lumora {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNothingPickedMs = 4000;

} // namespace

RoundLauncher::RoundLauncher(QObject *parent) : QObject(parent) {}

QObject *RoundLauncher::sessionObject() const { return _session.data(); }

// qobject_cast yields null for anything that is not an AppSession, so passing a wrong object
// clears the session instead of keeping the old one.
void RoundLauncher::setSessionObject(QObject *session) {
    auto *typed = qobject_cast<AppSession *>(session);
    if (typed == _session)
        return;
    _session = typed;
    emit sessionChanged();
}

void RoundLauncher::setBusy(bool busy) {
    if (_busy == busy)
        return;
    _busy = busy;
    emit busyChanged();
}

void RoundLauncher::start(const QString &configJson) { startAsync(configJson); }

void RoundLauncher::continueWithSubject(const QString &areaId, const QString &configJson) {
    if (!areaId.isEmpty())
        startAsync(configJson, areaId);
}

// Returns nothing at once when no session is bound or a start is pending; a decode failure becomes
// a snack bar instead of an exception.
QCoro::Task<std::optional<QString>> RoundLauncher::startAsync(QString configJson, QString areaId) {
    if (!_session || _busy)
        co_return std::nullopt;
    std::optional<QuizConfig> config;
    try {
        config = QuizConfig::decode(configJson);
    } catch (const QuizFormatError &e) {
        emit message(RoundTexts::actionFailed(e.message()), 0);
        co_return std::nullopt;
    }
    // A configuration with explicit question ids skips the subject step; the same flag later
    // suppresses the shorter-round note, because the caller chose the questions.
    const bool explicitIds = !needsSubject(*config);
    if (!explicitIds) {
        if (areaId.isEmpty())
            areaId = _session->examAreaId();
        if (areaId.isEmpty()) {
            emit subjectNeeded(configJson);
            co_return std::nullopt;
        }
        config = forSubject(*config, *_session->boot().catalog, areaId);
    }

    // The launcher belongs to its page, which may close during the wait; the
    // stored round is opened all the same, through what the session owns.
    // Only the page's own replies (busy state, snack bars) go with the page.
    QPointer<AppSession> session = _session;
    QPointer<Router> router = session->router();
    QPointer<RoundServices> services = RoundServices::of(session);
    QPointer<RoundLauncher> self(this);
    setBusy(true);
    // The lambda captures copies of the dependencies and the configuration, so the worker never
    // reads this coroutine frame's locals while it is suspended.
    auto future = session->database().run(
        [deps = services->dependencies(), config = *config](db::Db &db) { return SessionService(db, deps).start(config); });
    std::optional<StartResult> result;
    QString error;
    try {
        result = co_await future;
    } catch (...) {
        error = failureMessage(std::current_exception());
    }
    // Busy is cleared before the outcome is examined, so every path, failure included, lets the
    // page start again.
    if (self)
        setBusy(false);
    if (!result) {
        if (self)
            emit message(RoundTexts::actionFailed(error), 0);
        co_return std::nullopt;
    }
    if (!result->sessionId) {
        if (self)
            emit message(RoundTexts::noQuestionsAvailable(), kNothingPickedMs);
        co_return std::nullopt;
    }
    // Reported only when the service picked the questions; for example, 7 picked of 10 requested
    // passes 7 to the message.
    if (self && result->picked < result->requested && !explicitIds)
        emit message(RoundTexts::shorterRound(result->picked), 0);
    if (services)
        services->effects().platformSelectionClick();
    if (router)
        router->push(u"/runde/"_s + *result->sessionId);
    if (self)
        emit started(*result->sessionId);
    co_return result->sessionId;
}

} // namespace lumora
