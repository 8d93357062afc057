/*
 * Builds the reward amounts and daily caps from the asset's "rewards" object. Each field is read
 * through JsonFields, which gets the economy asset path and the object name along with the JSON.
 */
#include "features/economy/domain/reward_config.h"

#include "features/economy/domain/economy_config.h"
#include "features/economy/domain/json_fields.h"

#include <nlohmann/json.hpp>

using namespace Qt::Literals::StringLiterals;

namespace lumora {

RewardConfig RewardConfig::fromJson(const nlohmann::json &rewards)
{
    const JsonFields fields(rewards, QString::fromLatin1(EconomyConfig::assetPath), u"rewards"_s);
    // The reads run in field order, so when several keys are bad, the one reported is the earliest
    // in this list.
    RewardConfig config;
    config.startCoins = fields.nonNegativeInt("startCoins");
    config.firstCorrect = fields.nonNegativeInt("firstCorrect");
    config.firstCorrectDailyCap = fields.nonNegativeInt("firstCorrectDailyCap");
    config.reviewCorrect = fields.nonNegativeInt("reviewCorrect");
    config.reviewDailyCap = fields.nonNegativeInt("reviewDailyCap");
    config.dailyRound = fields.nonNegativeInt("dailyRound");
    config.akteStage = fields.nonNegativeInt("akteStage");
    config.akteComplete = fields.nonNegativeInt("akteComplete");
    config.achievement = fields.nonNegativeInt("achievement");
    config.claimMaxAgeDays = fields.nonNegativeInt("claimMaxAgeDays");
    return config;
}

} // namespace lumora
