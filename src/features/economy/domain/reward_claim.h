#pragma once

#include <QString>

namespace lumora {

/// One requested coin reward: booked once per reward key as a pending row of
/// the coin ledger and judged later by the server.
struct RewardClaim {
    /// Unique across the whole coin ledger.
    QString rewardKey;
    int amount = 0;
    /// The German text shown in the ledger.
    QString reason;
    /// One of the `RewardKind` names.
    QString kind;

    friend bool operator==(const RewardClaim &, const RewardClaim &) = default;
};

} // namespace lumora
