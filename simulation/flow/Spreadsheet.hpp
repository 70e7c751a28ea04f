#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Zyvo::Util::Spreadsheet {

// One cell: a text, or a number shown through its number format ("0", "0.00%", "#,##0", "mm/dd/yyyy", ... or
// General, see FormatNumber).
struct SpreadsheetCell {
    std::string Text;
    std::optional<double> Number;
    std::string NumberFormat;
    // Dates count from 1904 rather than 1900 (a workbook setting).
    bool Date1904 = false;

    void SetText(std::string value) {
        Text = std::move(value);
        Number.reset();
    }
    void SetNumber(double value, std::string format) {
        Text.clear();
        Number = value;
        NumberFormat = std::move(format);
    }
    bool HasValue() const { return Number.has_value() || !Text.empty(); }
    // The text as shown: the number formatted, or the text itself.
    std::string DisplayText() const;
};

// A pivot table over a block of a data sheet whose first row holds the field names.
struct PivotTableDefinition {
    std::string Name;
    std::string Cell = "C3";
    std::string SourceSheet;
    int SourceRows = 0;
    int SourceColumns = 0;
    int RowField = 0;
    std::vector<int> DataFields;  // summed
    std::vector<int> PageFields;
    std::vector<int> ColumnFields;
    bool ShowHeaders = true;
    bool UseAutoFormatting = true;
    bool ApplyWidthHeightFormats = true;
    bool ShowDrill = true;
    int FirstHeaderRow = 1;
    int FirstDataCol = 1;
    int FirstDataRow = 2;
    bool FieldPrintTitles = true;
    bool DataOnRows = false;
};

// A clustered bar chart bound to a pivot table of the same sheet.
struct PivotChartDefinition {
    std::string Name;
    std::string PivotTable;
    int Row = 10;    // counted from 0
    int Column = 2;  // counted from 0
    int WidthPixels = 800;
    int HeightPixels = 800;
};

class Worksheet {
public:
    // Row and column counted from 1; outside the sheet's 1048576 rows and 16384 columns fails.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;

    explicit Worksheet(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    SpreadsheetCell& Cell(int row, int column);
    const SpreadsheetCell* FindCell(int row, int column) const;
    // The last row and column that hold a value; 0 for an empty sheet.
    int LastRow() const;
    int LastColumn() const;
    const std::map<std::pair<int, int>, SpreadsheetCell>& Cells() const { return _cells; }

    std::vector<PivotTableDefinition> PivotTables;
    std::vector<PivotChartDefinition> Charts;

private:
    std::string _name;
    std::map<std::pair<int, int>, SpreadsheetCell> _cells;
};

class Workbook {
public:
    // Date serials count from 1 January 1904 rather than from 1900.
    bool Date1904 = false;

    std::vector<std::unique_ptr<Worksheet>>& Worksheets() { return _sheets; }
    Worksheet* Find(const std::string& name) const;
    // Adds a sheet of that name; a name already there fails.
    Worksheet& Add(const std::string& name);

private:
    std::vector<std::unique_ptr<Worksheet>> _sheets;
};

// An xlsx package: a ZIP of XML parts. Reading keeps the sheets' cells and number formats; saving writes
// the sheets, their pivot tables and charts.
class ExcelPackage {
public:
    // Caps that keep a hostile file from exhausting memory.
    static constexpr std::size_t MaxPartBytes = 64u << 20;
    static constexpr std::size_t MaxCells = 4000000;

    // Reads the package of the file; a file that does not exist gives an empty package that Save creates.
    // Fails with an IO error when the file cannot be read and a format error when it is no workbook.
    explicit ExcelPackage(std::string path, bool mustExist = false);
    static std::unique_ptr<ExcelPackage> FromBytes(std::span<const unsigned char> bytes);

    Workbook& GetWorkbook() { return _workbook; }
    const std::string& Path() const { return _path; }
    // Writes the whole package to a temporary file and puts it in place.
    void Save();

private:
    ExcelPackage() = default;
    void Load(std::span<const unsigned char> bytes);

    std::string _path;
    Workbook _workbook;
};

// "B3" for (3, 2); the parse gives none for a malformed reference or one outside the sheet.
std::string CellReference(int row, int column);
std::optional<std::pair<int, int>> ParseCellReference(std::string_view reference);

}  // namespace Zyvo::Util::Spreadsheet
