/*
 * Wraps the repository's static reads as watches, each listing the tables whose commits make it
 * read again.
 */
#include "features/economy/data/ledger_watches.h"

#include "features/economy/data/ledger_repository.h"

namespace lumora {

std::unique_ptr<db::Watch<WalletView>> LedgerWatches::watchWallet() const {
    // Both tables: the balance sits in the wallet row, but the pending sum comes from ledger rows,
    // so a new claim must refresh the wallet too.
    return _database.watch<WalletView>({std::string(db::WalletState::name), std::string(db::CoinLedger::name)},
                                       [](db::Db &db) { return LedgerRepository::wallet(db); });
}

std::unique_ptr<db::Watch<std::vector<db::LedgerRow>>> LedgerWatches::watchEntries() const {
    return _database.watch<std::vector<db::LedgerRow>>({std::string(db::CoinLedger::name)},
                                                       [](db::Db &db) { return LedgerRepository::entries(db); });
}

} // namespace lumora
