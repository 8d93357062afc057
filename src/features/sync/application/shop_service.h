#pragma once

#include "core/time/clock.h"
#include "core/util/uuid_source.h"
#include "features/economy/domain/economy_config.h"
#include "features/shop/domain/cosmetic.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/data/economy_backend.h"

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

    friend bool operator==(const CoinPurchaseFailed &, const CoinPurchaseFailed &) = default;
};

using CoinPurchaseResult = std::variant<CoinPurchaseOk, CoinPurchaseFailed>;

/// Buys an avatar with coins from the server, the only seller: registers if
/// needed, lets the pending claims reach the server first, asks for the item
/// at the price the app knows and stores the reply. One purchase at a time
/// across the app (one instance, on the UI event loop). Whatever the user
/// should read comes back as `CoinPurchaseFailed`; database and protocol
/// errors are thrown.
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

    /// "Ein Kauf wird bereits verarbeitet."
    static QString busyMessage();
    /// "Dieser Gegenstand ist nicht mit Coins erhältlich."
    static QString noCoinPriceMessage();
    /// "Keine Verbindung. Käufe mit Coins benötigen eine Internetverbindung."
    static QString offlineMessage();

private:
    QCoro::Task<> purchase(Cosmetic cosmetic, qint64 price);

    Dependencies _deps;
    bool _busy = false;
};

} // namespace lumora
