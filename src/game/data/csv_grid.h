#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hk {

/// The cells of a CSV text by column and row. It has one spare column and one spare row, which stay unset.
class CsvGrid {
public:
    explicit CsvGrid(std::vector<std::vector<std::string>> fieldsOfLines);

    int Columns() const { return widestLine + 1; }
    int Rows() const { return static_cast<int>(lines.size()) + 1; }
    /// Nothing for a cell that its line does not reach, which is not the same as an empty cell.
    std::optional<std::string> Cell(int column, int row) const;

private:
    std::vector<std::vector<std::string>> lines;
    int widestLine = 0;
};

} // namespace hk
