/*
 * Implements the in-memory workbook: sheets found by name, each a sparse map of cells keyed by row
 * and column, and the conversion between such pairs and references like "B3". Cell creates entries
 * on demand while FindCell only looks, so the extent methods test each cell for a value instead of
 * trusting that it exists.
 */
#include "simulation/flow/Spreadsheet.hpp"

#include <charconv>
#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/detail/NumberFormat.hpp"

namespace Zyvo::Util::Spreadsheet {

std::string SpreadsheetCell::DisplayText() const {
    if (!Number) return Text;
    return FormatNumber(*Number, NumberFormat, Date1904);
}

SpreadsheetCell& Worksheet::Cell(int row, int column) {
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns) {
        throw Zyvo::ArgumentOutOfRangeException::For(
            "row", "Cell (" + Zyvo::ToText(static_cast<std::int64_t>(row)) + ", " +
                       Zyvo::ToText(static_cast<std::int64_t>(column)) + ") lies outside the sheet");
    }
    // Inserts an empty cell when none is there. The reference stays valid as more cells are added,
    // since map nodes do not move.
    return _cells[{row, column}];
}

const SpreadsheetCell* Worksheet::FindCell(int row, int column) const {
    auto found = _cells.find({row, column});
    return found != _cells.end() ? &found->second : nullptr;
}

int Worksheet::LastRow() const {
    // Keys sort by row first, so the first filled cell from the back lies in the last used row.
    // LastColumn has no such order to use and scans all cells.
    for (auto it = _cells.rbegin(); it != _cells.rend(); ++it) {
        if (it->second.HasValue()) return it->first.first;
    }
    return 0;
}

int Worksheet::LastColumn() const {
    int last = 0;
    for (const auto& [at, cell] : _cells) {
        if (cell.HasValue() && at.second > last) last = at.second;
    }
    return last;
}

Worksheet* Workbook::Find(const std::string& name) const {
    for (const auto& sheet : _sheets) {
        if (sheet->Name() == name) return sheet.get();
    }
    return nullptr;
}

Worksheet& Workbook::Add(const std::string& name) {
    if (name.empty() || name.size() > 31 || name.find_first_of(":\\/?*[]") != std::string::npos) {
        throw Zyvo::ArgumentException("The worksheet name '" + name + "' is not allowed");
    }
    if (Find(name) != nullptr)
        throw Zyvo::InvalidOperationException("A worksheet with the name '" + name + "' already exists");
    _sheets.push_back(std::make_unique<Worksheet>(name));
    return *_sheets.back();
}

std::string CellReference(int row, int column) {
    std::string letters;
    // Letters have no zero, hence the c - 1: column 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1,
    // "A", so "AB".
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + Zyvo::ToText(static_cast<std::int64_t>(row));
}

std::optional<std::pair<int, int>> ParseCellReference(std::string_view reference) {
    std::size_t i = 0;
    int column = 0;
    // Reads at most three capitals, which keeps column small; a fourth letter fails the number
    // parse. "AB7" gives 1 * 26 + 2 = 28 and row 7.
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 3) {
        column = column * 26 + (reference[i] - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == reference.size()) return std::nullopt;
    int row = 0;
    auto [end, error] = std::from_chars(reference.data() + i, reference.data() + reference.size(), row);
    if (error != std::errc() || end != reference.data() + reference.size()) return std::nullopt;
    if (row < 1 || row > Worksheet::MaxRows || column > Worksheet::MaxColumns) return std::nullopt;
    return std::make_pair(row, column);
}

}  // namespace Zyvo::Util::Spreadsheet
