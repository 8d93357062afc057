#pragma once

#include "core/time/clock.h"
#include "core/util/lifetime_guard.h"
#include "core/util/uuid_source.h"
#include "features/economy/domain/economy_config.h"
#include "features/shop/domain/cosmetic.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/data/economy_backend.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <variant>

namespace lumora::db {
class AppDatabase;
}

namespace lumora {

/// The server sold the item and the app stored what it answered.
struct CoinPurchaseOk {
    friend bool operator==(const CoinPurchaseOk &, const CoinPurchaseOk &) = default;
};

/// The purchase did not happen. `message` is German, for the user;
/// `insufficient` is true when the server refused for want of coins.
struct CoinPurchaseFailed {
    QString message;
    bool insufficient = false;
    /// The server may have booked it (its answer was lost); the next attempt
    /// settles it with the same request and never charges twice.
    bool checking = false;

    friend bool operator==(const CoinPurchaseFailed &, const CoinPurchaseFailed &) = default;
};

using CoinPurchaseResult = std::variant<CoinPurchaseOk, CoinPurchaseFailed>;

/// Buys an avatar with coins from the server, the only seller: registers if
/// needed, lets the pending claims reach the server first, asks for the item
/// at the price the app knows and stores the reply. One purchase at a time
/// across the app (one instance, on the UI event loop). Whatever the user
/// should read comes back as `CoinPurchaseFailed`, also a failure before the
/// purchase went out (an unreadable secure store, a broken registration
/// reply), worded by its own error; without a configured server that is
/// "Kein Server konfiguriert.", and the secure store is not asked. Thrown are
/// only the errors after the server answered the purchase: a reply that
/// breaks the protocol or one the database could not store; the server may
/// have booked it. A service destroyed while a purchase waits ends that
/// purchase at its next step with `OwnerGone`, touching nothing of its own.
class ShopService {
public:
    struct Dependencies {
        SyncService &sync;
        EconomyBackend &backend;
        db::AppDatabase &database;
        const Clock &clock;
        const EconomyConfig &economy;
        /// Source of the request ids; random in the app.
        UuidSource &requestIds;
    };

    explicit ShopService(Dependencies dependencies);

    QCoro::Task<CoinPurchaseResult> buyWithCoins(Cosmetic cosmetic);

    bool isBusy() const { return _busy; }
    /// Whether a purchase of this item is still open: sent, but the server's
    /// answer never arrived.
    bool isChecking(const QString &itemId) const { return _openRequests.contains(itemId); }

    /// "Ein Kauf wird bereits verarbeitet."
    static QString busyMessage();
    /// "Dieser Gegenstand ist nicht mit Coins erhältlich."
    static QString noCoinPriceMessage();
    /// "Keine Verbindung. Käufe mit Coins benötigen eine Internetverbindung."
    static QString offlineMessage();
    /// The text while a sent purchase awaits the server's verdict.
    static QString checkingMessage();
    /// For a purchase that `buyWithCoins` ended by throwing: the server
    /// answered it, but its reply could not be stored, so it may stand; the
    /// next sync brings the entry, balance and inventory. Every page that
    /// buys shows this one text, and only for that.
    static QString notStoredMessage();

private:
    /// Sells the item, or finds it booked by an earlier attempt whose answer
    /// was lost. `answered` turns true once the server replied to the purchase.
    QCoro::Task<> purchase(Cosmetic cosmetic, qint64 price, bool &answered);

    Dependencies _deps;
    bool _busy = false;
    /// Item id → request id of a purchase sent without a definite answer.
    /// Every retry sends the same id, so the server books it at most once.
    QHash<QString, QString> _openRequests;
    LifetimeGuard _lifetime;
};

} // namespace lumora
