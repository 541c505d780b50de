/*
 * Keeps lines of unequal length and answers for cells outside them with nothing.
 */
#include "game/data/csv_grid.h"

#include <algorithm>

namespace hk {

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> fieldsOfLines) : lines(std::move(fieldsOfLines))
{
    for (const auto& line : lines) {
        widestLine = std::max(widestLine, static_cast<int>(line.size()));
    }
}

std::optional<std::string> CsvGrid::Cell(int column, int row) const
{
    // The row is checked before its line's length is read. The spare column and row end here.
    if (row < 0 || row >= std::ssize(lines) || column < 0 || column >= std::ssize(lines[row])) {
        return std::nullopt;
    }
    return lines[row][column];
}

} // namespace hk
