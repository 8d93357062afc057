#pragma once

#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/db.h"
#include "features/achievements/domain/achievement_stats.h"
#include "features/economy/data/ledger_repository.h"
#include "features/economy/domain/reward_claim.h"
#include "features/economy/domain/reward_rules.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace lumora {

class Catalog;

/// One achievement unlocked by an evaluation, with the coins its claim
/// actually booked: 0 when its claim key was already in the ledger (an
/// achievement unlocked again after a reset of the learning progress).
struct AchievementUnlock {
    QString id;
    int coins = 0;

    friend bool operator==(const AchievementUnlock &, const AchievementUnlock &) = default;
};

/// What one evaluation unlocked, in display order, and the claims it booked.
struct AchievementEvaluation {
    QList<AchievementUnlock> unlocked;
    /// Only the claims the ledger accepted as new.
    QList<RewardClaim> claims;

    bool isEmpty() const { return unlocked.isEmpty(); }
    QStringList ids() const;
    /// The coins actually booked by this evaluation.
    int coins() const;

    friend bool operator==(const AchievementEvaluation &, const AchievementEvaluation &) = default;
};

/// Gathers the achievement counters from the database and the catalog and
/// unlocks what they reach: the unlock row, one coin claim per achievement
/// and profile, and its XP. Works on a connection of the database worker;
/// build it inside a job, so that its writes join the caller's transaction.
class AchievementService {
public:
    static constexpr int unlockXp = 30;

    /// `catalog` is the whole catalog, not the chosen subject's. `clock`
    /// decides today's learning day for the streak; `stampClock` stamps the
    /// unlocks and their XP (the system's time in the app).
    AchievementService(db::Db &db, const Clock &clock, const Catalog &catalog, LedgerRepository &ledger,
                       const RewardRules &rules, UuidSource &uuids, const Clock &stampClock = systemClock());

    /// The counters of the moment; writes nothing.
    AchievementStats stats();

    /// Unlocks every achievement reached and not yet unlocked, in one
    /// transaction (a savepoint inside the caller's). Running it again
    /// unlocks nothing twice.
    AchievementEvaluation evaluate();

    /// The unlock time of every unlocked achievement by id. Rows whose id
    /// names no achievement (left by another version of the app) are left
    /// out, so the count never exceeds the number of definitions.
    static QMap<QString, Instant> unlocked(db::Db &db);

private:
    static const Clock &systemClock();

    db::Db &_db;
    const Clock &_clock;
    const Catalog &_catalog;
    LedgerRepository &_ledger;
    const RewardRules &_rules;
    UuidSource &_uuids;
    const Clock &_stampClock;
};

} // namespace lumora
