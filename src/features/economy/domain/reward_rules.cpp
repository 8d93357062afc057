/*
 * Turns learning events into coin claims from the configured amounts. An attempt must first pass
 * the gate that only unaided correct answers pass, then the first-correct and review caps decide
 * its claim. The ledger overload fills in the ledger's facts before running the same decision. The
 * other builders join key, amount, German reason and kind without checks.
 */
#include "features/economy/domain/reward_rules.h"

#include "features/economy/domain/reward_keys.h"
#include "features/economy/domain/reward_ledger.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora {

RewardClaim RewardRules::start() const
{
    return RewardClaim{RewardKeys::start(), _rewards.startCoins, u"Startguthaben"_s, RewardKind::start()};
}

namespace {

// Only an unaided, machine-graded correct answer to a playable question pays.
bool earnsAnything(const AttemptFacts &facts)
{
    return facts.playable && facts.outcome == Outcome::correct && !facts.revealed && !facts.hintUsed
           && !facts.selfAssessed;
}

} // namespace

QList<RewardClaim> RewardRules::forAttempt(const AttemptFacts &facts) const
{
    if (!earnsAnything(facts))
        return {};

    // A first-correct claim wins over a review claim. With firstCorrectDailyCap 10 and 10 such
    // claims already today, this test fails and the answer falls through to the review check.
    if (!facts.firstRewardHeld && facts.firstClaimsToday < _rewards.firstCorrectDailyCap) {
        return {RewardClaim{RewardKeys::first(facts.questionId), _rewards.firstCorrect,
                            u"Erstmals richtig: "_s + facts.questionId, RewardKind::first()}};
    }

    // Reached also when only the first-correct cap blocked the claim, so a
    // due question still pays as a review.
    if (facts.mode == QuizMode::review && facts.wasDue && facts.reviewClaimsToday < _rewards.reviewDailyCap) {
        return {RewardClaim{RewardKeys::review(facts.questionId, facts.dayKey), _rewards.reviewCorrect,
                            u"Wiederholung richtig: "_s + facts.questionId, RewardKind::review()}};
    }
    // No claim is made when neither branch applies, for example a correct answer outside review
    // mode whose first reward is already held.
    return {};
}

QList<RewardClaim> RewardRules::forAttempt(AttemptFacts facts, RewardLedger &ledger, const Instant &answeredAt) const
{
    // The gate runs before the ledger reads, so an answer that cannot earn costs no queries.
    if (!earnsAnything(facts))
        return {};
    // facts is a copy, so the caller's AttemptFacts stay as passed. A held flag set by the caller
    // is kept even when the ledger has no such row.
    facts.firstRewardHeld = facts.firstRewardHeld || ledger.hasReward(RewardKeys::first(facts.questionId));
    facts.firstClaimsToday = ledger.countRewardsOnDay(RewardKind::first(), answeredAt);
    facts.reviewClaimsToday = ledger.countRewardsOnDay(RewardKind::review(), answeredAt);
    return forAttempt(facts);
}

RewardClaim RewardRules::dailyRound(QStringView dayKey) const
{
    return RewardClaim{RewardKeys::daily(dayKey), _rewards.dailyRound, u"Tagesrunde "_s + dayKey, RewardKind::daily()};
}

RewardClaim RewardRules::akteStage(QStringView akteId, int stage) const
{
    return RewardClaim{RewardKeys::akteStage(akteId, stage), _rewards.akteStage,
                       u"Aktenstempel "_s + akteId + u", Etappe "_s + QString::number(stage), RewardKind::akte()};
}

RewardClaim RewardRules::akteComplete(QStringView akteId) const
{
    return RewardClaim{RewardKeys::akteComplete(akteId), _rewards.akteComplete, u"Akte abgeschlossen: "_s + akteId,
                       RewardKind::akte()};
}

RewardClaim RewardRules::achievement(QStringView achievementId) const
{
    return RewardClaim{RewardKeys::achievement(achievementId), _rewards.achievement, u"Erfolg: "_s + achievementId,
                       RewardKind::achievement()};
}

} // namespace lumora
