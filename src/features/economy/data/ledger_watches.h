#pragma once

#include "data/db/app_database.h"
#include "data/db/tables/coin_tables.h"
#include "features/economy/data/wallet_view.h"

#include <memory>
#include <vector>

namespace lumora {

/// The watched reads of the coin ledger for the screens: each delivers at
/// once and again after every commit that wrote the tables it reads.
class LedgerWatches {
public:
    explicit LedgerWatches(db::AppDatabase &database) : _database(database) {}

    /// The wallet; follows both the wallet row and the ledger's pending sum.
    std::unique_ptr<db::Watch<WalletView>> watchWallet() const;
    /// Every ledger row, newest first.
    std::unique_ptr<db::Watch<std::vector<db::LedgerRow>>> watchEntries() const;

private:
    db::AppDatabase &_database;
};

} // namespace lumora
