/*
 * Tests the ledger repository against a freshly migrated SQLite file. The tests cover booking
 * reward claims once per key, counting one kind's rewards over a learning day, applying a server
 * sync, reading the wallet, ordering entries and watching the wallet. SetUp opens the database in
 * a temporary directory, and repo() then builds the repository lazily on a fake clock and a
 * sequential UUID source. Event ids and timestamps are therefore predictable: the first claim gets
 * the id ending in 1, and its createdAt equals clock.now(). Row comparisons go through
 * rowsByEventId, which sorts by event id so that expected vectors have a fixed order.
 */
#include "features/economy/data/ledger_repository.h"

#include "core/time/learning_calendar.h"
#include "data/db/schema.h"
#include "features/economy/data/ledger_status.h"
#include "features/economy/data/ledger_watches.h"
#include "support/fake_clock.h"
#include "support/temp_dir.h"
#include "support/event_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
// gtest finds this overload by argument-dependent lookup in the type's namespace. On failure it
// prints the balance, the pending sum, the sync time as ISO text or "none", and the error or
// "none" instead of raw bytes.
void PrintTo(const WalletView &view, std::ostream *out) {
    *out << "WalletView{" << view.confirmedBalance << ", " << view.pending << ", "
         << (view.syncedAt ? view.syncedAt->toIsoText().toStdString() : std::string("none")) << ", "
         << view.lastSyncError.value_or(QStringLiteral("none")).toStdString() << '}';
}
namespace db {
// Defined inside db because LedgerRow lives there, and lookup for PrintTo only searches the
// argument type's namespace.
void PrintTo(const LedgerRow &row, std::ostream *out) { *out << rowToString(row).toStdString(); }
} // namespace db
} // namespace lumora

using namespace lumora;
using namespace lumora::db;
using namespace Qt::Literals::StringLiterals;

namespace {

// The note the repository writes onto a local claim when a server entry under another event id
// already holds its reward key; the sync cases compare it verbatim.
const QString kElsewhere = u"Bereits auf einem anderen Gerät gutgeschrieben."_s;
// Default booking time for seeded rows: 07:00 UTC, before the fake clock's 09:15, so a row's
// createdAt tells whether it kept its booking time or took the sync time.
const Instant kBooked = Instant::fromUtc(2026, 5, 4, 7, 0);
// Creation time of server entries, the evening before kBooked, so the expected rows show which
// side's createdAt was kept.
const Instant kServerCreated = Instant::fromUtc(2026, 5, 3, 18, 0);

// Kind is fixed to "first". The defaults describe a fresh claim: booked at kBooked, not confirmed,
// no server note.
LedgerRow entryRow(const QString &eventId, const std::optional<QString> &rewardKey, qint64 amount,
                   const QString &status, const QString &reason = u"Erstmals richtig: q1"_s,
                   Instant createdAt = kBooked, std::optional<Instant> confirmedAt = std::nullopt,
                   std::optional<QString> serverNote = std::nullopt) {
    return LedgerRow{eventId, rewardKey, u"first"_s, amount, status, reason, createdAt, confirmedAt, serverNote};
}

class LedgerRepositoryTest : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from an empty migrated schema and no wallet row.
    void SetUp() override { db = schema::openAndMigrate(dir.file(u"lumora.sqlite"_s)); }

    // No filter and no limit, ascending by event id; for example "buy1" sorts before "e1" and "e1"
    // before "srv1", which fixes the order of the expected vectors.
    std::vector<LedgerRow> rowsByEventId() {
        return db->select<LedgerRow>({std::nullopt, {asc(col(&LedgerRow::eventId))}, std::nullopt});
    }

    // Declared before db, so members are destroyed in reverse order: the database closes before
    // the temporary directory is removed.
    test::TempDir dir;
    std::unique_ptr<Db> db;
    // 09:15:00.500 UTC on 4 May 2026 is 11:15 in Vienna summer time, so its learning day starts at
    // 22:00 UTC on 3 May, as the day-count test asserts.
    test::FakeClock clock{Instant::fromUtc(2026, 5, 4, 9, 15, 0, 500)};
    SequentialUuidSource uuids;
    // Declared after db, so the repository is destroyed before the database it refers to.
    std::unique_ptr<LedgerRepository> ledger;

    // Built on first use, after SetUp has opened db, and then reused, so the UUID sequence and the
    // clock carry over between calls within one test.
    LedgerRepository &repo() {
        if (!ledger)
            ledger = std::make_unique<LedgerRepository>(*db, clock, uuids);
        return *ledger;
    }
};

} // namespace

// addClaim returns true only when it inserts. A second claim with the same reward key is refused
// whether the earlier row is pending or rejected, while hasReward counts only non-rejected rows.
TEST_F(LedgerRepositoryTest, AClaimIsBookedOncePerRewardKeyWhateverItsStatus) {
    const RewardClaim claim{u"first:q1"_s, 5, u"Erstmals richtig: q1"_s, u"first"_s};
    EXPECT_TRUE(repo().addClaim(claim));
    EXPECT_FALSE(repo().addClaim(claim));
    // The stored row takes the first sequential UUID as event id, the claim's kind, status
    // "pending", the current clock time and no confirmation data.
    EXPECT_EQ(rowsByEventId(), (std::vector<LedgerRow>{{u"00000000-0000-4000-8000-000000000001"_s, u"first:q1"_s,
                                                        u"first"_s, 5, u"pending"_s, u"Erstmals richtig: q1"_s,
                                                        clock.now(), std::nullopt, std::nullopt}}));
    EXPECT_TRUE(repo().hasReward(u"first:q1"_s));
    EXPECT_FALSE(repo().hasReward(u"first:q2"_s));

    // A rejected claim keeps its key: the reward is not held, yet not booked again.
    db->update<LedgerRow>(std::nullopt, CoinLedgerCompanion{}.set(&LedgerRow::status, u"rejected"_s));
    EXPECT_FALSE(repo().hasReward(u"first:q1"_s));
    EXPECT_FALSE(repo().addClaim(claim));
    EXPECT_EQ(db->count<LedgerRow>(), 1);
}

// countRewardsOnDay counts the rows of one kind, rejected ones excluded, whose instant falls in
// [start, end) of the Vienna learning day containing the given instant. Each case inserts one row,
// checks 0 or 1, and clears the table.
TEST_F(LedgerRepositoryTest, RewardsOfADayAreCountedOverTheHalfOpenViennaDay) {
    const LearningCalendar &calendar = LearningCalendar::instance();
    const Instant dayStart = Instant::fromUtc(2026, 5, 3, 22, 0); // Vienna midnight in summer time
    ASSERT_EQ(calendar.startOfDay(clock.now()), dayStart);
    // endOfDay returns the next day's first instant, which the case table shows is excluded from
    // this day.
    const Instant nextDay = calendar.endOfDay(clock.now());

    struct Case {
        const char *label;
        Instant createdAt;
        QString status;
        QString kind;
        int counted;
    };
    const std::vector<Case> cases{
        {"at the day's first instant", dayStart, u"pending"_s, u"first"_s, 1},
        {"at 23:30 Vienna time, 21:30 UTC", Instant::fromUtc(2026, 5, 4, 21, 30), u"confirmed"_s, u"first"_s, 1},
        {"half a millisecond after midnight", dayStart.addMicros(500), u"pending"_s, u"first"_s, 1},
        {"written with a Vienna offset", Instant::fromUtc(2026, 5, 4, 12, 0).withOffset(7200), u"pending"_s,
         u"first"_s, 1},
        {"at the exact start of the next day", nextDay, u"pending"_s, u"first"_s, 0},
        {"the microsecond before the day", dayStart.addMicros(-1), u"pending"_s, u"first"_s, 0},
        {"rejected", Instant::fromUtc(2026, 5, 4, 8, 0), u"rejected"_s, u"first"_s, 0},
        {"of another kind", Instant::fromUtc(2026, 5, 4, 8, 0), u"pending"_s, u"review"_s, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db->insert(CoinLedger::insert(u"e"_s, c.kind, 5, c.status, u"Grund"_s, c.createdAt));
        EXPECT_EQ(repo().countRewardsOnDay(u"first"_s, clock.now()), c.counted);
        db->removeAll<LedgerRow>();
    }

    // The row at the next day's start belongs to that day.
    db->insert(CoinLedger::insert(u"e"_s, u"first"_s, 5, u"pending"_s, u"Grund"_s, nextDay));
    // nextDay plus one hour lies inside the following learning day, whose start is nextDay, so the
    // row counts there.
    EXPECT_EQ(repo().countRewardsOnDay(u"first"_s, nextDay.addSecs(3600)), 1);
}

// applySync(balance, outcomes, entries) takes verdicts keyed by local event id ({accepted, amount,
// note}) and the server's entries. It writes the balance, clears the sync error and sets the sync
// time to now. Each case starts from its own rows and from a recorded error.
TEST_F(LedgerRepositoryTest, SyncResultsAreApplied) {
    struct Case {
        const char *label;
        std::vector<LedgerRow> before;
        ClaimOutcomes outcomes;
        std::vector<ServerLedgerEntry> entries;
        std::vector<LedgerRow> after;
    };
    const Instant now = clock.now();
    const LedgerRow claim = entryRow(u"e1"_s, u"first:q1"_s, 5, u"pending"_s);
    const ServerLedgerEntry fromOtherDevice{u"srv1"_s, u"first:q1"_s, u"first"_s, 5, u"Erstmals richtig: q1"_s,
                                            kServerCreated};
    const LedgerRow otherDeviceRow =
        entryRow(u"srv1"_s, u"first:q1"_s, 5, u"confirmed"_s, u"Erstmals richtig: q1"_s, kServerCreated, now);
    // Traced cases: an accepted claim takes the server amount (4) and note, is confirmed at now
    // and keeps kBooked. A rejected claim keeps 5 but also gets confirmedAt and the note. A server
    // entry holding the local key makes the local row give up the key and become rejected with
    // kElsewhere and no confirmedAt. A server entry for a local id takes its amount (7) but keeps
    // the local reason and booking time.
    const std::vector<Case> cases{
        {"an accepted claim takes the server's amount and note",
         {claim},
         {{u"e1"_s, {true, 4, u"Gekürzt"_s}}},
         {},
         {entryRow(u"e1"_s, u"first:q1"_s, 4, u"confirmed"_s, u"Erstmals richtig: q1"_s, kBooked, now,
                   u"Gekürzt"_s)}},
        {"a rejected claim keeps its requested amount",
         {claim},
         {{u"e1"_s, {false, 0, u"Tageslimit erreicht"_s}}},
         {},
         {entryRow(u"e1"_s, u"first:q1"_s, 5, u"rejected"_s, u"Erstmals richtig: q1"_s, kBooked, now,
                   u"Tageslimit erreicht"_s)}},
        {"an unknown event id changes nothing; a verdict without a note stores none",
         {claim},
         {{u"unknown"_s, {true, 9, std::nullopt}}, {u"e1"_s, {true, 5, std::nullopt}}},
         {},
         {entryRow(u"e1"_s, u"first:q1"_s, 5, u"confirmed"_s, u"Erstmals richtig: q1"_s, kBooked, now)}},
        {"a server entry with the local key under another event id takes the key",
         {claim},
         {},
         {fromOtherDevice},
         {entryRow(u"e1"_s, std::nullopt, 5, u"rejected"_s, u"Erstmals richtig: q1"_s, kBooked, std::nullopt,
                   kElsewhere),
          otherDeviceRow}},
        {"a server entry of a local event id confirms it in place",
         {claim},
         {},
         {{u"e1"_s, u"first:q1"_s, u"first"_s, 7, u"Anders begründet"_s, kServerCreated}},
         {entryRow(u"e1"_s, u"first:q1"_s, 7, u"confirmed"_s, u"Erstmals richtig: q1"_s, kBooked, now)}},
        {"a server entry without a key, such as a purchase, is stored confirmed",
         {claim},
         {},
         {{u"buy1"_s, std::nullopt, u"spend"_s, -40, u"Kauf: Richterin"_s, kServerCreated}},
         {LedgerRow{u"buy1"_s, std::nullopt, u"spend"_s, -40, u"confirmed"_s, u"Kauf: Richterin"_s, kServerCreated,
                    now, std::nullopt},
          claim}},
        {"the same server entry twice leaves one row",
         {},
         {},
         {fromOtherDevice, fromOtherDevice},
         {otherDeviceRow}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db->removeAll<LedgerRow>();
        db->removeAll<WalletRow>();
        for (const LedgerRow &row : c.before)
            db->insert(row);
        // Recording an error before each sync lets the wallet check show that applySync clears it.
        repo().recordSyncError(u"Keine Verbindung"_s);

        repo().applySync(120, c.outcomes, c.entries);

        EXPECT_EQ(rowsByEventId(), c.after);
        // The expected pending sum is recomputed from the expected rows: 5 in the keyless-purchase
        // case, where the claim stays pending, and 0 in the others.
        qint64 pending = 0;
        for (const LedgerRow &row : c.after)
            pending += row.status == u"pending"_s ? row.amount : 0;
        EXPECT_EQ(LedgerRepository::wallet(*db), (WalletView{120, pending, now, std::nullopt}))
            << "the balance is the server's and the error is cleared";
    }
}

// After the server entry holding the key arrives, the reward counts as held through the server's
// row, so the key is still refused. Syncing the same entry again keeps one "srv1" row and only
// moves its confirmedAt to the new time. Two rows remain: the rejected local claim and the server
// row.
TEST_F(LedgerRepositoryTest, AKeyTakenByAnotherDeviceIsHeldAgainAndASecondSyncKeepsOneRow) {
    ASSERT_TRUE(repo().addClaim({u"first:q1"_s, 5, u"Erstmals richtig: q1"_s, u"first"_s}));
    const ServerLedgerEntry entry{u"srv1"_s, u"first:q1"_s, u"first"_s, 5, u"Erstmals richtig: q1"_s,
                                  kServerCreated};
    repo().applySync(5, {}, {entry});
    EXPECT_TRUE(repo().hasReward(u"first:q1"_s)) << "the server's row holds the key";
    EXPECT_FALSE(repo().addClaim({u"first:q1"_s, 5, u"Erstmals richtig: q1"_s, u"first"_s}));

    // The clock moves on so the second sync's confirmedAt differs from the first.
    clock.advanceMs(60000);
    repo().applySync(5, {}, {entry});
    const auto rows = db->select<LedgerRow>({col(&LedgerRow::eventId) == u"srv1"_s, {}, std::nullopt});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().confirmedAt, clock.now());
    EXPECT_EQ(db->count<LedgerRow>(), 2);
}

// The verdict for the claim is applied before the unstorable entry throws. The test expects the
// claim still pending and no wallet row afterwards, so every write of the failed sync is undone.
TEST_F(LedgerRepositoryTest, AFailingSyncChangesNothing) {
    ASSERT_TRUE(repo().addClaim({u"first:q1"_s, 5, u"Erstmals richtig: q1"_s, u"first"_s}));
    // The claim's event id comes from the UUID source, so it is read back instead of written out.
    const QString eventId = repo().pendingEntries().front().eventId;
    // An offset of 30 seconds cannot be stored, so the entry fails after the verdict was written.
    const ServerLedgerEntry unstorable{u"srv1"_s, std::nullopt, u"spend"_s, -10, u"Kauf: X"_s,
                                       kServerCreated.withOffset(30)};
    EXPECT_ANY_THROW(repo().applySync(99, {{eventId, {true, 5, std::nullopt}}}, {unstorable}));
    EXPECT_EQ(repo().pendingEntries().size(), 1u);
    EXPECT_EQ(db->count<WalletRow>(), 0);
}

// The wallet's balance comes only from the wallet row, while pending is the sum of pending rows: 5
// + 3 = 8. The rejected 50 and the confirmed 70 are not added.
TEST_F(LedgerRepositoryTest, TheWalletIsTheConfirmedBalanceAndThePendingSum) {
    EXPECT_EQ(LedgerRepository::wallet(*db), WalletView{}) << "no wallet row: 0, never synced, no error";

    db->insert(entryRow(u"p1"_s, u"first:q1"_s, 5, u"pending"_s));
    db->insert(entryRow(u"p2"_s, u"first:q2"_s, 3, u"pending"_s));
    db->insert(entryRow(u"r1"_s, u"first:q3"_s, 50, u"rejected"_s));
    db->insert(entryRow(u"c1"_s, u"first:q4"_s, 70, u"confirmed"_s));
    // Balance 0 despite the confirmed 70 row, because no sync has written a balance yet.
    EXPECT_EQ(LedgerRepository::wallet(*db), (WalletView{0, 8, std::nullopt, std::nullopt}));

    // Recording an error before any sync sets the error but no sync time.
    repo().recordSyncError(u"Server nicht erreichbar"_s);
    EXPECT_EQ(LedgerRepository::wallet(*db), (WalletView{0, 8, std::nullopt, u"Server nicht erreichbar"_s}));

    repo().applySync(70, {}, {});
    const WalletView synced{70, 8, clock.now(), std::nullopt};
    EXPECT_EQ(LedgerRepository::wallet(*db), synced);
    // spendable adds confirmed and pending: 70 + 8 = 78.
    EXPECT_EQ(synced.spendable(), 78);

    clock.advanceMs(1000);
    repo().recordSyncError(u"Zeitüberschreitung"_s);
    // The error replaces nothing else: the balance of 70 and the sync time of the earlier sync
    // stay.
    EXPECT_EQ(LedgerRepository::wallet(*db), (WalletView{70, 8, synced.syncedAt, u"Zeitüberschreitung"_s}))
        << "an error keeps the balance and the last sync time";

    // A sync time the app cannot read shows as never synced.
    db->rawUpdate("UPDATE wallet_state SET synced_at = 'gestern'", {}, {"wallet_state"});
    EXPECT_EQ(LedgerRepository::wallet(*db).syncedAt, std::nullopt);
}

// pendingEntries keeps only pending rows, oldest first; entries returns every row, newest first.
// Both compare instants: a is 07:00 UTC, c 07:00:30 and b 07:01.
TEST_F(LedgerRepositoryTest, PendingEntriesOldestFirstAndTheListNewestFirst) {
    db->insert(entryRow(u"b"_s, u"k2"_s, 1, u"pending"_s, u"Grund"_s, kBooked.addSecs(60)));
    db->insert(entryRow(u"c"_s, u"k3"_s, 1, u"confirmed"_s, u"Grund"_s, kBooked.addSecs(30)));
    // Earliest, though its text with an offset sorts last.
    db->insert(entryRow(u"a"_s, u"k1"_s, 1, u"pending"_s, u"Grund"_s, kBooked.withOffset(7200)));
    const auto ids = [](const std::vector<LedgerRow> &rows) {
        std::vector<QString> out;
        for (const auto &row : rows)
            out.push_back(row.eventId);
        return out;
    };
    EXPECT_EQ(ids(repo().pendingEntries()), (std::vector<QString>{u"a"_s, u"b"_s}));
    EXPECT_EQ(ids(LedgerRepository::entries(*db)), (std::vector<QString>{u"b"_s, u"c"_s, u"a"_s}));
}

// The wallet watch emits changed once with its initial value and again after each write that
// touches the ledger or the wallet row. A transaction adds a claim and a plain run records an
// error, and each step waits for its own emission before reading value().
TEST(LedgerWatchesTest, TheWalletFollowsTheLedgerAndTheWalletRow) {
    test::TempDir dir;
    test::FakeClock clock;
    SequentialUuidSource uuids;
    auto database = AppDatabase::open({dir.path(), dir.path()});
    auto wallet = LedgerWatches(*database).watchWallet();
    QSignalSpy spy(wallet.get(), &WatchBase::changed);
    // The initial value arrives through the first emission, so the test waits for it before
    // reading.
    ASSERT_TRUE(spy.wait(test::kEventWait));
    EXPECT_EQ(wallet->value(), WalletView{});

    database->transaction([&](Db &db) {
                LedgerRepository(db, clock, uuids).addClaim({u"start"_s, 100, u"Startguthaben"_s, u"start"_s});
            })
        .waitForFinished();
    ASSERT_TRUE(spy.wait(test::kEventWait));
    EXPECT_EQ(wallet->value().pending, 100);

    database->run([&](Db &db) { LedgerRepository(db, clock, uuids).recordSyncError(u"Offline"_s); })
        .waitForFinished();
    ASSERT_TRUE(spy.wait(test::kEventWait));
    // The pending 100 stays, the balance is 0 and there is no sync time, because only the error
    // was recorded.
    EXPECT_EQ(wallet->value(), (WalletView{0, 100, std::nullopt, u"Offline"_s}));
}
