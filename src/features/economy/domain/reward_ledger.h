#pragma once

#include "core/time/instant.h"

#include <QString>

namespace lumora {

/// What the reward rules need to know of the coin ledger. The ledger
/// repository implements it over the database inside the caller's
/// transaction; tests use a fake.
class RewardLedger {
public:
    virtual ~RewardLedger() = default;

    /// A row with this reward key exists and is not "rejected".
    virtual bool hasReward(const QString &rewardKey) = 0;
    /// Rows of this kind, not "rejected", booked within the learning day of `instant`.
    virtual int countRewardsOnDay(const QString &kind, const Instant &instant) = 0;
};

} // namespace lumora
