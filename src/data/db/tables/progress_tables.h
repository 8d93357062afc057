/*
 * Declares the progress tables: DailyStats holds one counter row per day key, XpEvents one row per
 * experience grant, and Achievements one row per unlocked id. Each row struct points to its table.
 * Each table lists every field in columns in declaration order and gives its primary key.
 * DailyStats and XpEvents have insert builders that set only the fields without an option or a
 * default.
 */
#pragma once

#include "data/db/table.h"

namespace lumora::db {

struct DailyStats;
struct XpEvents;
struct Achievements;

/// The counters of one learning day.
struct DailyStatRow {
    using Table = DailyStats;
    QString dayKey;
    // All eight numeric counters and both flags carry a "0" column default, so a row built by
    // insert holds only dayKey.
    qint64 answered = 0;
    qint64 correct = 0;
    qint64 firstAttempts = 0;
    qint64 firstCorrect = 0;
    qint64 reviews = 0;
    qint64 rounds = 0;
    qint64 xp = 0;
    qint64 activeMs = 0;
    bool goalMet = false;
    bool dailyRoundDone = false;
    friend bool operator==(const DailyStatRow &, const DailyStatRow &) = default;
};

struct DailyStats {
    using Row = DailyStatRow;
    static constexpr std::string_view name = "daily_stats";
    static constexpr std::string_view rowName = "DailyStatRow";
    static constexpr std::string_view companionName = "DailyStatsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(
        column("day_key", &Row::dayKey), column("answered", &Row::answered, "0"),
        column("correct", &Row::correct, "0"), column("first_attempts", &Row::firstAttempts, "0"),
        column("first_correct", &Row::firstCorrect, "0"), column("reviews", &Row::reviews, "0"),
        column("rounds", &Row::rounds, "0"), column("xp", &Row::xp, "0"), column("active_ms", &Row::activeMs, "0"),
        column("goal_met", &Row::goalMet, "0"), column("daily_round_done", &Row::dailyRoundDone, "0"));
    // One row per day key; the key is a QString, so its format is whatever callers pass.
    static constexpr std::array<std::string_view, 1> primaryKey{"day_key"};
    static Partial<Row> insert(const QString &dayKey);
};
using DailyStatsCompanion = Partial<DailyStatRow>;

/// One grant of experience points, at most once per reference key.
struct XpEventRow {
    using Table = XpEvents;
    QString id;
    // No default and set by insert; the type is signed, so this header does not keep it positive.
    qint64 amount = 0;
    QString reason;
    // Optional and declared with uniqueColumn; insert leaves it unset, so a grant has a refKey
    // only when a caller sets one.
    std::optional<QString> refKey;
    Instant createdAt;
    friend bool operator==(const XpEventRow &, const XpEventRow &) = default;
};

struct XpEvents {
    using Row = XpEventRow;
    static constexpr std::string_view name = "xp_events";
    static constexpr std::string_view rowName = "XpEventRow";
    static constexpr std::string_view companionName = "XpEventsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns =
        std::make_tuple(column("id", &Row::id), column("amount", &Row::amount), column("reason", &Row::reason),
                        uniqueColumn("ref_key", &Row::refKey), column("created_at", &Row::createdAt));
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
    static Partial<Row> insert(const QString &id, qint64 amount, const QString &reason, Instant createdAt);
};
using XpEventsCompanion = Partial<XpEventRow>;

/// One unlocked achievement.
struct AchievementRow {
    using Table = Achievements;
    QString id;
    Instant unlockedAt;
    friend bool operator==(const AchievementRow &, const AchievementRow &) = default;
};

struct Achievements {
    using Row = AchievementRow;
    static constexpr std::string_view name = "achievements";
    static constexpr std::string_view rowName = "AchievementRow";
    static constexpr std::string_view companionName = "AchievementsCompanion";
    static constexpr bool companionHasRowid = true;
    static constexpr auto columns = std::make_tuple(column("id", &Row::id), column("unlocked_at", &Row::unlockedAt));
    // Keyed by achievement id, so each achievement has at most one unlock row; there is no insert
    // builder, so callers set both fields themselves.
    static constexpr std::array<std::string_view, 1> primaryKey{"id"};
};
using AchievementsCompanion = Partial<AchievementRow>;

inline Partial<DailyStatRow> DailyStats::insert(const QString &dayKey) {
    Partial<Row> p;
    // Only the key is set; every counter relies on its "0" column default.
    p.set(&Row::dayKey, dayKey);
    return p;
}

inline Partial<XpEventRow> XpEvents::insert(const QString &id, qint64 amount, const QString &reason,
                                            Instant createdAt) {
    Partial<Row> p;
    // Sets the four required fields; refKey stays unset.
    p.set(&Row::id, id).set(&Row::amount, amount).set(&Row::reason, reason).set(&Row::createdAt, createdAt);
    return p;
}

} // namespace lumora::db
