#include "features/economy/data/ledger_repository.h"

#include "core/time/learning_calendar.h"
#include "features/economy/data/ledger_status.h"

#include <algorithm>

namespace lumora {

using db::LedgerRow;
using db::WalletRow;
using db::col;

namespace {

constexpr qint64 kWalletId = 1;
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// Stored times are ISO texts whose text order breaks down for hand-written
// offsets and sub-millisecond digits, so rows are put in order by their
// parsed instants; the row id keeps rows of one instant in booking order.
void sortByCreation(std::vector<LedgerRow> &rows, bool newestFirst) {
    std::stable_sort(rows.begin(), rows.end(), [newestFirst](const LedgerRow &a, const LedgerRow &b) {
        return newestFirst ? b.createdAt < a.createdAt : a.createdAt < b.createdAt;
    });
}

} // namespace

LedgerRepository::LedgerRepository(db::Db &db, const Clock &clock, UuidSource &uuids)
    : _db(db), _clock(clock), _uuids(uuids) {}

bool LedgerRepository::addClaim(const RewardClaim &claim) {
    if (_db.selectOneOrNone<LedgerRow>(col(&LedgerRow::rewardKey) == claim.rewardKey))
        return false;
    auto row = db::CoinLedger::insert(_uuids.next(), claim.kind, claim.amount, LedgerStatus::pending(),
                                      claim.reason, _clock.now());
    row.set(&LedgerRow::rewardKey, claim.rewardKey);
    // A plain insert: should the key have been booked meanwhile, the unique
    // key fails the caller's transaction instead of paying twice.
    return _db.insert(row);
}

bool LedgerRepository::hasReward(const QString &rewardKey) {
    const auto row = _db.selectOneOrNone<LedgerRow>(col(&LedgerRow::rewardKey) == rewardKey);
    return row && row->status != LedgerStatus::rejected();
}

int LedgerRepository::countRewardsOnDay(const QString &kind, const Instant &instant) {
    const LearningCalendar &calendar = LearningCalendar::instance();
    const Instant start = calendar.startOfDay(instant);
    const Instant end = calendar.endOfDay(instant);
    // The text comparison only narrows the rows (a day of margin covers any
    // stored offset); the exact half-open test runs on the parsed instants.
    const auto rows = _db.select<LedgerRow>(
        {col(&LedgerRow::kind) == kind && col(&LedgerRow::status) != LedgerStatus::rejected() &&
             col(&LedgerRow::createdAt) >= start.addSecs(-kSecondsPerDay) &&
             col(&LedgerRow::createdAt) < end.addSecs(kSecondsPerDay),
         {},
         std::nullopt});
    return int(std::count_if(rows.begin(), rows.end(), [&](const LedgerRow &row) {
        return start <= row.createdAt && row.createdAt < end;
    }));
}

std::vector<LedgerRow> LedgerRepository::pendingEntries() {
    auto rows = _db.select<LedgerRow>(
        {col(&LedgerRow::status) == LedgerStatus::pending(), {db::OrderTerm{"rowid ASC"}}, std::nullopt});
    sortByCreation(rows, false);
    return rows;
}

void LedgerRepository::applySync(qint64 balance, const ClaimOutcomes &outcomes,
                                 const std::vector<ServerLedgerEntry> &entries) {
    const Instant now = _clock.now();
    _db.transaction([&](db::Db &tx) {
        for (const auto &[eventId, outcome] : outcomes) {
            db::CoinLedgerCompanion verdict;
            verdict.set(&LedgerRow::status, outcome.accepted ? LedgerStatus::confirmed() : LedgerStatus::rejected())
                .set(&LedgerRow::confirmedAt, now)
                .set(&LedgerRow::serverNote, outcome.note);
            if (outcome.accepted)
                verdict.set(&LedgerRow::amount, outcome.amount);
            tx.update<LedgerRow>(col(&LedgerRow::eventId) == eventId, verdict);
        }

        for (const ServerLedgerEntry &entry : entries) {
            if (entry.rewardKey) {
                db::CoinLedgerCompanion lost;
                lost.set(&LedgerRow::rewardKey, std::optional<QString>())
                    .set(&LedgerRow::status, LedgerStatus::rejected())
                    .set(&LedgerRow::serverNote, creditedElsewhereNote());
                tx.update<LedgerRow>(col(&LedgerRow::rewardKey) == *entry.rewardKey &&
                                         col(&LedgerRow::eventId) != entry.eventId,
                                     lost);
            }
            auto row = db::CoinLedger::insert(entry.eventId, entry.kind, entry.amount, LedgerStatus::confirmed(),
                                              entry.reason, entry.createdAt);
            row.set(&LedgerRow::rewardKey, entry.rewardKey).set(&LedgerRow::confirmedAt, now);
            // A row of this event id already exists (our own claim, or the
            // same entry sent again): only its amount and verdict change.
            db::CoinLedgerCompanion known;
            known.set(&LedgerRow::amount, entry.amount)
                .set(&LedgerRow::status, LedgerStatus::confirmed())
                .set(&LedgerRow::confirmedAt, now);
            tx.upsert(row, known);
        }

        db::WalletStateCompanion walletRow;
        walletRow.set(&WalletRow::id, kWalletId)
            .set(&WalletRow::confirmedBalance, balance)
            .set(&WalletRow::syncedAt, now)
            .set(&WalletRow::lastSyncError, std::optional<QString>());
        tx.upsert(walletRow);
    });
}

void LedgerRepository::recordSyncError(const QString &message) {
    db::WalletStateCompanion row;
    row.set(&WalletRow::id, kWalletId).set(&WalletRow::lastSyncError, message);
    db::WalletStateCompanion onlyError;
    onlyError.set(&WalletRow::lastSyncError, message);
    _db.upsert(row, onlyError);
}

WalletView LedgerRepository::wallet(db::Db &db) {
    const auto rows = db.rawSelect(
        "SELECT (SELECT confirmed_balance FROM wallet_state WHERE id = 1) AS confirmed, "
        "(SELECT synced_at FROM wallet_state WHERE id = 1) AS synced_at, "
        "(SELECT last_sync_error FROM wallet_state WHERE id = 1) AS last_error, "
        "(SELECT COALESCE(SUM(amount), 0) FROM coin_ledger WHERE status = 'pending') AS pending");
    const db::SqlRow &row = rows.front();
    WalletView view;
    view.confirmedBalance = row.optionalInteger("confirmed").value_or(0);
    view.pending = row.integer("pending");
    // A time the app cannot read counts as never synced rather than failing the wallet.
    if (const auto *text = std::get_if<QString>(&row.value("synced_at"))) {
        if (const auto parsed = Instant::parseIsoText(*text))
            view.syncedAt = parsed->toUtc();
    }
    view.lastSyncError = row.optionalText("last_error");
    return view;
}

std::vector<LedgerRow> LedgerRepository::entries(db::Db &db) {
    auto rows = db.select<LedgerRow>({std::nullopt, {db::OrderTerm{"rowid DESC"}}, std::nullopt});
    sortByCreation(rows, true);
    return rows;
}

} // namespace lumora
