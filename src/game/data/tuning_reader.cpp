/*
 * Fills the game's tuning structures from a CSV table, one row for each value. counterRow is the
 * shared cursor: UpdateVariable reads the row it points at and steps on, so the order of the calls
 * has to follow the order of the rows, and a value added or left out shifts all that come after
 * it. The other methods pass their fields on in that order, some with the upgrade that can raise
 * them.
 */
#include "game/data/tuning_reader.h"

#include "engine/core/parse.h"
#include "game/data/csv_reader.h"
#include "game/data/database.h"

#include <fmt/format.h>

namespace hk {
namespace {
constexpr int kBaseColumn = 1;
constexpr auto kLuck = DataBase::stats::luck;
} // namespace

// The table is loaded through the member, because assetName has been moved from by then. So asset
// must be declared before DVHDataCollection in the class.
TuningReader::TuningReader(std::string assetName)
    : asset(std::move(assetName)), DVHDataCollection(CSVReader::readCSV(CSVReader::LoadText(asset)))
{
}

// Column 1 holds the base, and column 1 + n what upgrade level n adds to it. Levels do not build
// on each other: at level 3, a base of 10 and a 2.5 in column 4 give 12.5. A blank or missing
// upgrade cell leaves the base, while a missing base cell is an error.
void TuningReader::UpdateVariable(float& variable, StoredName upgradeType)
{
    variable = Number(kBaseColumn);
    const int level = upgradeType.empty() ? 0 : DataBase::GetNumUpgrade(upgradeType);
    if (level > 0 && !DVHDataCollection.Cell(kBaseColumn + level, counterRow).value_or("").empty()) {
        variable += Number(kBaseColumn + level);
    }
    ++counterRow;
}

void TuningReader::UpdateBaseEnemyLuck(BaseEnemyLuck* baseEnemyLuck)
{
    // With no target, the shared rows are still read, into a throwaway, so that the cursor moves
    // past them.
    BaseEnemyLuck discarded;
    BaseEnemyLuck& luck = baseEnemyLuck != nullptr ? *baseEnemyLuck : discarded;
    UpdateSharedLuck(luck, kLuck);
    // typeid matches the exact class, so a class derived from one of these two would get only the
    // shared values.
    if (typeid(luck) == typeid(AirEnemyLuck)) {
        auto& air = static_cast<AirEnemyLuck&>(luck);
        UpdateVariables(kLuck, air.gap_Min_Y, air.gap_Max_Y);
    } else if (typeid(luck) == typeid(NormalGroundLuck)) {
        auto& ground = static_cast<NormalGroundLuck&>(luck);
        UpdateVariables(kLuck, ground.rate_Phase_1_Min_X, ground.rate_Phase_1_Max_X, ground.rate_Phase_2_Min_X,
                        ground.rate_Phase_2_Max_X, ground.rate_Phase_3_Min_X, ground.rate_Phase_3_Max_X,
                        ground.rate_Phase_4_Min_X, ground.rate_Phase_4_Max_X);
    }
}

void TuningReader::UpdateMinigameLuck(MinigameLuck& minigameLuck)
{
    UpdateVariables(kLuck, minigameLuck.position_Min_Y, minigameLuck.position_Max_Y);
}

void TuningReader::UpdateMinigameData(MinigameData& minigameData, StoredName upgradeType)
{
    UpdateVariable(minigameData.final_ExtraSpeed, upgradeType);
    UpdateVariables("", minigameData.sc_Obtained_BaseValue, minigameData.sc_Obtained_Exponent,
                    minigameData.sc_Obtained_Multiplicator, minigameData.hc_Obtained, minigameData.hc_Probability);
}

void TuningReader::UpdateCandyEventData(CandyEventData& baseCandyData)
{
    UpdateVariable(baseCandyData.points);
    UpdateSharedLuck(baseCandyData, "");
    UpdateVariables("", baseCandyData.gap_Min_Y, baseCandyData.gap_Max_Y);
}

void TuningReader::UpdateSharedLuck(BaseEnemyLuck& luck, StoredName upgradeType)
{
    UpdateVariables(upgradeType, luck.firstEnemyDistance_Min, luck.firstEnemyDistance_Max, luck.gap_Min_X,
                    luck.gap_Max_X, luck.delay_Enemies_Min, luck.delay_Enemies_Max, luck.delay_Distance_Min_x,
                    luck.delay_Distance_Max_x);
}

// Reads without moving the cursor, which lets UpdateVariable take two cells from one row.
float TuningReader::Number(int column) const
{
    const std::optional<std::string> cell = DVHDataCollection.Cell(column, counterRow);
    if (!cell) {
        CSVReader::Fail(asset, column, counterRow, "the cell is missing");
    }
    const std::optional<float> number = ParseFloat(*cell);
    if (!number) {
        CSVReader::Fail(asset, column, counterRow, fmt::format("\"{}\" is not a number", *cell));
    }
    return *number;
}

} // namespace hk
