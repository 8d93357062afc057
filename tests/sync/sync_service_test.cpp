/*
 * Exercises SyncService against a scripted TestPeer: registering a profile on first use, the
 * claims sync that confirms pending ledger claims and takes the server's balance, sending content
 * reports, and how each failure ends up in SyncStatusController and in the wallet's last error.
 * The fixture builds the service lazily in service(), with a fixed catalog-version callback that
 * reappears in the claims sent. Helpers read and write the database by blocking on database->run.
 * The last test checks mirrorInventory on its own migrated database.
 */
#include "data/db/app_database.h"
#include "data/db/schema.h"
#include "data/db/tables/coin_tables.h"
#include "data/db/tables/inventory_tables.h"
#include "data/db/tables/profile_tables.h"
#include "features/economy/data/ledger_repository.h"
#include "features/sync/application/inventory_mirror.h"
#include "features/sync/application/sync_service.h"
#include "features/sync/data/http_economy_backend.h"
#include "features/sync/data/secure_credential_store.h"
#include "features/sync/data/unconfigured_backend.h"
#include "features/sync/domain/backend_exception.h"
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

// syncNow returns a QFuture. Wrapping it in a coroutine lets runTask spin an event loop until the
// future completes.
void waitFor(QFuture<void> future) {
    runTask([](QFuture<void> f) -> QCoro::Task<> { co_await f; }(std::move(future)));
}

class SyncServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(peer.listen());
        backend = std::make_unique<HttpEconomyBackend>(manager, *BackendUrl::parse(peer.baseUrl()),
                                                       HttpLimits{2000ms, 2000ms, 1 << 20});
    }
    void TearDown() override { database->close(); }

    // The last dependency supplies the catalog version that each sent claim carries.
    SyncService &service() {
        if (!_service) {
            _service = std::make_unique<SyncService>(SyncService::Dependencies{
                status, *backend, *credentials, *database, clock, uuids, u"local-1"_s, [] { return u"2026.2"_s; }});
        }
        return *_service;
    }

    template<class F>
    auto onDb(F f) {
        auto future = database->run(std::move(f));
        future.waitForFinished();
        if constexpr (!std::is_void_v<std::invoke_result_t<F, db::Db &>>)
            return future.result();
    }

    void bookClaim(const QString &rewardKey, int amount) {
        onDb([&](db::Db &db) { LedgerRepository(db, clock, uuids).addClaim({rewardKey, amount, u"Belohnung"_s, u"first"_s}); });
    }

    // minute orders the reports by creation time. The report test adds r0 last but gives it the
    // earliest time.
    void addReport(const QString &id, int minute) {
        onDb([&](db::Db &db) {
            db.insert(db::ContentReports::insert(id, u"q1"_s, u"1"_s, u"2026.2"_s, u"wording"_s, u"Tippfehler"_s,
                                                 Instant::fromUtc(2026, 5, 4, 7, minute), u"open"_s));
        });
    }

    db::ContentReportRow report(const QString &id) {
        return onDb([&](db::Db &db) { return db.selectOne<db::ContentReportRow>(db::col(&db::ContentReportRow::id) == id); });
    }

    WalletView wallet() {
        return onDb([](db::Db &db) { return LedgerRepository::wallet(db); });
    }

    // Parses only the most recent sync request body.
    json lastSyncBody() {
        return json::parse(peer.requestsTo(u"/api/app/sync"_s).back().body.toStdString());
    }

    test::TempDir dir;
    std::unique_ptr<db::AppDatabase> database = db::AppDatabase::open({dir.path(), dir.path()});
    test::FakeClock clock{Instant::fromUtc(2026, 5, 4, 9, 0)};
    SequentialUuidSource uuids;
    peer::TestPeer peer;
    QNetworkAccessManager manager;
    std::unique_ptr<EconomyBackend> backend;
    test::MemorySecretStore secrets;
    std::unique_ptr<CredentialStore> credentials = std::make_unique<SecureCredentialStore>(secrets);
    SyncStatusController status;

private:
    std::unique_ptr<SyncService> _service;
};

TEST_F(SyncServiceTest, QuickSecondCallJoinsTheRunningCycle) {
    QFuture<void> first = service().syncNow(u"start"_s);
    QFuture<void> second = service().syncNow(u"resume"_s);
    // The second call arrives while the first cycle runs and joins it instead of starting a new
    // one.
    EXPECT_EQ(status.status().phase, SyncPhase::Running);
    waitFor(second);
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(peer.requestsTo(u"/api/app/profiles"_s).size(), 1);
    EXPECT_EQ(peer.requestsTo(u"/api/app/sync"_s).size(), 1);

    // A call after the cycle ended starts a new sync but reuses the stored profile.
    waitFor(service().syncNow());
    EXPECT_EQ(peer.requestsTo(u"/api/app/sync"_s).size(), 2);
    EXPECT_EQ(peer.backend().profileCount(), 1);
}

TEST_F(SyncServiceTest, SyncWithoutClaimsStillTakesTheServerBalance) {
    peer.backend().setStartBalance(40);
    waitFor(service().syncNow());
    // With nothing to claim, the body is exactly an empty claims array, yet the balance of 40 is
    // still taken.
    EXPECT_EQ(peer.requestsTo(u"/api/app/sync"_s).back().body, R"({"claims":[]})");
    EXPECT_EQ(status.status(), (SyncStatus{SyncPhase::Ok, std::nullopt, clock.now()}));
    EXPECT_EQ(wallet(), (WalletView{40, 0, clock.now(), std::nullopt}));
    // The first registration yields profile-1 and sends the installation id passed to the service.
    EXPECT_EQ(runTask(credentials->read())->profileId, u"profile-1"_s);
    EXPECT_EQ(json::parse(peer.requestsTo(u"/api/app/profiles"_s).front().body.toStdString())["installationId"],
              "local-1");
}

TEST_F(SyncServiceTest, PendingClaimsAreSentAndConfirmedButKeylessRowsStay) {
    bookClaim(u"first:q1"_s, 5);
    bookClaim(u"first:q2"_s, 5);
    onDb([](db::Db &db) {
        // A pending row with no reward key is never sent as a claim and stays pending.
        db.insert(db::LedgerRow{u"keyless"_s, std::nullopt, u"start"_s, 100, u"pending"_s, u"Start"_s,
                                Instant::fromUtc(2026, 5, 4, 6, 0), std::nullopt, std::nullopt});
    });

    waitFor(service().syncNow());

    const json claims = lastSyncBody()["claims"];
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0]["rewardKey"], "first:q1");
    EXPECT_EQ(claims[0]["catalogVersion"], "2026.2");
    // occurredAt is the fake clock's time in UTC with milliseconds.
    EXPECT_EQ(claims[0]["occurredAt"], "2026-05-04T09:00:00.000Z");
    const std::vector<db::LedgerRow> pending =
        onDb([&](db::Db &db) { return LedgerRepository(db, clock, uuids).pendingEntries(); });
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].eventId, u"keyless"_s);
    // The confirmed balance is the peer's figure (20), not the app's 5 + 5, and the keyless 100 is
    // not counted.
    EXPECT_EQ(wallet().confirmedBalance, 20);
    EXPECT_EQ(status.status().phase, SyncPhase::Ok);
}

TEST_F(SyncServiceTest, ReportsKeepTheirErrorsAndOfflineStopsTheSending) {
    addReport(u"r1"_s, 1);
    addReport(u"r2"_s, 2);
    addReport(u"r3"_s, 3);
    addReport(u"r0"_s, 0);
    PeerReply silent;
    silent.mode = PeerReply::Mode::Silent;
    peer.script("POST", u"/api/app/content-reports"_s, PeerReply::empty(204));
    peer.script("POST", u"/api/app/content-reports"_s, PeerReply::error(400, "Meldung abgelehnt.", "INVALID"));
    // After a 204 and a 400, every further report request stays silent.
    peer.script("POST", u"/api/app/content-reports"_s, silent, -1);

    waitFor(service().syncNow(u"reports"_s));

    // Reports go out oldest first: r0 is sent, r1 keeps the server's refusal text, r2 times out,
    // and the timeout stops the run, so r3 is never sent.
    EXPECT_EQ(peer.requestsTo(u"/api/app/content-reports"_s).size(), 3);
    const db::ContentReportRow sent = report(u"r0"_s);
    EXPECT_EQ(sent.status, u"sent"_s);
    EXPECT_TRUE(sent.sentAt.has_value());
    EXPECT_FALSE(sent.lastError.has_value());
    EXPECT_EQ(report(u"r1"_s).lastError, u"Meldung abgelehnt."_s);
    EXPECT_EQ(report(u"r2"_s).lastError, u"Zeitüberschreitung – der Server antwortet nicht."_s);
    const db::ContentReportRow untouched = report(u"r3"_s);
    EXPECT_EQ(untouched.status, u"open"_s);
    EXPECT_FALSE(untouched.lastError.has_value());
    // Report failures do not change the sync's phase.
    EXPECT_EQ(status.status().phase, SyncPhase::Ok);
}

TEST_F(SyncServiceTest, UnreadableStoreEndsWithAnErrorAndNeverRegisters) {
    secrets.failing = true;
    waitFor(service().syncNow());
    EXPECT_EQ(status.status().phase, SyncPhase::Error);
    EXPECT_EQ(status.status().message, u"Sicherer Speicher nicht lesbar: Schlüsselbund gesperrt"_s);
    EXPECT_TRUE(peer.requests().isEmpty());
    // The wallet records the same message the status shows.
    EXPECT_EQ(wallet().lastSyncError, status.status().message);
}

TEST_F(SyncServiceTest, LostCredentialLeadsToANewRegistration) {
    waitFor(service().syncNow());
    // Removing only the profile id makes the stored credential unreadable as a whole, so the next
    // cycle registers again.
    secrets.values.remove(QString::fromLatin1(CredentialStore::profileIdKey));
    waitFor(service().syncNow());
    EXPECT_EQ(peer.backend().profileCount(), 2);
    EXPECT_EQ(runTask(credentials->read())->profileId, u"profile-2"_s);
}

TEST_F(SyncServiceTest, ConcurrentCallersShareOneRegistration) {
    QFuture<void> cycle = service().syncNow(u"start"_s);
    // ensureRegistered is awaited while the cycle runs and shares its registration. The token it
    // returns is the one the cycle sends.
    const RegisteredProfile profile = runTask(service().ensureRegistered());
    waitFor(cycle);
    EXPECT_EQ(peer.backend().profileCount(), 1);
    EXPECT_EQ(peer.requestsTo(u"/api/app/sync"_s).back().header("Authorization"), "Bearer " + profile.token.toUtf8());
}

TEST_F(SyncServiceTest, FailuresEndInTheStatusAndTheWallet) {
    struct Case {
        const char *label;
        PeerReply reply;
        SyncPhase phase;
        QString message;
    };
    PeerReply closing;
    closing.mode = PeerReply::Mode::CloseWithoutReply;
    const std::vector<Case> cases = {
        {"refused registration", PeerReply::empty(503), SyncPhase::Error, u"Serverfehler (503)."_s},
        {"unreachable", closing, SyncPhase::Offline, u"Keine Verbindung zum Server."_s},
        {"broken reply", PeerReply::json(200, json::array()), SyncPhase::Error,
         u"Ungültige Antwort des Servers: kein Objekt."_s},
    };
    for (const Case &c : cases) {
        peer::TestPeer failing;
        ASSERT_TRUE(failing.listen());
        // A fresh peer per case answers every registration attempt with that case's reply.
        failing.script("POST", u"/api/app/profiles"_s, c.reply, -1);
        HttpEconomyBackend failingBackend(manager, *BackendUrl::parse(failing.baseUrl()));
        // Each case shares the fixture's status, database and credential store, so the assertions
        // read what this run left behind.
        SyncService sync({status, failingBackend, *credentials, *database, clock, uuids, u"local-1"_s, {}});
        waitFor(sync.syncNow());
        EXPECT_EQ(status.status(), (SyncStatus{c.phase, c.message, clock.now()})) << c.label;
        EXPECT_EQ(wallet().lastSyncError, c.message) << c.label;
        EXPECT_TRUE(failing.requestsTo(u"/api/app/sync"_s).isEmpty()) << c.label;
        // A failed registration stores no credentials.
        EXPECT_FALSE(runTask(credentials->read()).has_value()) << c.label;
    }
    // The next cycle tries the registration again.
    waitFor(service().syncNow());
    EXPECT_EQ(status.status().phase, SyncPhase::Ok);
    EXPECT_EQ(wallet().lastSyncError, std::nullopt);
}

TEST_F(SyncServiceTest, WithoutServerTheCycleEndsAtOnce) {
    backend = std::make_unique<UnconfiguredBackend>();
    waitFor(service().syncNow());
    // Not configured carries no timestamp, and the secret store is never touched.
    EXPECT_EQ(status.status(), (SyncStatus{SyncPhase::NotConfigured, u"Kein Server konfiguriert."_s, std::nullopt}));
    EXPECT_EQ(secrets.log, QStringList());
}

// The purchase and the account link register through here: without a
// server they learn so at once, and a desktop without a keyring is not told
// about its store instead.
TEST_F(SyncServiceTest, WithoutServerRegistrationIsRefusedWithoutAskingTheStore) {
    backend = std::make_unique<UnconfiguredBackend>();
    // The store would fail if it were asked, but the empty log shows it is not.
    secrets.failing = true;
    const std::optional<BackendException> refused = test::failureOf<BackendException>(service().ensureRegistered());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message(), u"Kein Server konfiguriert."_s);
    // The refusal is not marked offline.
    EXPECT_FALSE(refused->offline());
    EXPECT_EQ(secrets.log, QStringList());
}

TEST(InventoryMirrorTest, ServerListIsMirroredAndMissingItemsRevoked) {
    test::TempDir dir;
    auto db = db::schema::openAndMigrate(dir.file(u"lumora.sqlite"_s));
    const Instant t = Instant::fromUtc(2026, 5, 1, 12, 0);
    db->insert(db::InventoryRow{u"kept"_s, u"purchase"_s, t, false, std::nullopt});
    db->insert(db::InventoryRow{u"gone"_s, u"purchase"_s, t, false, std::nullopt});
    db->insert(db::InventoryRow{u"old"_s, u"grant"_s, t, true, u"Erstattet"_s});

    db->transaction([&](db::Db &tx) {
        // The server list updates kept to grant with a later time, adds new, and lists pulled as
        // revoked. gone is left out.
        mirrorInventory(tx, {{u"kept"_s, u"grant"_s, t.addSecs(60).withOffset(3600), false},
                             {u"new"_s, u"purchase"_s, t, false},
                             {u"pulled"_s, u"purchase"_s, t, true}});
    });

    const auto rows = db->select<db::InventoryRow>({std::nullopt, {db::asc(db::col(&db::InventoryRow::itemId))}, std::nullopt});
    const std::vector<db::InventoryRow> expected = {
        {u"gone"_s, u"purchase"_s, t, true, missingOnServerReason()},
        {u"kept"_s, u"grant"_s, t.addSecs(60), false, std::nullopt},
        {u"new"_s, u"purchase"_s, t, false, std::nullopt},
        {u"old"_s, u"grant"_s, t, true, u"Erstattet"_s},
        {u"pulled"_s, u"purchase"_s, t, true, serverRevokedReason()},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(missingOnServerReason(), u"Nicht im Serverbestand"_s);

    // An empty server list revokes every row.
    db->transaction([&](db::Db &tx) { mirrorInventory(tx, {}); });
    for (const db::InventoryRow &row : db->select<db::InventoryRow>())
        EXPECT_TRUE(row.revoked) << row.itemId.toStdString();
}

} // namespace
} // namespace lumora
