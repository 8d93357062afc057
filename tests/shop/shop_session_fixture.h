#pragma once

#include "app/boot_fixture.h"
#include "app/fake_services.h"
#include "app/session/app_session.h"
#include "app/session/backend_sync.h"
#include "data/db/tables/coin_tables.h"
#include "features/sync/application/sync_service.h"
#include "support/db_settle.h"
#include "sync/memory_secret_store.h"
#include "test_peer/test_peer.h"

#include <memory>

namespace lumora::test {

/// A booted app whose session buys from a loopback server: the start credit
/// is granted `startCoins` there, the test avatars are priced as the app
/// prices them. Without `configured` the session's backend names no server.
struct ShopSessionFixture : BootFixture {
    SilentSound sound;
    NoReminder reminder;
    Lifecycle lifecycle;
    peer::TestPeer server;
    std::unique_ptr<BackendSync> sync;
    std::unique_ptr<AppSession> session;
    /// The session's secure store, in memory.
    MemorySecretStore *secrets = nullptr;

    explicit ShopSessionFixture(qint64 startCoins = 200, bool configured = true) {
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        EXPECT_TRUE(server.listen());
        server.backend().setClaimAmount(u"start"_s, startCoins);
        for (const ItemPrice &item : boot->data().economy.prices)
            server.backend().setPrice(item.id, item.price);
        auto store = std::make_unique<MemorySecretStore>();
        secrets = store.get();
        sync = std::make_unique<BackendSync>(boot->database(), boot->data(), clock, uuids,
                                             BackendSync::Options{configured ? server.baseUrl() : QString(),
                                                                  std::move(store)});
        session = std::make_unique<AppSession>(boot->database(), boot->data(),
                                               AppSession::Services{sound, reminder, *sync, lifecycle, clock});
        session->start();
        EXPECT_TRUE(settle(boot->database()));
    }

    ~ShopSessionFixture() {
        session.reset();
        sync.reset();
    }

    /// Brings the start credit to the server and waits for the wallet.
    bool syncOnce() {
        QFuture<void> done = sync->service().syncNow(u"manual"_s);
        return QTest::qWaitFor([&] { return done.isFinished(); }, kEventWait) && settle(boot->database());
    }

    int debits() {
        return query([](db::Db &db) {
            int n = 0;
            for (const db::LedgerRow &row : db.select<db::LedgerRow>())
                n += row.amount < 0 ? 1 : 0;
            return n;
        });
    }

    int purchaseRequests() const { return int(server.requestsTo(u"/api/app/shop/purchases"_s).size()); }
};

} // namespace lumora::test
