#include "features/sync/application/shop_service.h"

#include "data/db/app_database.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/inventory_tables.h"
#include "features/economy/data/ledger_status.h"
#include "features/sync/application/inventory_mirror.h"
#include "features/sync/domain/backend_exception.h"
#include "features/sync/domain/protocol_error.h"

#include <qcoro/qcorofuture.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

namespace {

constexpr qint64 kWalletId = 1;

/// Clears the busy flag however the purchase ends: result, refusal, thrown
/// error; not when the service holding the flag is gone.
class BusyGuard {
public:
    BusyGuard(bool &busy, LifetimeGuard::Watch alive) : _busy(busy), _alive(std::move(alive)) { _busy = true; }
    ~BusyGuard() {
        if (!_alive.gone())
            _busy = false;
    }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;

private:
    bool &_busy;
    LifetimeGuard::Watch _alive;
};

CoinPurchaseFailed failureOf(const BackendException &error) {
    return CoinPurchaseFailed{error.offline() ? ShopService::offlineMessage() : error.message(),
                              error.code() == u"INSUFFICIENT"_s};
}

void storeReply(db::Db &db, const SpendResult &reply, const QString &itemName, Instant now) {
    using db::LedgerRow;
    using db::WalletRow;
    if (reply.entry) {
        const ServerEntry &entry = *reply.entry;
        // The sync may have brought this entry first; that row stays as it is.
        auto row = db::CoinLedger::insert(entry.eventId, entry.kind, entry.amount, LedgerStatus::confirmed(),
                                          u"Kauf: "_s + itemName, entry.createdAt);
        row.set(&LedgerRow::confirmedAt, std::optional(now));
        db.insert(row, db::InsertMode::OrIgnore);
    }
    db::WalletStateCompanion wallet;
    wallet.set(&WalletRow::id, kWalletId)
        .set(&WalletRow::confirmedBalance, reply.balance)
        .set(&WalletRow::syncedAt, std::optional(now));
    // The last sync error belongs to the sync; a purchase leaves it alone.
    db::WalletStateCompanion changed;
    changed.set(&WalletRow::confirmedBalance, reply.balance).set(&WalletRow::syncedAt, std::optional(now));
    db.upsert(wallet, changed);
    mirrorInventory(db, reply.inventory);
}

} // namespace

ShopService::ShopService(Dependencies dependencies) : _deps(dependencies) {}

QString ShopService::busyMessage() {
    return u"Ein Kauf wird bereits verarbeitet."_s;
}

QString ShopService::noCoinPriceMessage() {
    return u"Dieser Gegenstand ist nicht mit Coins erhältlich."_s;
}

QString ShopService::offlineMessage() {
    return u"Keine Verbindung. Käufe mit Coins benötigen eine Internetverbindung."_s;
}

QString ShopService::checkingMessage() {
    return u"Der Kauf wird geprüft: Die Antwort des Servers ist nicht angekommen. Ein neuer Versuch bucht nicht doppelt "
           "ab."_s;
}

QString ShopService::notStoredMessage() {
    return u"Der Kauf konnte nicht gespeichert werden. Die nächste Synchronisierung gleicht ihn ab."_s;
}

QCoro::Task<CoinPurchaseResult> ShopService::buyWithCoins(Cosmetic cosmetic) {
    if (_busy)
        co_return CoinPurchaseFailed{busyMessage(), false};
    // A free cosmetic is never sold, even if the price list happens to name it.
    const std::optional<int> price = cosmetic.isFree() ? std::nullopt : _deps.economy.priceOf(cosmetic.id);
    if (!price)
        co_return CoinPurchaseFailed{noCoinPriceMessage(), false};

    const LifetimeGuard::Watch alive = _lifetime.watch();
    const BusyGuard guard(_busy, alive);
    const QString itemId = cosmetic.id;
    bool answered = false;
    std::optional<BackendException> refused;
    std::optional<QString> notSent;
    try {
        co_await purchase(std::move(cosmetic), *price, answered);
    } catch (const OwnerGone &) {
        throw;
    } catch (const ProtocolError &error) {
        // The server answered the purchase itself in a way the app cannot
        // store: it may have booked it, which is for the caller to say.
        if (answered)
            throw;
        notSent = error.message();
    } catch (const BackendException &error) {
        refused = error;
    } catch (const std::exception &error) {
        if (answered)
            throw;
        // Before the request went out (the secure store, the local check of
        // an earlier attempt): nothing was bought, and the error says why.
        notSent = QString::fromUtf8(error.what());
    }
    if (alive.gone())
        throw OwnerGone();
    if (notSent)
        co_return CoinPurchaseFailed{*notSent, false};
    if (refused) {
        // An answer of the server is definite: the request is settled. Without
        // one (time-out, dropped connection) the server may have booked it.
        if (refused->offline() && _openRequests.contains(itemId))
            co_return CoinPurchaseFailed{checkingMessage(), false, true};
        _openRequests.remove(itemId);
        co_return failureOf(*refused);
    }
    _openRequests.remove(itemId);
    co_return CoinPurchaseOk{};
}

QCoro::Task<> ShopService::purchase(Cosmetic cosmetic, qint64 price, bool &answered) {
    const LifetimeGuard::Watch alive = _lifetime.watch();
    const RegisteredProfile profile = co_await _deps.sync.ensureRegistered();
    if (alive.gone())
        co_return;
    // The pending claims must reach the server before it checks the balance;
    // a failed sync only shows in the sync status.
    QFuture<void> beforePurchase = _deps.sync.syncNow(u"before-purchase"_s);
    co_await beforePurchase;
    if (alive.gone())
        co_return;

    const std::optional<QString> open =
        _openRequests.contains(cosmetic.id) ? std::optional(_openRequests.value(cosmetic.id)) : std::nullopt;
    if (open) {
        // An earlier attempt went out without an answer. When the sync has
        // brought the item, the server booked it then: nothing more to buy.
        QFuture<bool> owned = _deps.database.run([id = cosmetic.id](db::Db &db) {
            return db.count<db::InventoryRow>(db::col(&db::InventoryRow::itemId) == id &&
                                              db::col(&db::InventoryRow::revoked) == false) > 0;
        });
        const bool bought = co_await owned;
        if (bought || alive.gone())
            co_return;
    }
    const QString requestId = open ? *open : _deps.requestIds.next();
    _openRequests.insert(cosmetic.id, requestId);
    SpendResult reply;
    try {
        reply = co_await _deps.backend.buyItem(profile.token, price, cosmetic.id, requestId);
    } catch (const ProtocolError &) {
        // The store hands out no token the header could not carry, so a
        // broken protocol here is the server's reply: it was answered.
        answered = true;
        throw;
    }
    answered = true;
    if (alive.gone())
        co_return;

    // Ledger entry, balance and inventory together: a reply stored halfway
    // would show an owned item without its debit, or the reverse.
    const Instant now = _deps.clock.now();
    QFuture<void> store = _deps.database.transaction(
        [reply, name = cosmetic.name, now](db::Db &db) { storeReply(db, reply, name, now); });
    co_await store;
}

} // namespace lumora
