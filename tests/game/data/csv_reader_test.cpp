/*
 * Checks how CSV text is split into fields and grids, and how the store and upgrade catalogues are
 * read from it. The catalogue tests put their own file in place with ReplaceCsv, which starts a
 * new engine, and then call the reader. Failures arrive as exceptions, whose text ErrorOf returns
 * for comparison, or "no error" if nothing was thrown.
 */
#include "game/data/csv_reader.h"
#include "game/data/data_fixture.h"
#include "game/data/profile_names.h"

namespace hk {

using CsvReaderTest = DataFixture;
using Texts = std::vector<std::string>;

TEST_F(CsvReaderTest, SplitsALine)
{
    const std::pair<std::string_view, Texts> cases[] = {
        {"", {}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,b,", {"a", "b"}},
        {"a,b\r", {"a", "b", ""}},
        {R"("x,y",z)", {"x,y", "z"}},
        {R"("say ""hi""",z)", {R"(say ""hi"")", "z"}},
        {R"("",z)", {R"("")", "z"}},
        {R"("open,z)", {R"("open)", "z"}},
        {R"(a"b",c)", {R"(a"b")", "c"}},
    };
    // One trailing empty field is dropped, but a final \r after a field adds an empty one. Outer
    // quotes go only when they enclose some text, doubled quotes inside stay doubled, and an
    // unclosed quote does not protect a comma.
    for (const auto& [line, fields] : cases) {
        EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
    }
}

TEST_F(CsvReaderTest, AGridTellsUnsetCellsFromEmptyOnes)
{
    const CsvGrid grid = CSVReader::readCSV("a,b\n,\"\"\"\"\"c\"\"\",\"\",d");
    // Cells are addressed by column, then row. The grid has one column more than its widest line,
    // 4 + 1, and one row more than its two lines; cells there are unset.
    EXPECT_EQ(grid.Columns(), 5);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cell(1, 0), "b");
    EXPECT_EQ(grid.Cell(2, 0), std::nullopt);
    EXPECT_EQ(grid.Cell(0, 1), "");
    // The splitter takes off the outer quotes and the grid then halves the pairs: four before the
    // c become two, and two after it become one.
    EXPECT_EQ(grid.Cell(1, 1), "\"\"c\"");
    EXPECT_EQ(grid.Cell(2, 1), "\"");
    EXPECT_EQ(grid.Cell(0, 2), std::nullopt);
    EXPECT_EQ(CSVReader::readCSVRetunAllRows("a\nb\n"), (Texts{"a", "b", ""}));
}

/// A store catalogue with a line for every package after the two given, as a spreadsheet saves it.
std::string StoreCatalogue(std::string_view first, std::string_view second)
{
    std::string text = fmt::format("header\r\n{}\r\n{}\r\n", first, second);
    for (const auto package : EnumValues<ProfileNames::PackageStore>()) {
        const std::string_view name = EnumName(package);
        // A package that opens either given line gets no second one, since a repeated name is
        // refused.
        if (package != ProfileNames::PackageStore::none && !first.starts_with(name) && !second.starts_with(name)) {
            text += fmt::format("{},1\r\n", name);
        }
    }
    return text;
}

TEST_F(CsvReaderTest, ReadsACatalogueAsASpreadsheetSavesIt)
{
    ReplaceCsv("DVH_Store", StoreCatalogue("pack_1, 100", "bundle_1,3,-2"));
    const auto packages = CSVReader::GetStoreData();
    ASSERT_EQ(packages.size(), 13U);
    EXPECT_EQ(packages[1].NamePackage, "bundle_1");
    // The \r at the end of the line must not count as a third amount.
    EXPECT_EQ(packages[1].amountContent, (std::vector{3, -2}));
}

/// A screen would show an empty card for a package or upgrade without a line, so the catalogue is refused. A line that
/// no screen reads may be left out.
TEST_F(CsvReaderTest, ACatalogueHasOneLineForEachNameThatAScreenShowsAndNoStrayOne)
{
    const std::pair<std::string, std::string_view> cases[] = {
        {StoreCatalogue("pack_1,100", "bundel_1,3"),
         "CSV/DVH_Store.csv:3: row 2, column 0: \"bundel_1\" is not a name"},
        {StoreCatalogue("pack_1,100", "pack_1,200"), "CSV/DVH_Store.csv:3: row 2, column 0: \"pack_1\" has a line"},
        {"header\npack_1,100\n", "CSV/DVH_Store.csv: there is no line for \"pack_2\""},
    };
    for (const auto& [text, message] : cases) {
        ReplaceCsv("DVH_Store", text);
        EXPECT_EQ(ErrorOf(CSVReader::GetStoreData).substr(0, message.size()), message) << text;
    }
    std::string withoutRetry = StoreCatalogue("pack_1,100", "bundle_1,3");
    // Erases the whole line with its \r\n, because a blank line left behind could cause an error
    // of its own.
    withoutRetry.erase(withoutRetry.find("pa_retry"), std::string_view("pa_retry,1\r\n").size());
    ReplaceCsv("DVH_Store", withoutRetry);
    EXPECT_EQ(ErrorOf(CSVReader::GetStoreData), "no error");

    ReplaceCsv("DVH_DataEconomy", "header\nbounce,60,135\n");
    EXPECT_EQ(ErrorOf(CSVReader::GetUpdradeData), "CSV/DVH_DataEconomy.csv: there is no line for \"coins\"");
}

TEST_F(CsvReaderTest, AMalformedOrMissingCatalogueNamesItsFile)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"h\nspeed,1,2.5", "CSV/DVH_DataEconomy.csv:2: row 1, column 2"},
        {"h\nspeed,99999999999", "CSV/DVH_DataEconomy.csv:2: row 1, column 1"},
        {"h\nspeed,1\n\nluck,1", "CSV/DVH_DataEconomy.csv:3: row 2, column 1"},
    };
    // The numbers must be whole and fit an int: 2.5 and 99999999999 are both refused, and a blank
    // line fails at its missing number.
    for (const auto& [text, place] : cases) {
        ReplaceCsv("DVH_DataEconomy", text);
        EXPECT_EQ(ErrorOf(CSVReader::GetUpdradeData).substr(0, place.size()), place);
    }

    // The screens cannot do without them, so a missing one ends the game too.
    StartEngine({});
    EXPECT_EQ(ErrorOf(CSVReader::GetUpdradeData), "CSV/DVH_DataEconomy.csv: no such asset");
    EXPECT_EQ(ErrorOf(CSVReader::GetStoreData), "CSV/DVH_Store.csv: no such asset");
}

} // namespace hk
