#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace lumora {

/// The result of a finished round: its counts, XP and coins, and what the
/// round meant for the daily reward, the duel record and its Akte stage.
/// Stored as JSON with the round, so the result screen and later openings of
/// the round read the same figures.
struct SessionSummary {
    int total = 0;
    int correct = 0;
    int partial = 0;
    int wrong = 0;
    int revealed = 0;
    /// Items without an answer plus answers recorded as skipped.
    int skipped = 0;
    int xp = 0;
    /// Coins booked through this round, achievement coins included.
    int coins = 0;
    qint64 durationMs = 0;
    bool timedOut = false;
    bool dailyRewarded = false;
    bool newRecord = false;
    std::optional<int> previousRecordCorrect;
    std::optional<qint64> previousRecordTimeMs;
    std::optional<int> akteStage;
    bool akteStagePassed = false;
    bool akteStampedNow = false;
    bool akteCompletedNow = false;
    /// Achievements unlocked at this finish, in display order.
    QStringList achievements;

    /// Every key in declaration order, under the field names.
    nlohmann::ordered_json toJson() const;
    QString encode() const;

    /// The nine counts are required; flags default to false, the optional
    /// numbers to none and the achievements to an empty list. A value of the
    /// wrong type, or malformed text, throws QuizFormatError.
    static SessionSummary fromJson(const nlohmann::json &json);
    static SessionSummary decode(const QString &text);

    friend bool operator==(const SessionSummary &, const SessionSummary &) = default;
};

} // namespace lumora
