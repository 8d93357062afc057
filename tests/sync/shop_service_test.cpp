/*
 * Exercises ShopService's coin purchases end to end against a scripted local TestPeer reached
 * through a real HttpEconomyBackend, with a temporary database, a fake clock and a test secret
 * store. The fixture builds a SyncService and the ShopService that depends on it lazily in shop().
 * Tests run buyWithCoins to completion through runTask, then check the peer's recorded requests
 * and read ledger, wallet and inventory back through the database. The cases cover the sync that
 * runs before a purchase, the busy guard, lost answers settled under one reused request id,
 * refusals, failing storage and a build with no server.
 */
#include "data/db/app_database.h"
#include "data/db/sql_value.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/inventory_tables.h"
#include "features/economy/data/ledger_repository.h"
#include "features/sync/application/shop_service.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/data/http_economy_backend.h"
#include "features/sync/data/secure_credential_store.h"
#include "features/sync/data/unconfigured_backend.h"
#include "features/sync/domain/protocol_error.h"
#include "memory_secret_store.h"
#include "run_task.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "test_peer/test_peer.h"

#include <QNetworkAccessManager>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using lumora::peer::PeerReply;
using lumora::test::runTask;
using nlohmann::json;

namespace lumora {
namespace {

// Builds an avatar-slot Cosmetic that is sold for coins unless another Availability is given, so
// one call site can describe both paid and free items.
Cosmetic avatar(const QString &id, const QString &name, Availability availability = Availability::coins) {
    return Cosmetic{id, Slot::avatar, name, u"Ein Avatar"_s, availability, std::nullopt};
}

// Sets the message and the insufficient flag and leaves the third (checking) field at its default.
// In these tests only the not-enough-coins refusal passes true.
CoinPurchaseFailed failed(const QString &message, bool insufficient = false) {
    return CoinPurchaseFailed{message, insufficient};
}

// The two paths are compared with the peer's recorded request paths, which is how the tests see
// the order and number of calls.
const QString kPurchases = u"/api/app/shop/purchases"_s;
const QString kSync = u"/api/app/sync"_s;
// The purchase reports this when even registration cannot reach the server, before anything could
// have been booked.
const QString kOffline = u"Keine Verbindung. Käufe mit Coins benötigen eine Internetverbindung."_s;

class ShopServiceTest : public ::testing::Test {
protected:
    // The peer must be listening before its base URL is parsed. The backend gets the two 2000 ms
    // limits that the silent-peer tests wait out.
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        backend = std::make_unique<HttpEconomyBackend>(manager, *BackendUrl::parse(peer.baseUrl()),
                                                       HttpLimits{2000ms, 2000ms, 1 << 20});
        // The app prices richterin at 30, matching the peer's price on the next line, so the
        // expected price sent with a purchase is accepted. gratis is priced only on the app side
        // until a test adds it to the peer.
        economy.prices = {{u"richterin"_s, 30}, {u"gratis"_s, 5}};
        peer.backend().setPrice(u"richterin"_s, 30);
    }
    void TearDown() override { database->close(); }

    // Construction is deferred until first use, so a test can script the peer or write credentials
    // first. SyncService is built first because ShopService holds a reference to it.
    ShopService &shop() {
        if (!_shop) {
            _sync = std::make_unique<SyncService>(SyncService::Dependencies{
                status, *backend, *credentials, *database, clock, uuids, u"local-1"_s, {}});
            _shop = std::make_unique<ShopService>(
                ShopService::Dependencies{*_sync, *backend, *database, clock, economy, requestIds});
        }
        return *_shop;
    }

    // runTask rethrows whatever the purchase ends with, which lets tests use EXPECT_THROW on
    // buy().
    CoinPurchaseResult buy(const Cosmetic &cosmetic) { return runTask(shop().buyWithCoins(cosmetic)); }

    // shop() is called first so _sync exists. syncNow's QFuture is wrapped in a coroutine so
    // runTask can spin an event loop until it finishes.
    void waitForSync() {
        shop();
        runTask([](QFuture<void> f) -> QCoro::Task<> { co_await f; }(_sync->syncNow()));
    }

    // Runs f through database->run and blocks on the future. A value is returned only when f
    // returns one.
    template<class F>
    auto onDb(F f) {
        auto future = database->run(std::move(f));
        future.waitForFinished();
        if constexpr (!std::is_void_v<std::invoke_result_t<F, db::Db &>>)
            return future.result();
    }

    // Books a pending claim worth 10 coins in the app. The server's own claim amount decides what
    // is actually credited.
    void bookClaim(const QString &rewardKey) {
        onDb([&](db::Db &db) { LedgerRepository(db, clock, uuids).addClaim({rewardKey, 10, u"Belohnung"_s, u"first"_s}); });
    }

    std::vector<db::LedgerRow> ledger() {
        return onDb([](db::Db &db) { return LedgerRepository::entries(db); });
    }
    WalletView wallet() {
        return onDb([](db::Db &db) { return LedgerRepository::wallet(db); });
    }
    std::vector<db::InventoryRow> inventory() {
        return onDb([](db::Db &db) { return db.select<db::InventoryRow>(); });
    }

    test::TempDir dir;
    std::unique_ptr<db::AppDatabase> database = db::AppDatabase::open({dir.path(), dir.path()});
    test::FakeClock clock{Instant::fromUtc(2026, 5, 4, 9, 0)};
    SequentialUuidSource uuids;
    // Purchase request ids come from this source and not from uuids, so they count independently
    // of ledger event ids. In the first test the purchase carries this source's first id even
    // though two claims already used uuids.
    SequentialUuidSource requestIds;
    EconomyConfig economy;
    // The peer takes its time from the fake clock, so the server's timestamps match clock.now() in
    // the assertions.
    peer::TestPeer peer{[this] { return clock.now(); }};
    QNetworkAccessManager manager;
    std::unique_ptr<EconomyBackend> backend;
    test::MemorySecretStore secrets;
    // It wraps secrets, which is why tests can read the stored token straight from secrets.values
    // under CredentialStore::tokenKey.
    std::unique_ptr<CredentialStore> credentials = std::make_unique<SecureCredentialStore>(secrets);
    SyncStatusController status;

private:
    // Members are destroyed in reverse order, so _shop goes before the _sync it references.
    std::unique_ptr<SyncService> _sync;
    std::unique_ptr<ShopService> _shop;
};

TEST_F(ShopServiceTest, PendingClaimsPayForThePurchaseAndTheReplyIsStored) {
    peer.backend().setClaimAmount(u"first"_s, 20);
    bookClaim(u"first:q1"_s);
    bookClaim(u"first:q2"_s);

    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)), CoinPurchaseResult(CoinPurchaseOk{}));
    EXPECT_FALSE(shop().isBusy());

    // The claims reached the server before the purchase, which carried the app's price.
    ASSERT_EQ(peer.requests().size(), 3);
    // The first recorded request is left unchecked. The claim sync must come before the purchase.
    EXPECT_EQ(peer.requests()[1].path, kSync);
    EXPECT_EQ(peer.requests()[2].path, kPurchases);
    // expectedPrice is the app's own price (30) from economy.prices, and requestId is the first
    // value from requestIds.
    EXPECT_EQ(json::parse(peer.requests()[2].body.toStdString()),
              json({{"requestId", "00000000-0000-4000-8000-000000000001"}, {"itemId", "richterin"}, {"expectedPrice", 30}}));

    const std::vector<db::LedgerRow> rows = ledger();
    // Claims are positive, so the single negative row is the purchase.
    const auto bought = std::find_if(rows.begin(), rows.end(), [](const db::LedgerRow &r) { return r.amount < 0; });
    ASSERT_NE(bought, rows.end());
    EXPECT_EQ(bought->kind, u"purchase"_s);
    EXPECT_EQ(bought->amount, -30);
    EXPECT_EQ(bought->reason, u"Kauf: Richterin"_s);
    EXPECT_EQ(bought->status, u"confirmed"_s);
    EXPECT_EQ(bought->rewardKey, std::nullopt);
    // The fake clock has not moved, so creation and confirmation both equal clock.now().
    EXPECT_EQ(bought->createdAt, clock.now());
    EXPECT_EQ(bought->confirmedAt, clock.now());
    // The peer credits 20 per claim rather than the app's 10, so 2 × 20 − 30 = 10.
    EXPECT_EQ(wallet().confirmedBalance, 10);
    EXPECT_EQ(wallet().syncedAt, clock.now());
    EXPECT_EQ(inventory(), (std::vector<db::InventoryRow>{{u"richterin"_s, u"purchase"_s, clock.now(), false, std::nullopt}}));

    // The next sync brings the same entry again and leaves the purchase row as it is.
    waitForSync();
    // The sync returns the purchase entry under the same event id, and the stored rows compare
    // equal field for field, so no duplicate is added.
    EXPECT_EQ(ledger(), rows);
}

TEST_F(ShopServiceTest, ASecondPurchaseWhileTheFirstRunsIsTurnedAway) {
    peer.backend().setStartBalance(100);
    // The task is kept and not awaited yet, but busy is already set when buyWithCoins returns, so
    // the guard holds from the moment of the call.
    QCoro::Task<CoinPurchaseResult> first = shop().buyWithCoins(avatar(u"richterin"_s, u"Richterin"_s));
    EXPECT_TRUE(shop().isBusy());

    // The second purchase is refused while the first holds busy, and it does not clear that flag.
    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)), CoinPurchaseResult(failed(u"Ein Kauf wird bereits verarbeitet."_s)));
    EXPECT_TRUE(shop().isBusy());

    EXPECT_EQ(runTask(std::move(first)), CoinPurchaseResult(CoinPurchaseOk{}));
    EXPECT_FALSE(shop().isBusy());
    // Only the first purchase reached the server, and the peer records the item as owned by the
    // token the app stored.
    EXPECT_EQ(peer.requestsTo(kPurchases).size(), 1);
    EXPECT_EQ(peer.backend().ownedItems(*secrets.values.constFind(QString::fromLatin1(CredentialStore::tokenKey))),
              QStringList{u"richterin"_s});
}

TEST_F(ShopServiceTest, WithoutCoinPriceNothingIsAsked) {
    const Cosmetic cases[] = {
        avatar(u"gratis"_s, u"Gratis"_s, Availability::free), // free, even though the price list names it
        avatar(u"unbekannt"_s, u"Unbekannt"_s),               // sold for coins, but no price known
    };
    for (const Cosmetic &cosmetic : cases) {
        EXPECT_EQ(buy(cosmetic), CoinPurchaseResult(failed(u"Dieser Gegenstand ist nicht mit Coins erhältlich."_s)))
            << cosmetic.id.toStdString();
        EXPECT_FALSE(shop().isBusy());
    }
    // Not even a registration or sync went out, so the price check runs before any network step.
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(ShopServiceTest, OfflineFailsAtRegistrationOrAfterTheFailedSync) {
    PeerReply closing;
    closing.mode = PeerReply::Mode::CloseWithoutReply;
    // Every route closes without replying. With no stored credentials, registration fails offline
    // and no sync is attempted.
    peer.scriptAll(closing);
    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)), CoinPurchaseResult(failed(kOffline)));
    EXPECT_TRUE(peer.requestsTo(kSync).isEmpty());
    EXPECT_FALSE(shop().isBusy());

    // With stored credentials the sync runs (and fails), then the purchase
    // itself goes out and its answer never comes: it is being checked.
    runTask(credentials->write({u"profile-9"_s, u"token-9"_s, u"account-9"_s}));
    // With credentials stored, registration is skipped and the sync fails. The purchase still goes
    // out, and because the server may have booked it, the result is checking instead of offline.
    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)),
              CoinPurchaseResult(CoinPurchaseFailed{ShopService::checkingMessage(), false, true}));
    EXPECT_TRUE(shop().isChecking(u"richterin"_s));
    EXPECT_EQ(peer.requestsTo(kSync).size(), 1);
    EXPECT_EQ(peer.requestsTo(kPurchases).size(), 1);
    EXPECT_EQ(status.status().phase, SyncPhase::Offline);
    EXPECT_FALSE(shop().isBusy());
    // While a purchase is being checked, nothing is added to inventory.
    EXPECT_TRUE(inventory().empty());
}

TEST_F(ShopServiceTest, ALostAnswerIsSettledWithoutASecondCharge) {
    peer.backend().setStartBalance(100);
    const Cosmetic richterin = avatar(u"richterin"_s, u"Richterin"_s);
    // The server books the purchase, then the connection drops before its
    // answer, every time (Qt's own resends of the request included).
    PeerReply lost;
    lost.mode = PeerReply::Mode::HandleThenClose;
    // A count of -1 applies the reply to every matching request, including Qt's resends.
    peer.script("POST", kPurchases, lost, -1);
    EXPECT_EQ(buy(richterin), CoinPurchaseResult(CoinPurchaseFailed{ShopService::checkingMessage(), false, true}));
    EXPECT_TRUE(shop().isChecking(u"richterin"_s));

    // The next press lets the sync bring what the server booked and buys nothing more.
    EXPECT_EQ(buy(richterin), CoinPurchaseResult(CoinPurchaseOk{}));
    EXPECT_FALSE(shop().isChecking(u"richterin"_s));
    const QList<peer::HttpRequest> sent = peer.requestsTo(kPurchases);
    ASSERT_FALSE(sent.isEmpty());
    // Every resend and retry reuses the first request's requestId, which is how the server avoids
    // charging twice.
    for (const peer::HttpRequest &request : sent)
        EXPECT_EQ(json::parse(request.body.toStdString())["requestId"], json::parse(sent[0].body.toStdString())["requestId"]);
    const std::vector<db::LedgerRow> rows = ledger();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const db::LedgerRow &r) { return r.amount < 0; }), 1);
    // 100 − 30 = 70: one charge only.
    EXPECT_EQ(wallet().confirmedBalance, 70);
    EXPECT_EQ(inventory().size(), 1u);
    EXPECT_EQ(peer.backend().ownedItems(*secrets.values.constFind(QString::fromLatin1(CredentialStore::tokenKey))),
              QStringList{u"richterin"_s});
}

TEST_F(ShopServiceTest, ARetryAfterALostAnswerSendsTheSameRequestId) {
    peer.backend().setStartBalance(100);
    const Cosmetic richterin = avatar(u"richterin"_s, u"Richterin"_s);
    // Twice the server stays silent until the app gives up, before it books anything.
    PeerReply silent;
    silent.mode = PeerReply::Mode::Silent;
    // Only the first two purchase requests stay silent. The third gets the peer's normal answer.
    peer.script("POST", kPurchases, silent, 2);
    // Each timeout ends as checking (third field true), not as a plain failure.
    EXPECT_TRUE(std::get<CoinPurchaseFailed>(buy(richterin)).checking);
    EXPECT_TRUE(std::get<CoinPurchaseFailed>(buy(richterin)).checking);
    EXPECT_EQ(buy(richterin), CoinPurchaseResult(CoinPurchaseOk{}));

    const QList<peer::HttpRequest> sent = peer.requestsTo(kPurchases);
    // Three requests, one per press, all carrying the first request's id.
    ASSERT_EQ(sent.size(), 3);
    for (const peer::HttpRequest &request : sent)
        EXPECT_EQ(json::parse(request.body.toStdString())["requestId"], json::parse(sent[0].body.toStdString())["requestId"]);
    EXPECT_EQ(wallet().confirmedBalance, 70);

    // A definite answer ends the intent: the next purchase is a new request.
    peer.backend().setPrice(u"gratis"_s, 5);
    EXPECT_EQ(buy(avatar(u"gratis"_s, u"Gratis"_s)), CoinPurchaseResult(CoinPurchaseOk{}));
    // After a definite answer the next purchase draws a new id from requestIds.
    EXPECT_NE(json::parse(peer.requestsTo(kPurchases).back().body.toStdString())["requestId"],
              json::parse(sent[0].body.toStdString())["requestId"]);
}

TEST_F(ShopServiceTest, RefusalsComeBackAsFailures) {
    struct Case {
        const char *label;
        std::optional<PeerReply> reply; // none: the peer's own answer
        int appPrice;
        CoinPurchaseFailed expected;
    };
    // The start balance is 10. Case one sends the matching price 30 and is refused as
    // insufficient. Case two sends 25 against the peer's 30 and is refused as a price change. Case
    // three is a scripted empty 503.
    const std::vector<Case> cases = {
        {"not enough coins", std::nullopt, 30, failed(u"Nicht genug Coins."_s, true)},
        {"price changed", std::nullopt, 25, failed(u"Der Preis hat sich geändert."_s)},
        {"refusal without text", PeerReply::empty(503), 30, failed(u"Serverfehler (503)."_s)},
    };
    peer.backend().setStartBalance(10);
    for (const Case &c : cases) {
        // Prices are replaced between purchases on the same ShopService, and each case relies on
        // the new price being the one sent.
        economy.prices = {{u"richterin"_s, c.appPrice}};
        if (c.reply)
            peer.script("POST", kPurchases, *c.reply);
        EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)), CoinPurchaseResult(c.expected)) << c.label;
        EXPECT_FALSE(shop().isBusy()) << c.label;
    }
    // One request per case, so every refusal came from the server and not from a local check.
    EXPECT_EQ(peer.requestsTo(kPurchases).size(), 3);
    EXPECT_EQ(wallet().confirmedBalance, 10);
    EXPECT_TRUE(ledger().empty());
    EXPECT_TRUE(inventory().empty());
}

TEST_F(ShopServiceTest, KnownEntryStaysAndAReplyWithoutEntryStillSetsTheBalance) {
    const Instant earlier = Instant::fromUtc(2026, 5, 4, 8, 0);
    // A confirmed purchase row whose event id the server's reply will repeat with a different
    // amount.
    const db::LedgerRow known{u"e-1"_s, std::nullopt, u"purchase"_s, -30, u"confirmed"_s, u"Kauf"_s,
                              earlier, earlier, std::nullopt};
    onDb([&](db::Db &db) { db.insert(known); });
    // Stores an older sync error, which the failed sync before the purchase is expected to
    // replace.
    onDb([&](db::Db &db) { LedgerRepository(db, clock, uuids).recordSyncError(u"alt"_s); });
    const json item = {{"itemId", "richterin"}, {"source", "purchase"}, {"acquiredAt", "2026-05-04T08:00:00.000Z"}};
    peer.script("POST", kPurchases,
                PeerReply::json(200, {{"entry", {{"eventId", "e-1"}, {"kind", "purchase"}, {"amount", -99},
                                                 {"createdAt", "2026-05-04T09:00:00.000Z"}}},
                                      {"balance", 70}, {"inventory", json::array({item})}}));
    peer.script("POST", kPurchases, PeerReply::json(200, {{"entry", nullptr}, {"balance", 65}, {"inventory", json::array({item})}, {"alreadyOwned", true}}));
    // The before-purchase syncs fail, so only the purchase writes the wallet.
    peer.script("POST", kSync, PeerReply::empty(500), 2);

    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)), CoinPurchaseResult(CoinPurchaseOk{}));
    // The reply's entry e-1 with −99 does not overwrite the stored row with −30.
    EXPECT_EQ(ledger(), std::vector<db::LedgerRow>{known});
    EXPECT_EQ(wallet().confirmedBalance, 70);

    // The clock moves by 60 s so the second reply's sync time can be told apart from the first.
    clock.advanceMs(60000);
    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)), CoinPurchaseResult(CoinPurchaseOk{}));
    EXPECT_EQ(ledger(), std::vector<db::LedgerRow>{known});
    // Balance 65 comes from a reply whose entry is null. The sync time is the new now, and the
    // error is the failed sync's 500 message.
    EXPECT_EQ(wallet(), (WalletView{65, 0, clock.now(), u"Serverfehler (500)."_s}));
    EXPECT_EQ(inventory().size(), 1u);
}

TEST_F(ShopServiceTest, AFailureWhileStoringLeavesLedgerWalletAndInventoryUntouched) {
    peer.backend().setStartBalance(50);
    waitForSync();
    const WalletView before = wallet();
    // The trigger makes any inventory insert abort, so storing the purchase fails after the server
    // has answered.
    onDb([](db::Db &db) {
        db.rawStatement("CREATE TRIGGER no_items BEFORE INSERT ON inventory_items "
                        "BEGIN SELECT RAISE(ABORT, 'kein Platz'); END");
    });

    // The purchase request went out and was answered, yet ledger and wallet stay as before. The
    // three writes either all land or none does.
    EXPECT_THROW(buy(avatar(u"richterin"_s, u"Richterin"_s)), db::DbError);
    EXPECT_FALSE(shop().isBusy());
    EXPECT_TRUE(ledger().empty());
    EXPECT_EQ(wallet(), before);
    EXPECT_TRUE(inventory().empty());
    EXPECT_EQ(peer.requestsTo(kPurchases).size(), 1);
}

// Before the purchase goes out nothing can have been bought: those failures
// come back worded by their own error, never thrown as a purchase the
// server may have booked.
TEST_F(ShopServiceTest, FailuresBeforeThePurchaseWentOutComeBackAsFailures) {
    secrets.failing = true;
    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)),
              CoinPurchaseResult(failed(u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s)));
    EXPECT_FALSE(shop().isBusy());
    secrets.failing = false;

    peer.script("POST", u"/api/app/profiles"_s, PeerReply::json(201, json::object()));
    // A 201 without a profileId breaks registration, and the result names that protocol error.
    EXPECT_EQ(buy(avatar(u"richterin"_s, u"Richterin"_s)),
              CoinPurchaseResult(failed(u"Ungültige Antwort des Servers: „profileId“ fehlt."_s)));
    EXPECT_FALSE(shop().isBusy());
    // Neither failure let a purchase request go out.
    EXPECT_TRUE(peer.requestsTo(kPurchases).isEmpty());
}

// The shipped build names no server. There a purchase says so, and the
// secure store is never asked: on a desktop without a keyring it would only
// fail. With a server an unreadable store still names itself.
TEST_F(ShopServiceTest, WithoutAServerThePurchaseSaysSoAndLeavesTheSecureStoreAlone) {
    const QString locked = u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s;
    const struct {
        const char *label;
        bool configured;
        bool storeFails;
        QString expected;
        bool storeAsked;
    } cases[] = {
        {"no server, store unreadable", false, true, UnconfiguredBackend::message(), false},
        {"no server, store fine", false, false, UnconfiguredBackend::message(), false},
        {"server, store unreadable", true, true, locked, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        UnconfiguredBackend none;
        test::MemorySecretStore store;
        store.failing = c.storeFails;
        SecureCredentialStore stored(store);
        SyncStatusController syncStatus;
        // Selects the fixture's real backend or an UnconfiguredBackend, each with its own store,
        // status and services.
        EconomyBackend &used = c.configured ? *backend : none;
        SyncService sync({syncStatus, used, stored, *database, clock, uuids, u"local-1"_s, {}});
        ShopService shop({sync, used, *database, clock, economy, requestIds});

        EXPECT_EQ(runTask(shop.buyWithCoins(avatar(u"richterin"_s, u"Richterin"_s))),
                  CoinPurchaseResult(failed(c.expected)));
        EXPECT_FALSE(shop.isBusy());
        // The store's log shows whether the credential store was read at all.
        EXPECT_EQ(!store.log.isEmpty(), c.storeAsked) << store.log.join(u", "_s).toStdString();
    }
    // Even the configured case sent nothing, because the store failure comes before registration.
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(ShopServiceTest, ABrokenReplyIsThrownAndClearsBusy) {
    // A JSON array where an object is expected is thrown as a ProtocolError, not turned into a
    // failure result.
    peer.script("POST", kPurchases, PeerReply::json(200, json::array()));
    EXPECT_THROW(buy(avatar(u"richterin"_s, u"Richterin"_s)), ProtocolError);
    EXPECT_FALSE(shop().isBusy());
}

} // namespace
} // namespace lumora
