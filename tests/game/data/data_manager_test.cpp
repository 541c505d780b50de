/*
 * Loads the game's balance grids into a DataManager and checks that each value comes from the
 * right file, row and upgrade column. NumberedGrid writes grids whose cells tell their own
 * position, so one loaded number shows where it was read. A test sets up its grid, upgrades and
 * preferences first and then calls Load, since LoadData reads them at that moment. The last test
 * skips loading and scales values that it sets by hand.
 */
#include "game/data/data_fixture.h"
#include "game/data/data_manager.h"
#include "game/data/run_stage.h"

namespace hk {
namespace {

/// A grid that tells where a value came from: a base is its row, and a bonus is 1000 times its level.
std::string NumberedGrid(int rows)
{
    // The header is row 0 and counts towards rows, so 393 gives rows up to 392. Column 1 holds the
    // base and column 1 + level the bonus: row 334 at level 4 adds up to 334 + 4000 = 4334.
    std::string text = "header";
    for (int row = 1; row < rows; ++row) {
        text += fmt::format("\nlabel,{}", row);
        for (int level = 1; level <= 14; ++level) {
            text += fmt::format(",{}", level * 1000);
        }
    }
    return text;
}

struct DataManagerTest : DataFixture {
    DataManager& Load(int finishedRuns)
    {
        Prefs().SetInt("GamesSessionsFullyCompleted", finishedRuns);
        // The stage is made before the data, and LoadData is called by hand. Both live in the
        // current scene, so ReplaceCsv or Restart must come before Load: the new engine they start
        // would leave the returned reference dangling.
        Make<RunStage>();
        auto& data = Make<DataManager>();
        data.LoadData();
        return data;
    }
};

TEST_F(DataManagerTest, EachValueComesFromItsRowAndItsUpgrade)
{
    int level = 0;
    for (const char* upgrade : {"speed", "bounce", "luck", "coins", "shield", "gauge", "money", "bomb", "rainbow",
                                "spider", "jetPack", "wingsuit", "spaceship", "airplane"}) {
        // Each upgrade gets a level of its own, from 1 for speed to 14 for airplane, so the
        // thousands in a result name the upgrade that was added.
        DataBase::SetNumUpgrade(upgrade, ++level);
    }
    ReplaceCsv("DVHData", NumberedGrid(393));
    const DataManager& data = Load(5);

    const std::pair<float, float> values[] = {
        {data.initialSpeedExtraPercentage, 1002},
        {data.sickAirEnemyHeight, 2011},
        {data.normalGroundLuck->delay_Distance_Max_x, 3019},
        {data.normalGroundLuck->rate_Phase_4_Max_X, 3027},
        {data.normalAirLuck->gap_Max_Y, 3037},
        {data.moneyLuck->gap_Min_X, 3048},
        {data.rocketAirLuck->gap_Min_Y, 3070},
        {data.sharpTeethKingLuck->firstEnemyDistance_Min, 3088},
        {data.minigamesEnemyDistance_Max, 3109},
        {data.jetpackLuck.position_Min_Y, 3114},
        {data.sickAirEnemyRewardCoins, 4334},
        {data.speedGroundPenaltyPowerSmashPercentage, 336},
        {data.generalSpeedTeethEnemyPenalty, 5337},
        {data.sickAirEnemyPenaltySpeed, 341},
        {data.criticalWindow, 6342},
        {data.powerSmashCooldown, 2343},
        {data.portalsDistancesPosition[4], 348},
        {data.bubbleSpeedCharReduction, 5355},
        {data.moneyEnemy_Coins, 7358},
        {data.bombEnemy_Height, 8360},
        {data.rocketEnemy_Speed, 9361},
        {data.spiderMinigameData.final_ExtraSpeed, 10363},
        {data.jetpackMinigameData.final_ExtraSpeed, 11369},
        {data.wingsuitMinigameData.final_ExtraSpeed, 12375},
        {data.spaceshipMinigameData.final_ExtraSpeed, 13381},
        {data.airplaneMinigameData.final_ExtraSpeed, 14387},
        {data.airplaneMinigameData.hc_Probability, 392},
    };
    // A value below 1000 has no upgrade. The sums are whole numbers small enough for a float to
    // hold exactly, so they can be compared without a tolerance.
    for (const auto& [loaded, expected] : values) {
        EXPECT_EQ(loaded, expected);
    }
}

TEST_F(DataManagerTest, PicksTheGridAndTheMechanicsRows)
{
    struct Case {
        int finishedRuns;
        bool challenge;
        const char* mechanic;
        const char* grid;
        std::array<float, 4> spacingCoinsLastAndPartyDelay;
    };
    const Case cases[] = {
        {0, true, "SkySurf", "DVHData_FTUE_Match_1", {12, 138, 178, 0}},
        {4, false, "SkySurf", "DVHData_FTUE_Match_5", {12, 138, 178, 0}},
        {5, false, "Default", "DVHData", {12, 350, 392, 4}},
        {5, false, "StayInAir", "DVHData", {118, 351, 392, 6}},
        {5, false, "SkySurf", "DVHData", {224, 352, 392, 4}},
        {5, true, "StayInAir", "DVHData_ChallengeMode", {12, 350, 392, 4}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} with {}", each.grid, each.mechanic));
        // A fresh platform drops the grid that the case before put in place. With one numbered
        // grid at a time, choosing another file would not give these rows.
        Restart("en_US");
        ReplaceCsv(each.grid, NumberedGrid(393));
        Prefs().SetInt("isEnableMultiplayer", each.challenge ? 1 : 0);
        DataBase::SetCurrentCharacterMechanic(each.mechanic);
        const DataManager& data = Load(each.finishedRuns);

        // The array's type is deduced, so the four must all be floats; hence the cast.
        const std::array loaded{data.normalGroundLuck->firstEnemyDistance_Min, data.coinsMultiplicatorPerMap,
                                data.airplaneMinigameData.hc_Probability,
                                static_cast<float>(data.luckDataIncrementDelay_Enemies_Max)};
        EXPECT_EQ(loaded, each.spacingCoinsLastAndPartyDelay);
        // The preference alone is not enough: in the first case it is set, but with no finished
        // runs the first match's grid is used and the mode stays off.
        EXPECT_EQ(RunStage::Current().isChallengeModeEnable, each.challenge && each.finishedRuns >= 5);
    }
}

TEST_F(DataManagerTest, ALevelWithNoBonusGivesTheBaseAlone)
{
    std::string grid = NumberedGrid(179);
    // The first 3000 in the text is the level 3 bonus in row 1, the row of maxSpeed, and this
    // blanks that cell.
    ReplaceCsv("DVHData_FTUE_Match_1", grid.replace(grid.find("3000"), 4, ""));
    for (const auto& [level, speed] :
         {std::pair{0, 1.0F}, {2, 2001.0F}, {3, 1.0F}, {2'147'483'647, 1.0F}, {-1, 1.0F}}) {
        DataBase::SetNumUpgrade("speed", level);
        // Level 2 gives 1 + 2000 = 2001. The blank cell, level 0, a negative level and one far
        // beyond the last column all leave the base of 1.
        EXPECT_EQ(Load(0).maxSpeed, speed) << level;
    }
}

TEST_F(DataManagerTest, CandyNeedsFourRunsAndTheTournamentsDates)
{
    ReplaceCsv("DVHEvent", NumberedGrid(34));
    DataBase::SetNumUpgrade("luck", 1);
    EXPECT_FALSE(Load(3).isTournamentEventActive);

    const DataManager& data = Load(4);
    EXPECT_TRUE(data.isTournamentEventActive);
    // Luck is at level 1, yet this is 12 and not 1012: candy values take no upgrade bonus.
    EXPECT_EQ(data.candiesMidTier.points, 12);
    EXPECT_EQ(data.candiesMidTier.gap_Min_X, 15);
    EXPECT_EQ(data.candiesHighTier.gap_Max_Y, 33);

    clock->Set({2021, 3, 20});
    EXPECT_FALSE(Load(4).isTournamentEventActive);
}

TEST_F(DataManagerTest, AMalformedGridNamesItsCell)
{
    ReplaceCsv("DVHData", "header\nmaxSpeed,30,fast");
    // With speed at level 0 the word in the bonus column is never read, so loading gets as far as
    // the row after the last. At level 1 that word is the first thing to fail.
    EXPECT_EQ(ErrorOf([this] { Load(5); }), "CSV/DVHData.csv:3: row 2, column 1: the cell is missing");
    DataBase::SetNumUpgrade("speed", 1);
    EXPECT_EQ(ErrorOf([this] { Load(5); }), "CSV/DVHData.csv:2: row 1, column 2: \"fast\" is not a number");
}

TEST_F(DataManagerTest, WorldsScaleFromTheBaseAndEndlessOnesOnlyGetHarder)
{
    auto& stage = Make<RunStage>();
    auto& data = Make<DataManager>();
    data.coinsMultiplicatorPerMap = data.difficultyMultiplicatorPerMap = 1.5F;
    data.bombEnemyRewardCoins = 10;
    data.speedGroundPenalty = 3;
    const auto scaled = [&](int overrideLevel) {
        data.MultiplyBaseData(overrideLevel);
        return std::pair<int, int>(data.bombEnemyRewardCoins, data.speedGroundPenalty);
    };

    // World 2 applies the factor once: 10 * 1.5 = 15, and 3 * 1.5 = 4.5, which the int pair cuts
    // to 4.
    EXPECT_EQ(scaled(2), std::pair(15, 4));
    stage.level = 3;
    // An override of 0 means the stage's own level. World 3 applies 1.5 twice to the base, not to
    // the last result: 10 * 2.25 = 22.5 is rounded to 23, and 3 * 2.25 = 6.75 is cut to 6.
    EXPECT_EQ(scaled(0), std::pair(23, 6));
    stage.isInfiniteLevel = true;
    EXPECT_EQ(scaled(0), std::pair(23, 22));
    // In an endless level the penalty builds on what the last call left, about 22.78 * 1.5 =
    // 34.17, while the reward stays at 23.
    EXPECT_EQ(scaled(2), std::pair(23, 34));
}

} // namespace
} // namespace hk
