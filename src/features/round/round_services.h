#pragma once

#include "core/util/uuid_source.h"
#include "features/quiz/application/quiz_controller.h"
#include "features/quiz/application/session_service.h"
#include "features/quiz/domain/random_source.h"
#include "round_effects.h"
#include "session_round_effects.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

namespace lumora {

class AppSession;

/// What the round screens share within one app session: the dependencies
/// of the session service, one round controller per round id (kept until
/// the session ends, so the round screen and its result screen see the same
/// state) and the sound and haptics of rounds. Lives as a child of the
/// session and is made on first use.
class RoundServices : public QObject {
    Q_OBJECT

public:
    /// The services of `session`, made on first use; null without a session.
    static RoundServices *of(AppSession *session);

    explicit RoundServices(AppSession &session);
    ~RoundServices() override;

    AppSession &session() const { return _session; }
    SessionService::Dependencies dependencies();

    /// The controller of a round, made (and loading) on first use.
    QuizController *controller(const QString &sessionId);

    RoundEffects &effects() const { return *_effects; }
    /// The app's sound and haptics; `effects` must outlive this object.
    /// Null returns to silence.
    void setEffects(RoundEffects *effects);

    /// Reproducible rounds and ids for tests; both must outlive this object
    /// and be set before the first round starts.
    void setSources(UuidSource *uuids, RandomSource *random);

private:
    AppSession &_session;
    RandomUuidSource _ownUuids;
    SeededRandomSource _ownRandom;
    UuidSource *_uuids;
    RandomSource *_random;
    SilentRoundEffects _silent;
    SessionRoundEffects _sessionEffects;
    RoundEffects *_effects;
    /// Read on the database worker while an exam is finished, written on the UI thread.
    std::shared_ptr<std::atomic<int>> _dailyGoal;
    QHash<QString, QPointer<QuizController>> _controllers;
};

} // namespace lumora
