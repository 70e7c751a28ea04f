#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulation/flow/Spreadsheet.hpp"

namespace Zyvo::Util::IO {

// Reads worksheets row by row into lists of the cells' displayed texts.
class ExcelFileReader {
public:
    // The same list is cleared and refilled for every row: a handler that keeps it must copy it.
    using RowHandler = std::function<void(std::vector<std::string>&)>;

    virtual ~ExcelFileReader() = default;

    // Opens the workbook; a failure is logged and leaves nothing open.
    void ReadExcelFile(const std::string& filename);
    Spreadsheet::Worksheet* GetWorkSheet(const std::string& sheetname);
    Spreadsheet::Worksheet* GetOrCreateWorkSheet(const std::string& sheetname);
    // Row and column counted from 1; null when there is no such sheet.
    Spreadsheet::SpreadsheetCell* GetCell(const std::string& sheetname, int row, int col);
    bool ReadWorkSheet(const std::string& worksheetname, const RowHandler& handleline, bool excludeHeader);
    void ReadCurrentSheet(const RowHandler& handleline, bool excludeHeader);

    Spreadsheet::ExcelPackage* Package() const { return _currentExcelPackage.get(); }

protected:
    // Logs an open failure with the given words ("Could not read file ", "Out of memory exception reading
    // file ").
    void Open(const std::string& filename, bool mustExist, const char* failed, const char* outOfMemory);

    std::unique_ptr<Spreadsheet::ExcelPackage> _currentExcelPackage;
    Spreadsheet::Workbook* _currentWorkbook = nullptr;
    Spreadsheet::Worksheet* _currentWorksheet = nullptr;
};

// Writes tab-separated lines into worksheets with typed columns, and adds pivot tables with charts.
class ExcelFileWriter : public ExcelFileReader {
public:
    static constexpr char splitchar = '\t';

    // Opens the workbook of the file, or a new one that Save creates.
    void CreateExcelFile(const std::string& filename);
    bool WriteWorkSheet(const std::string& worksheetname, const std::vector<std::string>& lines,
                        const std::string& header, const std::string& datatypes);
    void AddPivotTable(const std::string& sheetname, int nbcolumns, int numberofrows, int xcol,
                       const std::vector<int>& valuecols, const std::vector<int>& pagecols,
                       const std::vector<int>& filtercols, bool addchart);
    void Save();

    static std::vector<std::string> Split(const std::string& line);
};

}  // namespace Zyvo::Util::IO
