#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"
#include "game/data/tuning_records.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace hk {

class TuningReader;

/// The tuning of one run. `LoadData` fills it from a grid under assets/CSV, in which most values have a bonus for each
/// level of one upgrade, and `MultiplyBaseData` raises the rewards and the difficulty from world to world.
class DataManager : public Component {
public:
    static constexpr int kWorldCount = 5;

    void Describe(Fields& fields) override;

    /// Reads the grid for this player and, during the tournament, the candy's. A malformed grid throws a
    /// `ContentError` that names its row and column.
    void LoadData();
    /// Whether this player takes part in the tournament now: its dates, once he has finished his first runs. It needs
    /// no run's tuning, so that the start-up can read his rank before the menu shows it.
    static bool IsTournamentOpenToPlayer();
    /// Scales for world `overrideLevel` or, given 0, for the current one. In the endless level every call counts as
    /// one more world, and the coins stay as they are.
    void MultiplyBaseData(int overrideLevel);
    float RewardCoinsRounded(float initialCoinsValue) const;
    float DifficultyValueRounded(float initialDifficultyValue) const;
    /// Drops the money, sick and three biters' spacing, so that their spawners keep what they have from then on.
    void CleanLuckEnemiesData();

    float InitialSpeed() const { return maxSpeed + maxSpeed * initialSpeedExtraPercentage; }
    static constexpr float RaquetBoosterExtraSpeed() { return 90; }
    float SpeedGroundPenaltyNoPowerSmash() const { return speedGroundPenalty; }
    float SpeedGroundPenaltyWithPowerSmash() const
    {
        return speedGroundPenalty * speedGroundPenaltyPowerSmashPercentage;
    }
    /// These four are changes of speed, so negative.
    float TeethEnemyPenaltySpeed() const { return -generalSpeedTeethEnemyPenalty * teethEnemyPenaltySpeed; }
    float SilverTeethEnemyPenaltySpeed() const { return -generalSpeedTeethEnemyPenalty * silverTeethEnemyPenaltySpeed; }
    float KingTeethEnemyPenaltySpeed() const { return -generalSpeedTeethEnemyPenalty * kingTeethEnemyPenaltySpeed; }
    float SickAirEnemyPenaltySpeed() const { return -generalSpeedTeethEnemyPenalty * sickAirEnemyPenaltySpeed; }

    // The hero.
    float maxSpeed = 0;
    float initialSpeedExtraPercentage = 0;
    /// The green fraction of the launch gauge.
    float criticalWindow = 0;
    float powerSmashCooldown = 0;

    // How high he bounces.
    float groundNormalHeight = 0;
    float groundNormalWithPowerSmashHeight = 0;
    float normalAirEnemyHeight = 0;
    float normalGroundEnemyHeight = 0;
    float moneyEnemyHeight = 0;
    float teethEnemyHeight = 0;
    float silverTeethEnemyHeight = 0;
    float kingTeethEnemyHeight = 0;
    float sickAirEnemyHeight = 0;

    // Spacing.
    std::unique_ptr<NormalGroundLuck> normalGroundLuck = std::make_unique<NormalGroundLuck>();
    std::unique_ptr<AirEnemyLuck> normalAirLuck = std::make_unique<AirEnemyLuck>();
    std::unique_ptr<AirEnemyLuck> rocketAirLuck = std::make_unique<AirEnemyLuck>();
    std::unique_ptr<AirEnemyLuck> sickAirLuck = std::make_unique<AirEnemyLuck>();
    std::unique_ptr<BaseEnemyLuck> bombLuck = std::make_unique<BaseEnemyLuck>();
    std::unique_ptr<BaseEnemyLuck> moneyLuck = std::make_unique<BaseEnemyLuck>();
    std::unique_ptr<BaseEnemyLuck> sharpTeethLuck = std::make_unique<BaseEnemyLuck>();
    std::unique_ptr<BaseEnemyLuck> rocketGroundLuck = std::make_unique<BaseEnemyLuck>();
    std::unique_ptr<BaseEnemyLuck> sharpTeethSilverLuck = std::make_unique<BaseEnemyLuck>();
    std::unique_ptr<BaseEnemyLuck> sharpTeethKingLuck = std::make_unique<BaseEnemyLuck>();
    float minigamesFirstEnemyDistance_Min = 0;
    float minigamesFirstEnemyDistance_Max = 0;
    float minigamesEnemyDistance_Min = 0;
    float minigamesEnemyDistance_Max = 0;
    MinigameLuck wingsuitLuck;
    MinigameLuck spiderLuck;
    MinigameLuck jetpackLuck;
    MinigameLuck spaceshipLuck;

    // Coins, raised for each world.
    float normalAirEnemyRewardCoins = 0;
    float normalGroundEnemyRewardCoins = 0;
    float bombEnemyRewardCoins = 0;
    float rocketEnemyRewardCoins = 0;
    float sickAirEnemyRewardCoins = 0;

    // Penalties and portals, raised for each world.
    float speedGroundPenalty = 0;
    float teethEnemyPenaltySpeed = 0;
    float silverTeethEnemyPenaltySpeed = 0;
    float kingTeethEnemyPenaltySpeed = 0;
    float sickAirEnemyPenaltySpeed = 0;
    float portalShield_1_BreakSpeed = 0;
    float portalShield_1_SpeedCharReduction = 0;
    float bubbleSpeedCharReduction = 0;
    float portalShield_2_BreakSpeed = 0;
    float portalShield_2_SpeedCharReduction = 0;

    // Factors on the penalties.
    float speedGroundPenaltyPowerSmashPercentage = 0;
    float generalSpeedTeethEnemyPenalty = 0;

    // The worlds.
    /// The run distance at which each ends.
    std::array<float, kWorldCount> portalsDistancesPosition{};
    float difficultyMultiplicatorPerMap = 0;
    float coinsMultiplicatorPerMap = 0;
    float rewardMultiplicatorPerLevel = 1;
    float difficultyMultiplicatorPerLevel = 1;
    /// The endless worlds entered.
    int counterFakeLevels = 0;

    // Specials.
    float moneyEnemy_Coins = 0;
    float bombEnemy_Speed = 0;
    float bombEnemy_Height = 0;
    float rocketEnemy_Speed = 0;
    float rocketEnemy_Height = 0;
    MinigameData spiderMinigameData;
    MinigameData jetpackMinigameData;
    MinigameData wingsuitMinigameData;
    MinigameData spaceshipMinigameData;
    MinigameData airplaneMinigameData;

    // The tournament.
    bool isTournamentEventActive = false;
    CandyEventData candiesLowTier;
    CandyEventData candiesMidTier;
    CandyEventData candiesHighTier;

    // Set in the scene.
    float infiniteMapDistance = 4800;
    float normalAirEnemy_Speed = 0;
    float normalGroundEnemy_Speed = 0;
    float cameraBoosterCoinsMulti = 2;

    // How party mode tightens the spacing: the scene's values in the first runs, and the hold mechanic's after them.
    float luckDataIncrementPercentage = 0;
    int luckDataIncrementDelay_Enemies_Min = 0;
    int luckDataIncrementDelay_Enemies_Max = 0;

private:
    /// With no mechanic, the grid is one of the first runs' and has a single block.
    void ReadRunGrid(TuningReader& grid, std::optional<CharacterMechanic> mechanic);
    void ReadLaunchAndBounces(TuningReader& grid);
    void ReadSpacing(TuningReader& grid);
    void ReadRewardsAndPenalties(TuningReader& grid);
    void ReadPortalsAndSpecials(TuningReader& grid);
    void UsePartyLuckOf(CharacterMechanic mechanic);

    /// The scaled values as they stood before the first scaling.
    std::vector<float> initialRewards;
    std::vector<float> initialDifficulties;
    bool initialValuesSaved = false;
};

} // namespace hk
