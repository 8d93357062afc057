#pragma once

#include "core/time/instant.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumora {

/// The server's verdict on one sent claim.
struct ClaimResult {
    QString eventId;
    bool accepted = false;
    qint64 amount = 0;
    std::optional<QString> note;

    friend bool operator==(const ClaimResult &, const ClaimResult &) = default;
};

/// One ledger entry as the server keeps it; `createdAt` is always UTC.
struct ServerEntry {
    QString eventId;
    std::optional<QString> rewardKey;
    QString kind;
    qint64 amount = 0;
    QString reason;
    Instant createdAt;

    friend bool operator==(const ServerEntry &, const ServerEntry &) = default;
};

/// One item the server lists as owned (or once owned) by the profile.
struct ServerInventoryItem {
    QString itemId;
    QString source;
    Instant acquiredAt;
    bool revoked = false;

    friend bool operator==(const ServerInventoryItem &, const ServerInventoryItem &) = default;
};

/// The reply to a sync: the confirmed balance, the verdicts on the sent
/// claims, the server's entries and the inventory, each in reply order.
struct SyncResult {
    qint64 balance = 0;
    std::vector<ClaimResult> claims;
    std::vector<ServerEntry> entries;
    std::vector<ServerInventoryItem> inventory;

    friend bool operator==(const SyncResult &, const SyncResult &) = default;
};

/// The reply to a purchase.
struct SpendResult {
    qint64 balance = 0;
    std::optional<ServerEntry> entry;
    std::vector<ServerInventoryItem> inventory;
    bool alreadyOwned = false;

    friend bool operator==(const SpendResult &, const SpendResult &) = default;
};

} // namespace lumora
