#pragma once

#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "data/db/db.h"
#include "data/db/tables/coin_tables.h"
#include "features/economy/data/sync_result.h"
#include "features/economy/data/wallet_view.h"
#include "features/economy/domain/reward_claim.h"
#include "features/economy/domain/reward_ledger.h"

#include <QString>

#include <vector>

namespace lumora {

/// The gateway to the coin ledger and the wallet row. Books claims once per
/// reward key, answers the questions that gate new claims, hands the pending
/// claims to the sync and applies its result. Works on a connection of the
/// database worker: build it inside a job, so that `addClaim` joins the
/// caller's transaction. The server is the authority for the balance; the
/// ledger is never added up to obtain it.
class LedgerRepository final : public RewardLedger {
public:
    LedgerRepository(db::Db &db, const Clock &clock, UuidSource &uuids);

    /// Books the claim as a pending row under a new event id. False, with
    /// nothing written, when any row already carries the reward key, even a
    /// rejected one.
    bool addClaim(const RewardClaim &claim);

    /// A row with this key exists and is not rejected.
    bool hasReward(const QString &rewardKey) override;
    /// Rows of the kind, not rejected, booked within the learning day of
    /// `instant`: from its start up to, not including, the next day's start.
    int countRewardsOnDay(const QString &kind, const Instant &instant) override;

    /// The pending rows, oldest first: what the sync sends.
    std::vector<db::LedgerRow> pendingEntries();

    /// Applies the server's answer in one transaction, every row and the
    /// wallet stamped with the same instant: the verdicts on the sent claims,
    /// then the server's entries (a key the server credited under another
    /// event id is taken from the local row), then the balance.
    void applySync(qint64 balance, const ClaimOutcomes &outcomes, const std::vector<ServerLedgerEntry> &entries);

    /// Keeps the message as the wallet's last sync error; balance and sync
    /// time stay (a new wallet row starts at 0, never synced).
    void recordSyncError(const QString &message);

    /// The wallet of the moment; without a wallet row balance 0, never synced, no error.
    static WalletView wallet(db::Db &db);
    /// Every ledger row, newest first.
    static std::vector<db::LedgerRow> entries(db::Db &db);

private:
    db::Db &_db;
    const Clock &_clock;
    UuidSource &_uuids;
};

} // namespace lumora
