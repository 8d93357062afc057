#pragma once

#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/db.h"
#include "features/achievements/data/achievement_service.h"
#include "features/akten/domain/akte_def.h"
#include "features/catalog/domain/catalog.h"
#include "features/economy/domain/reward_rules.h"
#include "features/quiz/application/session_summary.h"
#include "features/quiz/domain/quiz_config.h"
#include "features/quiz/domain/random_source.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

/// What starting a round gave: the new round's id (none when no question
/// fitted and nothing was stored) and how many questions were asked for and found.
struct StartResult {
    std::optional<QString> sessionId;
    int requested = 0;
    int picked = 0;

    friend bool operator==(const StartResult &, const StartResult &) = default;
};

/// The achievement evaluation that a finish runs after its own transaction:
/// unlocks what was reached, books the claims and reports what this call
/// unlocked with the coins it actually booked.
using AchievementEvaluator = std::function<AchievementEvaluation(db::Db &)>;

/// Starts and finishes quiz rounds. Starting picks the questions and their
/// option order and stores the round; finishing closes it in one transaction
/// (the exam's answers, counts, XP, coins, the daily reward, the duel record,
/// the Akte stage, the day's statistics and the stored summary), then lets
/// the achievements unlock and rewrites the summary with them. Plain
/// synchronous code on a connection of the database worker: build one inside
/// a job from the long-lived `Dependencies`.
class SessionService {
public:
    /// Everything but the connection; lives as long as the app session.
    struct Dependencies {
        const Clock &clock;
        std::shared_ptr<const Catalog> catalog;
        const RewardRules &rules;
        /// The Akten of the catalog, for the stage and completion claims.
        const QList<AkteDef> &akten;
        UuidSource &uuids;
        /// One unseeded source for the life of the app, so rounds differ.
        RandomSource &random;
        /// The current daily goal, read at every answer an exam records.
        std::function<int()> dailyGoal;
        /// Unset: the app's `AchievementService` over the whole catalog.
        AchievementEvaluator evaluateAchievements = {};
    };

    SessionService(db::Db &db, const Dependencies &dependencies);

    /// Picks the round's questions and stores it. Stores nothing when no
    /// question fits the configuration.
    StartResult start(const QuizConfig &config);

    /// Finishes an active round and returns its summary. A round finished
    /// before returns its stored summary again and changes nothing; an
    /// unknown or abandoned round gives none. A failure in the finishing
    /// transaction rolls all of it back and is thrown, so the round stays
    /// active; a failed achievement evaluation only logs and keeps the
    /// summary without achievements.
    std::optional<SessionSummary> finish(const QString &id, bool timedOut);

    static constexpr int roundXp = 20;
    /// "Runde abgeschlossen", the reason of the round's XP event.
    static QString roundXpReason();

private:
    struct Finished {
        std::optional<SessionSummary> summary;
        /// False when the round had been finished before this call.
        bool now = false;
    };

    Finished finishInTransaction(db::Db &tx, const QString &id, bool timedOut);
    SessionSummary withAchievements(const QString &id, SessionSummary summary);
    const AkteDef *akteById(const QString &akteId) const;

    db::Db &_db;
    Dependencies _deps;
};

} // namespace lumora
