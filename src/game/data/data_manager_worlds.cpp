/*
 * Scales coins and difficulty from world to world. The values of the first call are saved and
 * every later result is worked out from them, so repeated calls do not compound. `LoadData` must
 * therefore run before the first `MultiplyBaseData`; loading again does not renew the saved
 * values.
 */
#include "game/data/data_manager.h"
#include "game/data/run_stage.h"

#include <cmath>

namespace hk {
namespace {

constexpr std::array kRewards{
    &DataManager::normalAirEnemyRewardCoins, &DataManager::normalGroundEnemyRewardCoins,
    &DataManager::bombEnemyRewardCoins,      &DataManager::rocketEnemyRewardCoins,
    &DataManager::sickAirEnemyRewardCoins,
};

// The two factors on the penalties stay out, since the accessors multiply them in and the increase
// would count twice.
constexpr std::array kDifficulties{
    &DataManager::speedGroundPenalty,
    &DataManager::teethEnemyPenaltySpeed,
    &DataManager::silverTeethEnemyPenaltySpeed,
    &DataManager::kingTeethEnemyPenaltySpeed,
    &DataManager::sickAirEnemyPenaltySpeed,
    &DataManager::portalShield_1_BreakSpeed,
    &DataManager::portalShield_1_SpeedCharReduction,
    &DataManager::bubbleSpeedCharReduction,
    &DataManager::portalShield_2_BreakSpeed,
    &DataManager::portalShield_2_SpeedCharReduction,
};

// World 1 gives 1, leaving the factor without effect; a factor of 1.5 gives 2.25 in world 3.
float FactorInWorld(float factorPerWorld, int world)
{
    return static_cast<float>(std::pow(double{factorPerWorld}, world - 1));
}

} // namespace

void DataManager::MultiplyBaseData(int overrideLevel)
{
    if (!initialValuesSaved) {
        for (const auto reward : kRewards) {
            initialRewards.push_back(this->*reward);
        }
        for (const auto difficulty : kDifficulties) {
            initialDifficulties.push_back(this->*difficulty);
        }
        initialValuesSaved = true;
    }

    const RunStage& stage = RunStage::Current();
    int world = overrideLevel >= 1 ? overrideLevel : stage.level;
    if (stage.isInfiniteLevel) {
        // The endless level ignores `overrideLevel`. Counting up before adding makes the first
        // call world 6 and the next one world 7.
        world = kWorldCount + ++counterFakeLevels;
    } else {
        rewardMultiplicatorPerLevel = FactorInWorld(coinsMultiplicatorPerMap, world);
        for (std::size_t index = 0; index < kRewards.size(); ++index) {
            this->*kRewards[index] = RewardCoinsRounded(initialRewards[index]);
        }
    }

    difficultyMultiplicatorPerLevel = FactorInWorld(difficultyMultiplicatorPerMap, world);
    for (std::size_t index = 0; index < kDifficulties.size(); ++index) {
        this->*kDifficulties[index] = DifficultyValueRounded(initialDifficulties[index]);
    }
}

float DataManager::RewardCoinsRounded(float initialCoinsValue) const
{
    // Coins round up and difficulty rounds down: 7.5 becomes 8 coins but a penalty of 7, even in
    // world 1.
    return std::ceil(rewardMultiplicatorPerLevel * initialCoinsValue);
}

float DataManager::DifficultyValueRounded(float initialDifficultyValue) const
{
    return std::floor(difficultyMultiplicatorPerLevel * initialDifficultyValue);
}

} // namespace hk
