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

    RoundServices *services = RoundServices::of(_session);
    // The router is taken before the wait: the launcher's page may close meanwhile.
    QPointer<Router> router = _session->router();
    QPointer<RoundLauncher> self(this);
    setBusy(true);
    auto future = _session->database().run(
        [deps = services->dependencies(), config = *config](db::Db &db) { return SessionService(db, deps).start(config); });
    std::optional<StartResult> result;
    QString error;
    try {
        result = co_await future;
    } catch (...) {
        error = failureMessage(std::current_exception());
    }
    if (!self)
        co_return std::nullopt;
    setBusy(false);
    if (!result) {
        emit message(RoundTexts::actionFailed(error), 0);
        co_return std::nullopt;
    }
    if (!result->sessionId) {
        emit message(RoundTexts::noQuestionsAvailable(), kNothingPickedMs);
        co_return std::nullopt;
    }
    if (result->picked < result->requested && !explicitIds)
        emit message(RoundTexts::shorterRound(result->picked), 0);
    if (_session)
        RoundServices::of(_session)->effects().platformSelectionClick();
    if (router)
        router->push(u"/runde/"_s + *result->sessionId);
    emit started(*result->sessionId);
    co_return result->sessionId;
}

} // namespace lumora
