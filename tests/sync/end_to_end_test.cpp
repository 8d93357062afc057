// The whole path of a coin: a booted app earns claims by learning, the sync
// brings them to the server, the wallet shows the confirmed balance, and a
// purchase leaves the avatar owned.
#include "app/providers/owned_items.h"
#include "features/economy/data/ledger_repository.h"
#include "features/shop/domain/cosmetics.h"
#include "features/sync/application/shop_service.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/application/sync_status.h"
#include "features/sync/data/http_economy_backend.h"
#include "features/sync/data/secure_credential_store.h"
#include "first_correct_answer.h"
#include "memory_secret_store.h"
#include "run_task.h"
#include "test_peer/test_peer.h"

#include <QNetworkAccessManager>

#include <qcoro/qcorofuture.h>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

TEST(EndToEnd, LearnSyncAndBuyAnAvatar) {
    BootFixture fx;
    ASSERT_TRUE(fx.runToEnd([&] { fx.boot->start(); }));
    ASSERT_EQ(fx.boot->state(), BootController::State::Succeeded);
    const BootData &boot = fx.boot->data();

    // One first correct answer earns a claim beside the start credit.
    ASSERT_NO_FATAL_FAILURE(answerOneQuestionRight(fx));

    // The server grants 100 for the start and 60 for the first correct answer.
    peer::TestPeer server;
    ASSERT_TRUE(server.listen());
    server.backend().setClaimAmount(u"start"_s, 100);
    server.backend().setClaimAmount(u"first"_s, 60);
    const Cosmetic *avatar = cosmeticById(u"avatar.bibliotheksprofi");
    ASSERT_NE(avatar, nullptr);
    const qint64 price = *boot.economy.priceOf(avatar->id);
    server.backend().setPrice(avatar->id, price);

    QNetworkAccessManager network;
    HttpEconomyBackend backend(network, *BackendUrl::parse(server.baseUrl()), HttpLimits{2000ms, 2000ms, 1 << 20});
    MemorySecretStore secrets;
    SecureCredentialStore credentials(secrets);
    SyncStatusController status;
    SequentialUuidSource requestIds;
    SyncService sync({status, backend, credentials, fx.boot->database(), fx.clock, fx.uuids, boot.localProfileId,
                      [&] { return boot.catalog->catalogVersion(); }});
    runTask([](QFuture<void> f) -> QCoro::Task<> { co_await f; }(sync.syncNow(u"manual"_s)));

    const WalletView wallet = fx.query([](db::Db &db) { return LedgerRepository::wallet(db); });
    EXPECT_EQ(wallet.confirmedBalance, 160);
    EXPECT_EQ(wallet.pending, 0);
    EXPECT_FALSE(wallet.lastSyncError.has_value());

    ShopService shop({sync, backend, fx.boot->database(), fx.clock, boot.economy, requestIds});
    const CoinPurchaseResult bought = runTask(shop.buyWithCoins(*avatar));
    ASSERT_TRUE(std::holds_alternative<CoinPurchaseOk>(bought))
        << std::get<CoinPurchaseFailed>(bought).message.toStdString();

    const auto after = fx.query([](db::Db &db) { return std::make_pair(LedgerRepository::wallet(db), queryOwnedItems(db)); });
    EXPECT_EQ(after.first.confirmedBalance, 160 - price);
    EXPECT_TRUE(after.second.contains(avatar->id));
    fx.boot->database().close();
}
