/*
 * Declares the tables that keep best results: DuelRecords holds one row per duel rules key, and
 * AkteProgress one row per Akte and stage. Both follow the shared descriptor shape, with columns
 * in field order and a primary key. Each has an insert builder that returns a Partial.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

struct DuelRecords;
struct AkteProgress;

/// The best duel result for one set of duel rules.
struct DuelRecordRow {
    using Table = DuelRecords;
    QString configKey;
    qint64 correct = 0;
    // correct, total and timeMs have no column default; insert takes all three, so a record built
    // by it carries a full result.
    qint64 total = 0;
    qint64 timeMs = 0;
    Instant achievedAt;
    QString sessionId;
    friend bool operator==(const DuelRecordRow &, const DuelRecordRow &) = default;
};

struct DuelRecords {
    using Row = DuelRecordRow;
    static constexpr std::string_view name = "duel_records";
    static constexpr std::string_view rowName = "DuelRecordRow";
    static constexpr std::string_view companionName = "DuelRecordsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(
        column("config_key", &Row::configKey), column("correct", &Row::correct), column("total", &Row::total),
        column("time_ms", &Row::timeMs), column("achieved_at", &Row::achievedAt),
        column("session_id", &Row::sessionId));
    // Keyed by config_key alone, so each rules key holds at most one record.
    static constexpr std::array<std::string_view, 1> primaryKey{"config_key"};
    static Partial<Row> insert(const QString &configKey, qint64 correct, qint64 total, qint64 timeMs,
                               Instant achievedAt, const QString &sessionId);
};
using DuelRecordsCompanion = Partial<DuelRecordRow>;

/// The best result and the stamp of one stage of an Akte.
struct AkteProgressRow {
    using Table = AkteProgress;
    QString akteId;
    // Together with akteId, forms the two-column primary key.
    qint64 stage = 0;
    qint64 bestCorrect = 0;
    qint64 bestTotal = 0;
    // Optional; insert leaves it unset, and bestCorrect and bestTotal rely on their "0" defaults.
    std::optional<Instant> stampedAt;
    friend bool operator==(const AkteProgressRow &, const AkteProgressRow &) = default;
};

struct AkteProgress {
    using Row = AkteProgressRow;
    static constexpr std::string_view name = "akte_progress";
    static constexpr std::string_view rowName = "AkteProgressRow";
    static constexpr std::string_view companionName = "AkteProgressCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns =
        std::make_tuple(column("akte_id", &Row::akteId), column("stage", &Row::stage),
                        column("best_correct", &Row::bestCorrect, "0"), column("best_total", &Row::bestTotal, "0"),
                        column("stamped_at", &Row::stampedAt));
    // Composite key: akte "x" with stages 1 and 2 gives two rows, and a second row for ("x", 1)
    // collides with the first.
    static constexpr std::array<std::string_view, 2> primaryKey{"akte_id", "stage"};
    static Partial<Row> insert(const QString &akteId, qint64 stage);
};
using AkteProgressCompanion = Partial<AkteProgressRow>;

inline Partial<DuelRecordRow> DuelRecords::insert(const QString &configKey, qint64 correct, qint64 total,
                                                  qint64 timeMs, Instant achievedAt, const QString &sessionId) {
    Partial<Row> p;
    p.set(&Row::configKey, configKey)
        .set(&Row::correct, correct)
        .set(&Row::total, total)
        .set(&Row::timeMs, timeMs)
        .set(&Row::achievedAt, achievedAt)
        .set(&Row::sessionId, sessionId);
    return p;
}

inline Partial<AkteProgressRow> AkteProgress::insert(const QString &akteId, qint64 stage) {
    Partial<Row> p;
    // Sets only the key pair; the best counts and the stamp stay unset.
    p.set(&Row::akteId, akteId).set(&Row::stage, stage);
    return p;
}

} // namespace lumora::db
