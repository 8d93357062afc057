/*
 * Owns the per-session round services. It hands out the session service's dependencies and caches
 * one QuizController per round id, and tests can replace the uuid, random and effect sources.
 */
#include "round_services.h"

#include "app/session/app_session.h"

namespace lumora {

RoundServices *RoundServices::of(AppSession *session) {
    if (!session)
        return nullptr;
    // The constructor parents the instance to the session, so this direct-child lookup finds the
    // earlier instance and later calls reuse it.
    if (auto *existing = session->findChild<RoundServices *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new RoundServices(*session);
}

// The daily goal is copied into a shared atomic so the lambda from dependencies() can read it on
// the worker without touching the settings object; the connection below keeps the copy current.
RoundServices::RoundServices(AppSession &session)
    : QObject(&session), _session(session), _ownRandom(SeededRandomSource::unseeded()), _uuids(&_ownUuids),
      _random(&_ownRandom), _sessionEffects(session), _effects(&_sessionEffects),
      _dailyGoal(std::make_shared<std::atomic<int>>(session.settings()->dailyGoal())) {
    connect(session.settings(), &SettingsController::dailyGoalChanged, this,
            [this] { _dailyGoal->store(_session.settings()->dailyGoal()); });
}

// QPointer yields null for a controller that is already destroyed, and deleting null does nothing.
RoundServices::~RoundServices() {
    // Controllers go first: they hold the dependencies that live here.
    for (const QPointer<QuizController> &controller : std::as_const(_controllers))
        delete controller.data();
}

SessionService::Dependencies RoundServices::dependencies() {
    return SessionService::Dependencies{
        _session.clock(),
        _session.boot().catalog,
        _session.rewardRules(),
        _session.akten(),
        *_uuids,
        *_random,
        [goal = _dailyGoal] { return goal->load(); },
    };
}

QuizController *RoundServices::controller(const QString &sessionId) {
    if (QuizController *known = _controllers.value(sessionId))
        return known;
    auto *made = new QuizController(sessionId, QuizController::Dependencies{_session.database(), dependencies()}, this);
    _controllers.insert(sessionId, made);
    return made;
}

// A null argument falls back to the session-backed effects, not to the silent ones.
void RoundServices::setEffects(RoundEffects *effects) { _effects = effects ? effects : &_sessionEffects; }

void RoundServices::setSources(UuidSource *uuids, RandomSource *random) {
    _uuids = uuids ? uuids : &_ownUuids;
    _random = random ? random : &_ownRandom;
}

} // namespace lumora
