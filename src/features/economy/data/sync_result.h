#pragma once

#include "core/time/instant.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace lumora {

/// The server's verdict on one claim the app sent.
struct ClaimOutcome {
    bool accepted = false;
    /// What the server credits; replaces the requested amount when accepted.
    qint64 amount = 0;
    std::optional<QString> note;

    friend bool operator==(const ClaimOutcome &, const ClaimOutcome &) = default;
};

/// The verdicts keyed by event id, in the order the server listed them.
using ClaimOutcomes = std::vector<std::pair<QString, ClaimOutcome>>;

/// One ledger entry as the server keeps it: a confirmed claim, a claim
/// credited on another device, or a purchase.
struct ServerLedgerEntry {
    QString eventId;
    std::optional<QString> rewardKey;
    QString kind;
    qint64 amount = 0;
    QString reason;
    Instant createdAt;

    friend bool operator==(const ServerLedgerEntry &, const ServerLedgerEntry &) = default;
};

} // namespace lumora
