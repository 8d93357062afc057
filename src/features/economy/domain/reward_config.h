#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lumora {

/// Reward amounts and daily caps of the coin economy, read from the
/// "rewards" object of the economy asset. Every field carries the name of its
/// JSON key.
struct RewardConfig {
    int startCoins = 0;
    int firstCorrect = 0;
    int firstCorrectDailyCap = 0;
    int reviewCorrect = 0;
    int reviewDailyCap = 0;
    int dailyRound = 0;
    int akteStage = 0;
    int akteComplete = 0;
    int achievement = 0;
    /// Shown to the learner only; nothing enforces it locally.
    int claimMaxAgeDays = 0;

    /// Reads the "rewards" object; throws `AssetFormatError` naming the first
    /// missing, mistyped or negative key.
    static RewardConfig fromJson(const nlohmann::json &rewards);

    friend bool operator==(const RewardConfig &, const RewardConfig &) = default;
};

} // namespace lumora
