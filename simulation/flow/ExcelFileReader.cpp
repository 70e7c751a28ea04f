/*
 * Opens a workbook file, hands its worksheets to callers row by row as text, and fills worksheets
 * from tab-separated lines and pivot definitions. Open puts the package, its workbook and the
 * current worksheet into shared members that the other methods work on, so a workbook has to be
 * opened before rows can be read or written. Finding a sheet also makes it the current one, which
 * is how ReadWorkSheet tells ReadCurrentSheet what to read. Written cells stay in memory until
 * Save. Failures while reading or writing rows go to the environment's logs, while AddPivotTable
 * throws.
 */
#include "simulation/flow/ExcelFileReader.hpp"

#include <exception>
#include <new>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Util::IO {

using Spreadsheet::SpreadsheetCell;
using Spreadsheet::Worksheet;

namespace {

// Without a current environment the line is dropped, so logging needs no set-up.
void Log(const std::string& line) {
    if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) env->Log(line);
}

void Error(const std::string& line) {
    if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) env->ErrorLog(line);
}

std::string Number(int value) { return Zyvo::ToText(static_cast<std::int64_t>(value)); }

}  // namespace

void ExcelFileReader::Open(const std::string& filename, bool mustExist, const char* failed,
                           const char* outOfMemory) {
    // The package is built in a local first. The members change after its constructor has
    // succeeded, so a failed open keeps whatever was open before.
    try {
        auto package = std::make_unique<Spreadsheet::ExcelPackage>(filename, mustExist);
        _currentExcelPackage = std::move(package);
        // Both raw pointers refer into the package. The replaced package is gone by now, so the
        // sheet pointer into it has to be cleared as well.
        _currentWorkbook = &_currentExcelPackage->GetWorkbook();
        _currentWorksheet = nullptr;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is also a std::exception, so its handler must stand first to give its own
        // message.
        Log(outOfMemory + filename);
    } catch (const std::exception& error) {
        Log(failed + filename + " reason : " + error.what());
    }
}

void ExcelFileReader::ReadExcelFile(const std::string& filename) {
    Open(filename, true, "Could not read file ", "Out of memory exception reading file ");
}

Worksheet* ExcelFileReader::GetWorkSheet(const std::string& sheetname) {
    if (_currentWorkbook == nullptr) return nullptr;
    // The last sheet found is remembered, so repeated calls for one sheet, as GetCell makes them,
    // skip the search.
    if (_currentWorksheet != nullptr && _currentWorksheet->Name() == sheetname) return _currentWorksheet;
    if (Worksheet* sheet = _currentWorkbook->Find(sheetname)) {
        _currentWorksheet = sheet;
        return sheet;
    }
    // A failed lookup leaves the current worksheet as it was.
    return nullptr;
}

Worksheet* ExcelFileReader::GetOrCreateWorkSheet(const std::string& sheetname) {
    if (Worksheet* sheet = GetWorkSheet(sheetname)) return sheet;
    if (_currentWorkbook == nullptr) return nullptr;
    // The added sheet does not become the current one here; WriteWorkSheet sets that itself.
    return &_currentWorkbook->Add(sheetname);
}

SpreadsheetCell* ExcelFileReader::GetCell(const std::string& sheetname, int row, int col) {
    Worksheet* sheet = GetWorkSheet(sheetname);
    if (sheet == nullptr) return nullptr;
    return &sheet->Cell(row, col);
}

bool ExcelFileReader::ReadWorkSheet(const std::string& worksheetname, const RowHandler& handleline,
                                    bool excludeHeader) {
    try {
        // The lookup is needed for its side effect too: it sets _currentWorksheet, which
        // ReadCurrentSheet reads.
        if (GetWorkSheet(worksheetname) == nullptr) {
            Error("ExcelFileReader : could not read worksheet  " + worksheetname);
            return false;
        }
        ReadCurrentSheet(handleline, excludeHeader);
        return true;
    } catch (const std::exception& error) {
        Error(std::string("ExcelFileReader :ReadWorkSheet  ") + error.what());
        return false;
    }
}

// Each list handed over has lastcol entries, with an empty text for a missing cell, so cells[0] is
// column 1 in every row.
void ExcelFileReader::ReadCurrentSheet(const RowHandler& handleline, bool excludeHeader) {
    if (_currentWorksheet == nullptr) return;
    const Worksheet& sheet = *_currentWorksheet;
    int lastrow = sheet.LastRow();
    int lastcol = sheet.LastColumn();
    std::vector<std::string> cells;
    // The bounds are taken before the loop, so rows that a handler adds below lastrow are not
    // visited.
    for (int row = excludeHeader ? 2 : 1; row <= lastrow; ++row) {
        try {
            cells.clear();
            for (int col = 1; col <= lastcol; ++col) {
                const SpreadsheetCell* cell = sheet.FindCell(row, col);
                cells.push_back(cell != nullptr ? cell->DisplayText() : std::string());
            }
        } catch (const std::exception& error) {
            Error("ReadExcelFile error handling row " + Number(row) + "  exception " + error.what());
            // A row whose texts cannot all be built is skipped, so the handler does not see a
            // partial list.
            continue;
        }
        try {
            handleline(cells);
        } catch (const std::exception& error) {
            // An exception from the handler costs its own row and the loop goes on; ReadWorkSheet
            // still returns true.
            Error("ReadExcelFile error invoking hander of row " + Number(row) + "  exception " +
                  error.what());
        }
    }
}

void ExcelFileWriter::CreateExcelFile(const std::string& filename) {
    Open(filename, false, "Could not open/create file ", "Out of memory exception opening file ");
}

// Starts with one empty field and opens another at each tab, so empty fields keep their place:
// "a", tab, tab, "b" gives three fields, and an empty line gives one.
std::vector<std::string> ExcelFileWriter::Split(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == splitchar) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

bool ExcelFileWriter::WriteWorkSheet(const std::string& worksheetname, const std::vector<std::string>& lines,
                                     const std::string& header, const std::string& datatypes) {
    try {
        Worksheet* sheet = GetOrCreateWorkSheet(worksheetname);
        if (sheet == nullptr) {
            Error("ExcelFileWriter : could not write worksheet  " + worksheetname);
            return false;
        }
        _currentWorksheet = sheet;
        std::vector<std::string> heads = Split(header);
        std::vector<std::string> types = Split(datatypes);
        for (std::size_t i = 0; i < heads.size(); ++i)
            sheet->Cell(1, static_cast<int>(i) + 1).SetText(heads[i]);
        // Row 1 holds the heads, so the lines start in row 2.
        int row = 2;
        for (const std::string& line : lines) {
            std::vector<std::string> fields = Split(line);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                SpreadsheetCell& cell = sheet->Cell(row, static_cast<int>(i) + 1);
                // Types are matched by position and by prefix in upper case, so "int" and "Int32"
                // both count as INT. Fields beyond the last type are written as text.
                std::string type = i < types.size() ? Zyvo::ToUpperInvariant(types[i]) : std::string();
                if (type.starts_with("INT")) {
                    if (std::optional<std::int32_t> value = Zyvo::ParseInt32(fields[i])) {
                        cell.SetNumber(*value, "0");
                        continue;
                    }
                } else if (type.starts_with("FLOAT") || type.starts_with("DOUBLE")) {
                    if (std::optional<double> value = Zyvo::ParseDouble(fields[i])) {
                        cell.SetNumber(*value, "0.00");
                        continue;
                    }
                }
                // Reached for text columns and also for numbers that do not parse, so their
                // original text is kept.
                cell.SetText(fields[i]);
            }
            ++row;
        }
        return true;
    } catch (const std::exception& error) {
        Error(std::string("ExcelFileWriter :WriteWorkSheet  ") + error.what());
        return false;
    }
}

void ExcelFileWriter::AddPivotTable(const std::string& sheetname, int nbcolumns, int numberofrows, int xcol,
                                    const std::vector<int>& valuecols, const std::vector<int>& pagecols,
                                    const std::vector<int>& filtercols, bool addchart) {
    Worksheet* pivotsheet = GetOrCreateWorkSheet("Pivot" + sheetname);
    if (pivotsheet == nullptr) throw Zyvo::InvalidOperationException("No workbook is open");
    if (GetWorkSheet(sheetname) == nullptr) throw Zyvo::ArgumentException("No worksheet " + sheetname);
    Spreadsheet::PivotTableDefinition pivot;
    // For the sheet "Data" the pivot sheet is "PivotData" and the table "Pivot_PivotData". The
    // chart refers to the table by this name.
    pivot.Name = "Pivot_" + pivotsheet->Name();
    pivot.Cell = "C3";
    pivot.SourceSheet = sheetname;
    pivot.SourceRows = numberofrows;
    pivot.SourceColumns = nbcolumns;
    pivot.RowField = xcol;
    for (int f : valuecols) {
        // Indices count from 0, so nbcolumns itself is already outside.
        if (f < nbcolumns) pivot.DataFields.push_back(f);
    }
    pivot.PageFields = pagecols;
    pivot.ColumnFields = filtercols;
    pivotsheet->PivotTables.push_back(pivot);
    if (addchart) pivotsheet->Charts.push_back({"PivotChart", pivot.Name, 10, 2, 800, 800});
}

void ExcelFileWriter::Save() {
    if (_currentExcelPackage) _currentExcelPackage->Save();
}

}  // namespace Zyvo::Util::IO
