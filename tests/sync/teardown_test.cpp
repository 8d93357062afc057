// The session's sync destroyed while a cycle, a registration or a purchase
// still waits for the server or the database, as when the app drops its
// session mid-sync: the waiting work must stop without reaching into what
// the sync owned (the sanitizer build shows any such access), its callers
// must still learn that it ended, and the next session syncs as usual.
#include "app/boot_fixture.h"
#include "app/session/backend_sync.h"
#include "features/shop/domain/cosmetics.h"
#include "features/sync/application/shop_service.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/application/sync_status.h"
#include "memory_secret_store.h"
#include "support/db_settle.h"
#include "test_peer/test_peer.h"

#include <QSemaphore>

#include <qcoro/qcorotask.h>

#include <optional>

using namespace lumora;
using namespace lumora::test;
using namespace Qt::Literals::StringLiterals;

namespace {

struct SyncTeardown : BootFixture {
    peer::TestPeer server;
    std::unique_ptr<BackendSync> sync;

    SyncTeardown() {
        EXPECT_TRUE(runToEnd([&] { boot->start(); }));
        EXPECT_TRUE(server.listen());
        for (const ItemPrice &item : boot->data().economy.prices)
            server.backend().setPrice(item.id, item.price);
        server.backend().setClaimAmount(u"start"_s, 500);
        startSync();
    }

    void startSync() {
        sync = std::make_unique<BackendSync>(boot->database(), boot->data(), clock, uuids,
                                             BackendSync::Options{server.baseUrl(),
                                                                  std::make_unique<MemorySecretStore>()});
    }

    bool syncOnce() {
        QFuture<void> done = sync->service().syncNow(u"manual"_s);
        return QTest::qWaitFor([&] { return done.isFinished(); }, kEventWait) && settle(boot->database());
    }
};

QCoro::Task<> buy(ShopService &shop, Cosmetic avatar, bool &ended) {
    try {
        co_await shop.buyWithCoins(std::move(avatar));
    } catch (...) {
        // Whatever the purchase ends with, the caller is no longer left waiting.
    }
    ended = true;
}

peer::PeerReply silence() {
    peer::PeerReply reply;
    reply.mode = peer::PeerReply::Mode::Silent;
    return reply;
}

TEST(SyncTeardown, WorkStillWaitingStopsWhenTheSessionsSyncGoes) {
    struct Case {
        const char *name;
        /// Registered and synced once before, so the work starts past registration.
        bool registered;
        /// The request the server leaves unanswered; empty: none.
        QString silentPath;
        /// The database worker is held, so the work waits for a database job.
        bool holdDatabase;
        bool purchase;
    };
    const Case cases[] = {
        {"registration waiting for the server", false, u"/api/app/profiles"_s, false, false},
        {"cycle waiting for the database", true, {}, true, false},
        {"cycle waiting for the server", true, u"/api/app/sync"_s, false, false},
        {"purchase waiting for the server", true, u"/api/app/shop/purchases"_s, false, true},
    };
    const Cosmetic *avatar = cosmeticById(u"avatar.bibliotheksprofi");
    ASSERT_NE(avatar, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SyncTeardown fx;
        if (c.registered)
            ASSERT_TRUE(fx.syncOnce());
        if (!c.silentPath.isEmpty())
            fx.server.script("POST", c.silentPath, silence());
        const qsizetype asked = fx.server.requestsTo(c.silentPath).size();
        QSemaphore gate;
        if (c.holdDatabase)
            fx.boot->database().run([&gate](db::Db &) { gate.acquire(); });

        std::optional<QFuture<void>> cycle;
        bool bought = false;
        std::optional<QCoro::Task<>> purchase;
        if (c.purchase)
            purchase.emplace(buy(fx.sync->shop(), *avatar, bought));
        else
            cycle = fx.sync->service().syncNow(u"manual"_s);
        if (!c.silentPath.isEmpty())
            ASSERT_TRUE(QTest::qWaitFor([&] { return fx.server.requestsTo(c.silentPath).size() > asked; },
                                        kEventWait));

        fx.sync.reset();
        gate.release();
        if (c.purchase)
            EXPECT_TRUE(QTest::qWaitFor([&] { return bought; }, kEventWait));
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return cycle->isFinished(); }, kEventWait));
        ASSERT_TRUE(settle(fx.boot->database()));

        // The next session's sync runs as if nothing had happened.
        fx.startSync();
        ASSERT_TRUE(fx.syncOnce());
        EXPECT_EQ(fx.sync->status().status().phase, SyncPhase::Ok);
    }
}

} // namespace
