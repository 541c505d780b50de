#pragma once

#include "game/data/csv_grid.h"
#include "platform/user_locale.h"

#include <string>
#include <string_view>
#include <vector>

namespace hk {

/// The prices of one upgrade.
struct DataUpgrades {
    /// A member of `DataBase::stats` or `DataBase::specials`.
    std::string NameUpgrade;
    /// The price of the next level, at each level. The last entry belongs to the top level and is never charged.
    std::vector<int> UpgradeLevel;
};

/// The contents of one store package.
struct DataPackagesStore {
    /// A member of `DataBase::PackageStore`.
    std::string NamePackage;
    std::vector<int> amountContent;
};

/// Splits comma-separated text, and reads the upgrade and store catalogues.
class CSVReader {
public:
    /// The text of an asset named as in "CSV/DVHData". Throws a `ContentError` when there is none.
    static std::string LoadText(std::string_view asset);
    /// Throws the `ContentError` for a bad cell. Rows and columns count from 0.
    [[noreturn]] static void Fail(std::string_view asset, int column, int row, std::string_view problem);

    static CsvGrid SplitCsvGrid(std::string_view text);
    static CsvGrid readCSV(std::string_view text) { return SplitCsvGrid(text); }
    /// A quoted field loses its outer quotes but keeps its doubled ones. A comma that ends the line adds no field.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    /// The text cut at every line feed, and nothing more.
    static std::vector<std::string> readCSVRetunAllRows(std::string_view text);
    static void DebugOutputGrid(const CsvGrid& grid);

    /// Throw a `ContentError` for a catalogue that is missing or malformed.
    static std::vector<DataUpgrades> GetUpdradeData();
    static std::vector<DataPackagesStore> GetStoreData();
};

/// Names the prop and dialogue tables of a language.
class CSVtoData {
public:
    static std::string_view SelectLanguajeFileProp(SystemLanguage language);
    static std::string_view SelectLanguajeFileDialogues(SystemLanguage language);
};

} // namespace hk
