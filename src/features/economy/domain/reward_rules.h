#pragma once

#include "features/economy/domain/attempt_facts.h"
#include "features/economy/domain/reward_claim.h"
#include "features/economy/domain/reward_config.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace lumora {

class RewardLedger;

/// The pure rules that turn a learning event into a coin claim: which key it
/// is booked under, how many coins it asks for and with which reason. They
/// only form claims; booking them once per key is the ledger's job.
class RewardRules {
public:
    explicit RewardRules(RewardConfig rewards) : _rewards(rewards) {}

    const RewardConfig &rewards() const { return _rewards; }

    /// The one-time start credit.
    RewardClaim start() const;

    /// Zero or one claim for a recorded answer: a first-correct claim while
    /// the day's cap allows it, else a review claim for a due question in the
    /// Leitner review while that cap allows it.
    QList<RewardClaim> forAttempt(const AttemptFacts &facts) const;

    /// The same decision with the ledger's part of the facts read from
    /// `ledger` at the answer's instant: a first-correct reward counts as held
    /// when `facts.firstRewardHeld` is already true or the ledger holds one,
    /// and the day's counts replace those in `facts`.
    QList<RewardClaim> forAttempt(AttemptFacts facts, RewardLedger &ledger, const Instant &answeredAt) const;

    /// Unconditional builders: the caller decides whether the claim is due.
    RewardClaim dailyRound(QStringView dayKey) const;
    RewardClaim akteStage(QStringView akteId, int stage) const;
    RewardClaim akteComplete(QStringView akteId) const;
    RewardClaim achievement(QStringView achievementId) const;

private:
    RewardConfig _rewards;
};

} // namespace lumora
