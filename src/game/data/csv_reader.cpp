#include "game/data/csv_reader.h"

#include "engine/content/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "game/data/profile_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <set>

namespace hk {
namespace {

std::string FileOf(std::string_view asset)
{
    return fmt::format("{}.csv", asset);
}

/// Where the quoted field that opens `rest` closes. One that is empty or never closed is no quoted field.
std::optional<std::size_t> ClosingQuote(std::string_view rest)
{
    std::optional<std::size_t> closing;
    if (!rest.starts_with('"')) {
        return closing;
    }
    for (std::size_t quote = rest.find('"', 1); quote != std::string_view::npos; quote = rest.find('"', quote + 2)) {
        if (quote > 1) {
            closing = quote;
        }
        if (!rest.substr(quote + 1).starts_with('"')) {
            break;
        }
    }
    return closing;
}

void UndoubleQuotes(std::string& field)
{
    for (std::size_t pair = field.find("\"\""); pair != std::string::npos; pair = field.find("\"\"", pair + 1)) {
        field.erase(pair, 1);
    }
}

/// After a header, each line is a name and one or more integers. Every name that the game asks for has one line, and
/// there is no other: a screen would otherwise find nothing to show, or a misspelt line would go unnoticed. The names
/// in `unread` are known, but nothing shows them, so their lines may be left out.
template <class Record>
std::vector<Record> ReadCatalogue(std::string_view asset, const std::vector<std::string_view>& names,
                                  std::initializer_list<std::string_view> unread = {})
{
    if (!GetAssets().Has(FileOf(asset))) {
        // The screens cannot do without their prices or contents, so the game ends with the missing file below.
        log::Error("Error");
    }
    std::vector<std::string> lines = CSVReader::readCSVRetunAllRows(CSVReader::LoadText(asset));
    if (lines.back().empty()) {
        lines.pop_back();
    }

    std::vector<Record> records;
    std::set<std::string_view, std::less<>> named;
    for (int row = 1; row < std::ssize(lines); ++row) {
        const std::vector<std::string_view> fields = Split(lines[row], ',');
        if (fields.size() < 2) {
            CSVReader::Fail(asset, 1, row, "expected a name, a comma and whole numbers");
        }
        std::vector<int> numbers;
        for (int column = 1; column < std::ssize(fields); ++column) {
            const std::optional<int> number = ParseInt(Trim(fields[column]));
            if (!number) {
                CSVReader::Fail(asset, column, row, fmt::format("\"{}\" is not a whole number", fields[column]));
            }
            numbers.push_back(*number);
        }
        if (std::ranges::find(names, fields.front()) == names.end()) {
            CSVReader::Fail(asset, 0, row, fmt::format("\"{}\" is not a name of this catalogue", fields.front()));
        }
        if (!named.emplace(fields.front()).second) {
            CSVReader::Fail(asset, 0, row, fmt::format("\"{}\" has a line already", fields.front()));
        }
        records.push_back({std::string(fields.front()), std::move(numbers)});
    }
    for (const std::string_view name : names) {
        if (!named.contains(name) && std::ranges::find(unread, name) == unread.end()) {
            throw ContentError(fmt::format("{}: there is no line for \"{}\"", FileOf(asset), name));
        }
    }
    return records;
}

template <class... Enums>
std::vector<std::string_view> NamesOf(const std::vector<Enums>&... members)
{
    std::vector<std::string_view> names;
    (std::ranges::transform(members, std::back_inserter(names), [](auto member) { return EnumName(member); }), ...);
    return names;
}

} // namespace

std::string CSVReader::LoadText(std::string_view asset)
{
    return GetAssets().ReadText(FileOf(asset));
}

void CSVReader::Fail(std::string_view asset, int column, int row, std::string_view problem)
{
    throw ContentError(fmt::format("{}:{}: row {}, column {}: {}", FileOf(asset), row + 1, row, column, problem));
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view text)
{
    std::vector<std::vector<std::string>> lines;
    for (const std::string_view line : Split(text, '\n')) {
        std::ranges::for_each(lines.emplace_back(SplitCsvLine(line)), UndoubleQuotes);
    }
    return CsvGrid(std::move(lines));
}

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    while (!line.empty()) {
        std::size_t length = 0;
        if (const std::optional<std::size_t> closing = ClosingQuote(line)) {
            fields.emplace_back(line.substr(1, *closing - 1));
            length = *closing + 1;
        } else {
            length = fields.emplace_back(line.substr(0, line.find_first_of(",\r\n"))).size();
        }
        // A field takes its comma along, and an empty one whichever character ended it.
        const bool takesEnd = length == 0 || line.substr(length).starts_with(',');
        line.remove_prefix(takesEnd ? length + 1 : length);
    }
    return fields;
}

std::vector<std::string> CSVReader::readCSVRetunAllRows(std::string_view text)
{
    const std::vector<std::string_view> lines = Split(text, '\n');
    return {lines.begin(), lines.end()};
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid)
{
    std::string text;
    for (int row = 0; row < grid.Rows() - 1; ++row) {
        for (int column = 0; column < grid.Columns() - 1; ++column) {
            text += grid.Cell(column, row).value_or("") + '|';
        }
        text += '\n';
    }
    log::Note("{}", text);
}

std::vector<DataUpgrades> CSVReader::GetUpdradeData()
{
    return ReadCatalogue<DataUpgrades>("CSV/DVH_DataEconomy", NamesOf(CountedMembers<ProfileNames::stats>(),
                                                                      CountedMembers<ProfileNames::specials>()));
}

std::vector<DataPackagesStore> CSVReader::GetStoreData()
{
    std::vector<ProfileNames::PackageStore> packages = EnumValues<ProfileNames::PackageStore>();
    std::erase(packages, ProfileNames::PackageStore::none);
    // The store offers every package but the retry one.
    return ReadCatalogue<DataPackagesStore>("CSV/DVH_Store", NamesOf(packages),
                                            {EnumName(ProfileNames::PackageStore::pa_retry)});
}

std::string_view CSVtoData::SelectLanguajeFileProp(SystemLanguage language)
{
    return language == SystemLanguage::Spanish ? "CSV/PropsNamesESP" : "CSV/PropsNamesENG";
}

std::string_view CSVtoData::SelectLanguajeFileDialogues(SystemLanguage language)
{
    return language == SystemLanguage::Spanish ? "CSV/DialoguesESP" : "CSV/DialoguesENG";
}

} // namespace hk
