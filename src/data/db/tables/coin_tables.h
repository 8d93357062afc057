/*
 * Declares the two coin tables: CoinLedger holds one row per coin event, keyed by event_id, and
 * WalletState holds the confirmed balance. Each row struct names its table through Table, and each
 * table names its row through Row. Each table lists every field in columns, in declaration order,
 * and gives its primary key. Each Companion alias is simply Partial<Row>. CoinLedger::insert
 * builds a Partial holding the six fields that are neither optional nor defaulted.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

// Forward-declared so the row structs below can name their table in using Table before the table
// struct is defined.
struct CoinLedger;
struct WalletState;

/// One coin entry: a local claim waiting for the server, or a server entry.
struct LedgerRow {
    using Table = CoinLedger;
    QString eventId;
    // Optional and declared with uniqueColumn; insert leaves it unset, so it is present only when
    // a caller sets it on the returned Partial.
    std::optional<QString> rewardKey;
    QString kind;
    qint64 amount = 0;
    QString status;
    QString reason;
    Instant createdAt;
    std::optional<Instant> confirmedAt;
    std::optional<QString> serverNote;
    friend bool operator==(const LedgerRow &, const LedgerRow &) = default;
};

struct CoinLedger {
    using Row = LedgerRow;
    static constexpr std::string_view name = "coin_ledger";
    static constexpr std::string_view rowName = "LedgerRow";
    static constexpr std::string_view companionName = "CoinLedgerCompanion";
    // True here and false for WalletState, whose primary key is its own qint64 id.
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(
        column("event_id", &Row::eventId), uniqueColumn("reward_key", &Row::rewardKey), column("kind", &Row::kind),
        column("amount", &Row::amount), column("status", &Row::status), column("reason", &Row::reason),
        column("created_at", &Row::createdAt), column("confirmed_at", &Row::confirmedAt),
        column("server_note", &Row::serverNote));
    static constexpr std::array<std::string_view, 1> primaryKey{"event_id"};
    static Partial<Row> insert(const QString &eventId, const QString &kind, qint64 amount, const QString &status,
                               const QString &reason, Instant createdAt);
};
using CoinLedgerCompanion = Partial<LedgerRow>;

/// The balance the server confirmed last (one row, id 1).
struct WalletRow {
    using Table = WalletState;
    qint64 id = 0;
    qint64 confirmedBalance = 0;
    std::optional<Instant> syncedAt;
    std::optional<QString> lastSyncError;
    friend bool operator==(const WalletRow &, const WalletRow &) = default;
};

struct WalletState {
    using Row = WalletRow;
    static constexpr std::string_view name = "wallet_state";
    static constexpr std::string_view rowName = "WalletRow";
    static constexpr std::string_view companionName = "WalletStateCompanion";
    static constexpr bool companionHasRowid = false;
    // confirmed_balance is the only column here with a "0" default; id has none, and no builder in
    // this file sets it.
    static constexpr auto columns =
        std::make_tuple(column("id", &Row::id), column("confirmed_balance", &Row::confirmedBalance, "0"),
                        column("synced_at", &Row::syncedAt), column("last_sync_error", &Row::lastSyncError));
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
};
using WalletStateCompanion = Partial<WalletRow>;

inline Partial<LedgerRow> CoinLedger::insert(const QString &eventId, const QString &kind, qint64 amount,
                                             const QString &status, const QString &reason, Instant createdAt) {
    Partial<Row> p;
    // Sets exactly the non-optional fields in field order; rewardKey, confirmedAt and serverNote
    // stay unset.
    p.set(&Row::eventId, eventId)
        .set(&Row::kind, kind)
        .set(&Row::amount, amount)
        .set(&Row::status, status)
        .set(&Row::reason, reason)
        .set(&Row::createdAt, createdAt);
    return p;
}

} // namespace lumora::db
