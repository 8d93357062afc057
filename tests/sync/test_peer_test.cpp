/*
 * Drives the test peer through the real HTTP economy client, so the peer rules that the sync and
 * purchase tests depend on are checked from the client's side. The fixture starts the peer
 * listening, builds the client over the peer's base URL, registers one profile and prices
 * avatar_owl at 120. Each test then sets balances, grants or claim amounts directly on the peer's
 * backend. It reads the outcome either as a result from runTask or as the BackendException that
 * failureOf catches.
 */
#include "features/sync/data/http_economy_backend.h"
#include "features/sync/domain/backend_exception.h"
#include "run_task.h"
#include "test_peer/test_peer.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using lumora::peer::TestPeer;
using lumora::test::failureOf;
using lumora::test::runTask;

namespace lumora {
namespace {

// The peer's own rules, driven through the real client: the sync and
// purchase tests elsewhere rely on them.
class TestPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        // backend is an optional because it can only be built after listen() has produced the
        // peer's base URL.
        backend.emplace(manager, *BackendUrl::parse(peer.baseUrl()));
        profile = runTask(backend->registerProfile(u"local-1"_s, u"windows"_s));
        peer.backend().setPrice(u"avatar_owl"_s, 120);
    }

    // Buys avatar_owl with the price the client believes and the given request id, and returns the
    // BackendException it fails with, or nothing if the purchase goes through.
    std::optional<BackendException> purchaseFailure(qint64 price, const QString &requestId) {
        return failureOf<BackendException>(backend->buyItem(profile.token, price, u"avatar_owl"_s, requestId));
    }

    TestPeer peer;
    QNetworkAccessManager manager;
    std::optional<HttpEconomyBackend> backend;
    RegisteredProfile profile;
};

TEST_F(TestPeerTest, PurchaseChecksPriceAndBalanceAndDebitsOnce) {
    peer.backend().setBalance(profile.token, 100);
    // A balance of 100 against a price of 120 is refused as INSUFFICIENT with status 409.
    auto failure = purchaseFailure(120, u"r1"_s);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code(), u"INSUFFICIENT"_s);
    EXPECT_EQ(failure->status(), 409);

    // The client offers 90 while the peer's price is 120, so the peer refuses with PRICE_CHANGED.
    failure = purchaseFailure(90, u"r2"_s);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code(), u"PRICE_CHANGED"_s);

    peer.backend().setBalance(profile.token, 150);
    // 150 minus 120 leaves 30, with one ledger entry of −120 and the owl as the only inventory
    // item.
    const SpendResult bought = runTask(backend->buyItem(profile.token, 120, u"avatar_owl"_s, u"r3"_s));
    EXPECT_EQ(bought.balance, 30);
    ASSERT_TRUE(bought.entry.has_value());
    EXPECT_EQ(bought.entry->amount, -120);
    ASSERT_EQ(bought.inventory.size(), 1u);
    EXPECT_EQ(bought.inventory[0].itemId, u"avatar_owl"_s);

    // The same request id again is answered as before; a new one finds the item owned.
    EXPECT_EQ(runTask(backend->buyItem(profile.token, 120, u"avatar_owl"_s, u"r3"_s)), bought);
    // A new request id for an item already owned comes back alreadyOwned with no entry, and the
    // balance still reads 30, so only one debit happened.
    const SpendResult again = runTask(backend->buyItem(profile.token, 120, u"avatar_owl"_s, u"r4"_s));
    EXPECT_TRUE(again.alreadyOwned);
    EXPECT_FALSE(again.entry.has_value());
    EXPECT_EQ(peer.backend().balanceOf(profile.token), 30);
}

TEST_F(TestPeerTest, UnknownTokenAndUnknownItemAreRefused) {
    // A token the peer never issued is refused with 401, and an item that was never priced is
    // refused with 404.
    auto failure = failureOf<BackendException>(backend->sync(u"unknown"_s, {}));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->status(), 401);
    failure = failureOf<BackendException>(backend->buyItem(profile.token, 5, u"nothing"_s, u"r1"_s));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->status(), 404);
}

TEST_F(TestPeerTest, InventoryAndEntriesComeBackWithEverySync) {
    peer.backend().grantItem(profile.token, u"avatar_fox"_s);
    const ClaimRequest claim{u"e1"_s, u"daily:2025-03-14"_s, u"daily"_s, Instant::fromUtc(2025, 3, 14), u"v1"_s};
    peer.backend().setClaimAmount(u"daily"_s, 25);
    // The first sync claims 25 coins under the daily claim amount. The second sync sends no
    // claims, yet it still returns the balance, the entry and the granted item.
    runTask(backend->sync(profile.token, {claim}));
    const SyncResult later = runTask(backend->sync(profile.token, {}));
    EXPECT_EQ(later.balance, 25);
    ASSERT_EQ(later.entries.size(), 1u);
    EXPECT_EQ(later.entries[0].rewardKey, u"daily:2025-03-14"_s);
    ASSERT_EQ(later.inventory.size(), 1u);
    EXPECT_EQ(later.inventory[0].source, u"grant"_s);
}

} // namespace
} // namespace lumora
