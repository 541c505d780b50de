#pragma once

#include "game/data/csv_grid.h"
#include "game/data/profile_names.h"
#include "game/data/tuning_records.h"

#include <string>

namespace hk {

/// Walks down a tuning grid, one value a row. Column 1 holds the base, and column k + 1 the whole bonus at level k of
/// the row's upgrade. Row 0 and column 0 are for people. tools/tuning/layout.py writes the rows in the order read.
class TuningReader {
public:
    /// Named as in "CSV/DVHData".
    explicit TuningReader(std::string assetName);

    /// Reads one row. With no upgrade, or an empty or unset bonus cell, the value is the base alone.
    void UpdateVariable(float& variable, StoredName upgradeType = "");
    /// Reads a row for each variable, all tied to the same upgrade.
    template <class... Floats>
    void UpdateVariables(StoredName upgradeType, Floats&... variables)
    {
        (UpdateVariable(variables, upgradeType), ...);
    }
    /// Reads as many rows as the record's exact kind has. For no record it passes the eight rows that all kinds share.
    void UpdateBaseEnemyLuck(BaseEnemyLuck* baseEnemyLuck);
    void UpdateMinigameLuck(MinigameLuck& minigameLuck);
    void UpdateMinigameData(MinigameData& minigameData, StoredName upgradeType);
    void UpdateCandyEventData(CandyEventData& baseCandyData);
    void Skip(int rows) { counterRow += rows; }

private:
    void UpdateSharedLuck(BaseEnemyLuck& luck, StoredName upgradeType);
    float Number(int column) const;

    std::string asset;
    CsvGrid DVHDataCollection;
    int counterRow = 1;
};

} // namespace hk
