/*
 * Loads the real tuning data and checks limits and relations between its numbers, not the exact
 * values. LoadInWorld stores the number of finished runs, makes a RunStage and a new DataManager,
 * loads it and applies the multipliers of the world. Upgrades are read from the prefs, so
 * BuyEverything has to come before the load that should feel them. The price and store catalogues
 * are checked straight from CSVReader.
 */
#include "game/data/csv_reader.h"
#include "game/data/data_fixture.h"
#include "game/data/data_manager.h"
#include "game/data/run_stage.h"

// What the shipped numbers must keep to, however they are tuned, for the game to be playable and winnable.
namespace hk {
namespace {

struct ShippedTuningTest : DataFixture {
    static const DataManager& LoadInWorld(int finishedRuns, int world)
    {
        Prefs().SetInt("GamesSessionsFullyCompleted", finishedRuns);
        Make<RunStage>();
        // A new DataManager for each load keeps the multipliers of one world from piling up on
        // those of another.
        auto& data = Make<DataManager>();
        data.LoadData();
        // World 1 plays with the loaded numbers as they are.
        if (world > 1) {
            data.MultiplyBaseData(world);
        }
        return data;
    }

    static void BuyEverything()
    {
        for (const auto& [name, prices] : CSVReader::GetUpdradeData()) {
            // The top level is one less than the number of prices: a list of 11 prices ends at
            // level 10.
            DataBase::SetNumUpgrade(name, static_cast<int>(prices.size()) - 1);
        }
    }
};

TEST_F(ShippedTuningTest, TheCataloguesCoverEveryItemAndTheWholeProgress)
{
    // The most that the first level of these three may cost; other upgrades have no such limit.
    const std::map<std::string, int> tutorialBudget{{"bounce", 100}, {"speed", 300}, {"money", 1000}};
    std::set<std::string> names;
    std::size_t levels = 0;
    for (const auto& [name, prices] : CSVReader::GetUpdradeData()) {
        EXPECT_TRUE(ParseEnum<DataBase::stats>(name) || ParseEnum<DataBase::specials>(name)) << name;
        EXPECT_TRUE(std::ranges::is_sorted(prices) && prices.front() > 0) << name;
        EXPECT_TRUE(!tutorialBudget.contains(name) || prices.front() <= tutorialBudget.at(name)) << name;
        names.insert(name);
        // Counted as in BuyEverything, so the total is the number of levels a player can buy.
        levels += prices.size() - 1;
    }
    EXPECT_EQ(names.size(), 14U);
    EXPECT_EQ(levels, 352U);

    const auto packages = CSVReader::GetStoreData();
    for (const auto package : EnumValues<DataBase::PackageStore>()) {
        const auto rows = std::ranges::count(packages, EnumName(package), &DataPackagesStore::NamePackage);
        // A missing row and a doubled one both fail; "none" must have no row.
        EXPECT_EQ(rows, package == DataBase::PackageStore::none ? 0 : 1) << EnumName(package);
    }
}

TEST_F(ShippedTuningTest, EveryGridLoadsWithItsRowsInPlace)
{
    for (const int challenge : {0, 1}) {
        Prefs().SetInt("isEnableMultiplayer", challenge);
        for (int finishedRuns = 0; finishedRuns <= 5; ++finishedRuns) {
            SCOPED_TRACE(finishedRuns);
            const DataManager& data = LoadInWorld(finishedRuns, 1);
            EXPECT_GE(data.InitialSpeed(), 15);
            // Allows 0.07 to 0.33. The exponent below may lie between 1.004 and 1.034, so it stays
            // above 1 and the values keep growing.
            EXPECT_NEAR(data.criticalWindow, 0.2, 0.13);
            EXPECT_NEAR(data.airplaneMinigameData.sc_Obtained_Exponent, 1.019, 0.015);
            for (int world = 1; world < DataManager::kWorldCount; ++world) {
                // Portals must lie in order, at least 100 apart, or two of them could be reached
                // almost together.
                EXPECT_GE(data.portalsDistancesPosition[world], data.portalsDistancesPosition[world - 1] + 100);
            }
        }
    }
}

TEST_F(ShippedTuningTest, AFullyUpgradedHeroCanStillDieAndCanBeatTheBoss)
{
    BuyEverything();
    const DataManager& second = LoadInWorld(5, 2);
    // The ground penalty is stored as a positive number and the enemies' as negative ones; the
    // minus signs turn them all into amounts lost. Below 1, a hit would hardly slow a fully
    // upgraded hero.
    for (const float penalty :
         {second.speedGroundPenalty, -second.TeethEnemyPenaltySpeed(), -second.SilverTeethEnemyPenaltySpeed(),
          -second.KingTeethEnemyPenaltySpeed(), -second.SickAirEnemyPenaltySpeed()}) {
        EXPECT_GE(penalty, 1);
    }
    EXPECT_LT(second.criticalWindow, 0.4);
    EXPECT_LT(second.powerSmashCooldown, 0.83);
    EXPECT_GE(second.bombEnemy_Height, 17) << "the plane flies out of reach";
    for (const MinigameData* minigame :
         {&second.spiderMinigameData, &second.jetpackMinigameData, &second.wingsuitMinigameData,
          &second.spaceshipMinigameData, &second.airplaneMinigameData}) {
        EXPECT_LE(minigame->final_ExtraSpeed, 30);
    }

    // Each world multiplies these and rounds them down; at 0 the gel or a shield would no longer slow him.
    for (int world = 2; world <= DataManager::kWorldCount; ++world) {
        SCOPED_TRACE(world);
        const DataManager& data = LoadInWorld(5, world);
        EXPECT_GE(data.speedGroundPenalty, 1);
        EXPECT_GE(data.portalShield_1_SpeedCharReduction, 1);
        EXPECT_GE(data.bubbleSpeedCharReduction, 1);
        EXPECT_GE(data.portalShield_2_SpeedCharReduction, 1);
    }

    constexpr float kBossResistance = 452;
    const DataManager& last = LoadInWorld(5, 5);
    EXPECT_GE(last.bubbleSpeedCharReduction, 1);
    EXPECT_GT(last.maxSpeed, last.portalShield_1_BreakSpeed);
    // What is left of the top speed after both shields have taken their share must still exceed
    // the boss's resistance.
    EXPECT_GT(last.maxSpeed - last.portalShield_1_SpeedCharReduction - last.portalShield_2_SpeedCharReduction,
              kBossResistance);
}

} // namespace
} // namespace hk
