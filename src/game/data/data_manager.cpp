/*
 * Fills one run's tuning from a CSV grid chosen by how many runs the player has finished and,
 * after the first few, by challenge mode and the hold mechanic. One `TuningReader` is handed from
 * section method to section method, each going on from where the last one stopped. The order of
 * the reads is therefore the layout of the grid: moving, adding or dropping one shifts the values
 * read after it. The tournament's candy comes from a grid of its own, whichever run grid was used.
 */
#include "game/data/data_manager.h"

#include "engine/content/fields.h"
#include "game/data/database.h"
#include "game/data/developer_switches.h"
#include "game/data/run_stage.h"
#include "game/data/tuning_reader.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {

HK_COMPONENT(DataManager);

namespace {

using stats = DataBase::stats;
using specials = DataBase::specials;

// Players with 0 to 4 finished runs read first-time grids 1 to 5; from 5 on they get the regular
// or the challenge grid.
constexpr int kFirstTimeGrids = 5;
// Lower than `kFirstTimeGrids`, so a player with 4 finished runs can be in the tournament while
// still on first-time grid 5.
constexpr int kRunsBeforeTournament = 4;
// The length of one mechanic's spacing block. `ReadSpacing` must consume exactly this much, or the
// reads after the blocks would land differently for each mechanic.
constexpr int kSpacingRows = 106;

struct PartyLuck {
    float percentage;
    int delayMin;
    int delayMax;
};
/// By hold mechanic.
constexpr auto kPartyLuck = std::to_array<PartyLuck>({{0.85F, 0, 4}, {0.85F, 0, 6}, {0.8F, 2, 4}});

} // namespace

void DataManager::Describe(Fields& fields)
{
    HK_FIELDS(fields, infiniteMapDistance, normalAirEnemy_Speed, normalGroundEnemy_Speed, cameraBoosterCoinsMulti,
              luckDataIncrementPercentage, luckDataIncrementDelay_Enemies_Min, luckDataIncrementDelay_Enemies_Max);
}

bool DataManager::IsTournamentOpenToPlayer()
{
    return DataBase::GetGamesSessionsFullyCompleted() >= kRunsBeforeTournament && DataBase::IsValidDateForTournament();
}

void DataManager::LoadData()
{
    const int finishedRuns = DataBase::GetGamesSessionsFullyCompleted();
    if (finishedRuns < kFirstTimeGrids) {
        TuningReader grid(fmt::format("CSV/DVHData_FTUE_Match_{}", finishedRuns + 1));
        ReadRunGrid(grid, std::nullopt);
    } else {
        // Challenge mode overrides the mechanic, so it is settled first.
        const bool isChallenge = developer::kMultiplayer.IsOn();
        RunStage::Current().isChallengeModeEnable = isChallenge;
        const CharacterMechanic mechanic = DataBase::CurrentMechanic();
        UsePartyLuckOf(mechanic);
        TuningReader grid(isChallenge ? "CSV/DVHData_ChallengeMode" : "CSV/DVHData");
        ReadRunGrid(grid, mechanic);
    }

    // Decided anew on each load. While it is false, the candy tiers keep the values they already
    // had.
    isTournamentEventActive = IsTournamentOpenToPlayer();
    if (isTournamentEventActive) {
        TuningReader grid("CSV/DVHEvent");
        for (CandyEventData* tier : {&candiesLowTier, &candiesMidTier, &candiesHighTier}) {
            grid.UpdateCandyEventData(*tier);
        }
    }
}

// Destroys the five records and leaves their pointers null, so code that uses them must test
// first. `LoadData` does not create them again.
void DataManager::CleanLuckEnemiesData()
{
    moneyLuck.reset();
    sharpTeethLuck.reset();
    sharpTeethKingLuck.reset();
    sickAirLuck.reset();
    sharpTeethSilverLuck.reset();
}

void DataManager::UsePartyLuckOf(CharacterMechanic mechanic)
{
    // The mechanic's number is the index and is not range-checked, so a new mechanic needs its own
    // entry in `kPartyLuck`.
    const PartyLuck& luck = kPartyLuck[static_cast<int>(mechanic)];
    luckDataIncrementPercentage = luck.percentage;
    luckDataIncrementDelay_Enemies_Min = luck.delayMin;
    luckDataIncrementDelay_Enemies_Max = luck.delayMax;
}

// Steps over the other mechanics' blocks to read just one. With three mechanics numbered 0 to 2,
// mechanic 1 skips 106 rows, reads its block and skips 106 more.
void DataManager::ReadRunGrid(TuningReader& grid, std::optional<CharacterMechanic> mechanic)
{
    const int mechanicsBefore = mechanic ? static_cast<int>(*mechanic) : 0;
    // Before and after always add up to the number of `SkySurf`, so the sections that follow start
    // at the same place for every mechanic. This relies on `SkySurf` being the last one.
    const int mechanicsAfter = mechanic ? static_cast<int>(CharacterMechanic::SkySurf) - mechanicsBefore : 0;

    ReadLaunchAndBounces(grid);

    grid.Skip(mechanicsBefore * kSpacingRows);
    ReadSpacing(grid);
    grid.Skip(mechanicsAfter * kSpacingRows);

    ReadRewardsAndPenalties(grid);

    // The coin factor has one entry per mechanic, picked in the same way as the spacing block.
    grid.Skip(mechanicsBefore);
    grid.UpdateVariable(coinsMultiplicatorPerMap);
    grid.Skip(mechanicsAfter);

    ReadPortalsAndSpecials(grid);
}

void DataManager::ReadLaunchAndBounces(TuningReader& grid)
{
    grid.UpdateVariables(stats::speed, maxSpeed, initialSpeedExtraPercentage);
    grid.UpdateVariables(stats::bounce, groundNormalHeight, groundNormalWithPowerSmashHeight, normalAirEnemyHeight,
                         normalGroundEnemyHeight, moneyEnemyHeight, teethEnemyHeight, silverTeethEnemyHeight,
                         kingTeethEnemyHeight, sickAirEnemyHeight);
}

void DataManager::ReadSpacing(TuningReader& grid)
{
    // Listed in grid order. Each entry must keep its place even when `CleanLuckEnemiesData` has
    // made its pointer null.
    const std::initializer_list<BaseEnemyLuck*> enemies{
        normalGroundLuck.get(),   normalAirLuck.get(), bombLuck.get(),         moneyLuck.get(),
        sharpTeethLuck.get(),     rocketAirLuck.get(), rocketGroundLuck.get(), sharpTeethSilverLuck.get(),
        sharpTeethKingLuck.get(), sickAirLuck.get()};
    for (BaseEnemyLuck* enemy : enemies) {
        grid.UpdateBaseEnemyLuck(enemy);
    }
    grid.UpdateVariables(stats::luck, minigamesFirstEnemyDistance_Min, minigamesFirstEnemyDistance_Max,
                         minigamesEnemyDistance_Min, minigamesEnemyDistance_Max);
    for (MinigameLuck* pickup : {&wingsuitLuck, &spiderLuck, &jetpackLuck, &spaceshipLuck}) {
        grid.UpdateMinigameLuck(*pickup);
    }
}

void DataManager::ReadRewardsAndPenalties(TuningReader& grid)
{
    grid.UpdateVariables(stats::coins, normalAirEnemyRewardCoins, normalGroundEnemyRewardCoins, bombEnemyRewardCoins,
                         rocketEnemyRewardCoins, sickAirEnemyRewardCoins);
    grid.UpdateVariable(speedGroundPenalty, stats::shield);
    grid.UpdateVariable(speedGroundPenaltyPowerSmashPercentage);
    // The penalty accessors multiply this by each of the four values read next, so the shield
    // upgrade reaches all four through it.
    grid.UpdateVariable(generalSpeedTeethEnemyPenalty, stats::shield);
    grid.UpdateVariables("", teethEnemyPenaltySpeed, silverTeethEnemyPenaltySpeed, kingTeethEnemyPenaltySpeed,
                         sickAirEnemyPenaltySpeed);
    grid.UpdateVariable(criticalWindow, stats::gauge);
    grid.UpdateVariable(powerSmashCooldown, stats::bounce);
    for (float& worldEnd : portalsDistancesPosition) {
        grid.UpdateVariable(worldEnd);
    }
    grid.UpdateVariable(difficultyMultiplicatorPerMap);
}

void DataManager::ReadPortalsAndSpecials(TuningReader& grid)
{
    grid.UpdateVariables(stats::shield, portalShield_1_BreakSpeed, portalShield_1_SpeedCharReduction,
                         bubbleSpeedCharReduction, portalShield_2_BreakSpeed, portalShield_2_SpeedCharReduction);
    grid.UpdateVariable(moneyEnemy_Coins, specials::money);
    grid.UpdateVariables(specials::bomb, bombEnemy_Speed, bombEnemy_Height);
    grid.UpdateVariables(specials::rainbow, rocketEnemy_Speed, rocketEnemy_Height);
    // This order differs from that of the pickups in `ReadSpacing`, and the airplane has no
    // spacing there.
    grid.UpdateMinigameData(spiderMinigameData, specials::spider);
    grid.UpdateMinigameData(jetpackMinigameData, specials::jetPack);
    grid.UpdateMinigameData(wingsuitMinigameData, specials::wingsuit);
    grid.UpdateMinigameData(spaceshipMinigameData, specials::spaceship);
    grid.UpdateMinigameData(airplaneMinigameData, specials::airplane);
}

} // namespace hk
