/*
 * Tests writing and reading xlsx workbooks at three levels. Some tests go through ExcelFileWriter
 * and ExcelFileReader and compare the rows handed to a callback. Others look at the saved zip
 * package itself, or build one from hand-written XML and load it with ExcelPackage::FromBytes. The
 * last test needs no file and checks cell display texts and cell references directly. The file
 * tests share a fixture with a folder of their own, and a workbook has to be saved before its
 * parts or rows can be read from disk.
 */
#include <gtest/gtest.h>
#include <unzip.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/ExcelFileReader.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using namespace Zyvo::Util::IO;
using Zyvo::Simulator::Testing::ScopedCapture;
using Zyvo::Util::Spreadsheet::ExcelPackage;

namespace {

// The folder carries the name of the running test, so different tests do not meet in one
// directory; TearDown removes it with everything inside. Setting file does not create it, which
// the test for a missing workbook relies on.
struct ExcelTest : ::testing::Test {
    std::filesystem::path folder;
    std::string file;
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() /
            (std::string("flow-excel-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        file = (folder / "book.xlsx").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The callback receives a reference to the row, so each one is copied into the result. A
    // failed read is reported by the expectation, and the rows gathered so far are still returned.
    std::vector<std::vector<std::string>> Rows(ExcelFileReader& reader, const std::string& sheet,
                                               bool excludeHeader) {
        std::vector<std::vector<std::string>> rows;
        EXPECT_TRUE(reader.ReadWorkSheet(
            sheet, [&](std::vector<std::string>& row) { rows.push_back(row); }, excludeHeader));
        return rows;
    }
    // The bytes of a package of these parts, as a hand-made workbook file holds them.
    std::vector<unsigned char> Package(const std::vector<std::pair<std::string, std::string>>& parts) {
        // The zip library writes to a path, so the package takes a detour through the fixture's
        // file, which is replaced and then deleted. A test calling this must not keep a workbook
        // of its own there.
        zipFile zip = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, data] : parts) {
            zip_fileinfo info{};
            zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6,
                                  0);
            zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size()));
            zipCloseFileInZip(zip);
        }
        // The archive's central directory is written on closing, so the bytes are complete only
        // after this call.
        zipClose(zip, nullptr);
        std::ifstream in(file, std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // Closed before the removal because Windows does not delete a file that is open this way.
        in.close();
        std::filesystem::remove(file);
        return bytes;
    }
    // The named part of the saved package.
    std::string Part(const std::string& name) {
        unzFile zip = unzOpen64(file.c_str());
        EXPECT_NE(zip, nullptr);
        std::string data;
        // A part that is not there yields an empty string, so a later search for expected text
        // fails instead of the helper. The 1 asks for a case-sensitive name match.
        if (unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[4096];
            // unzReadCurrentFile returns the bytes read, 0 at the end and a negative number on
            // error; both of the latter end the loop.
            for (int n; (n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
                data.append(buffer, static_cast<std::size_t>(n));
            unzCloseCurrentFile(zip);
        }
        unzClose(zip);
        return data;
    }
};

}  // namespace

TEST_F(ExcelTest, WrittenTypedColumnsReadBackAsTheyShow) {
    ExcelFileWriter writer;
    writer.CreateExcelFile(file);
    // Types are matched to columns by position and in either case. The third column has no type
    // and stays text, and so do values that do not parse as their column's type, such as "n/a" and
    // "x".
    ASSERT_TRUE(
        writer.WriteWorkSheet("Data", {"1\t2.5\tx", "7\tn/a", "x\t3"}, "id\tvalue\tname", "INT\tdouble"));
    auto* cell = writer.GetCell("Data", 2, 1);
    // Rows and columns count from 1 and the header takes row 1, so the first data row is row 2.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(*cell->Number, 1);
    EXPECT_EQ(cell->NumberFormat, "0");
    EXPECT_EQ(writer.GetCell("Data", 2, 2)->NumberFormat, "0.00");
    EXPECT_FALSE(writer.GetCell("Data", 2, 3)->Number.has_value());
    writer.Save();

    ExcelFileReader reader;
    reader.ReadExcelFile(file);
    // The reader returns what a cell shows and not what was typed: 2.5 under "0.00" comes back as
    // "2.50". Rows shorter than the header are filled up with empty texts.
    auto expected = std::vector<std::vector<std::string>>{
        {"id", "value", "name"}, {"1", "2.50", "x"}, {"7", "n/a", ""}, {"x", "3.00", ""}};
    EXPECT_EQ(Rows(reader, "Data", false), expected);
    // Twice in a row, and without the header.
    expected.erase(expected.begin());
    EXPECT_EQ(Rows(reader, "Data", true), expected);
    EXPECT_EQ(reader.GetCell("Data", 3, 2)->Text, "n/a");
    EXPECT_EQ(reader.GetCell("None", 1, 1), nullptr);
}

TEST_F(ExcelTest, MissingSheetsFilesAndFailingHandlers) {
    ScopedCapture capture;
    ExcelFileReader reader;
    EXPECT_EQ(reader.GetWorkSheet("Data"), nullptr);
    // Nothing has been written to this path yet. The reader logs the failure instead of throwing,
    // and later reads on it return false.
    reader.ReadExcelFile(file);
    EXPECT_TRUE(capture->ContainsPrefix("Log", "Could not read file " + file + " reason : "));
    EXPECT_FALSE(reader.ReadWorkSheet(
        "Data", [](std::vector<std::string>&) {}, false));

    std::ofstream(folder / "junk.xlsx") << "not a workbook";
    reader.ReadExcelFile((folder / "junk.xlsx").string());
    // A failed open leaves no package behind, so the reader cannot go on serving an earlier
    // workbook.
    EXPECT_EQ(reader.Package(), nullptr);

    ExcelFileWriter writer;
    writer.CreateExcelFile(file);
    writer.WriteWorkSheet("Only", {}, "head", "");
    auto* sheet = writer.GetOrCreateWorkSheet("Only");
    EXPECT_EQ(sheet, writer.GetOrCreateWorkSheet("Only"));
    EXPECT_EQ(writer.Package()->GetWorkbook().Worksheets().size(), 1u);
    writer.WriteWorkSheet("Rows", {"a", "b"}, "h", "");
    writer.Save();
    reader.ReadExcelFile(file);
    int calls = 0;
    // A sheet with just a header is read successfully even though the callback has no row to
    // receive; false is kept for a sheet that cannot be found.
    EXPECT_TRUE(reader.ReadWorkSheet(
        "Only", [&](std::vector<std::string>&) { ++calls; }, true));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(reader.ReadWorkSheet(
        "Other", [](std::vector<std::string>&) {}, false));
    EXPECT_TRUE(capture->Contains("ErrorLog", "ExcelFileReader : could not read worksheet  Other"));
    // The exception from one row is logged and reading goes on: the header "h" and "b" are
    // counted, while "a", in sheet row 2, throws before the count. The result is still true.
    EXPECT_TRUE(reader.ReadWorkSheet(
        "Rows",
        [&](std::vector<std::string>& row) {
            if (row[0] == "a") throw std::runtime_error("boom");
            ++calls;
        },
        false));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(
        capture->Contains("ErrorLog", "ReadExcelFile error invoking hander of row 2  exception boom"));
}

TEST_F(ExcelTest, PivotTableAndChartParts) {
    ExcelFileWriter writer;
    writer.CreateExcelFile(file);
    writer.WriteWorkSheet("Sales", {"East\t3\t1", "West\t4\t2", "East\t5\t3"}, "Region\tAmount\tWeek",
                          "\tINT\tINT");
    // Field numbers count from 0, so 0 is Region, 1 is Amount and 2 is Week. There is no field 7,
    // and it is dropped: the table below has 1 as its single data field.
    writer.AddPivotTable("Sales", 3, 4, 0, {1, 7}, {2}, {}, true);
    writer.Save();
    auto* pivot = writer.GetWorkSheet("PivotSales");
    ASSERT_NE(pivot, nullptr);
    ASSERT_EQ(pivot->PivotTables.size(), 1u);
    EXPECT_EQ(pivot->PivotTables[0].Name, "Pivot_PivotSales");
    EXPECT_EQ(pivot->PivotTables[0].DataFields, (std::vector<int>{1}));

    // Part reads the file on disk, so these checks depend on the Save above. They compare literal
    // XML, which makes them sensitive to the order of attributes as well as to their values.
    std::string table = Part("xl/pivotTables/pivotTable1.xml");
    EXPECT_NE(table.find("name=\"Pivot_PivotSales\""), std::string::npos);
    EXPECT_NE(
        table.find("<location ref=\"C3:D6\" firstHeaderRow=\"1\" firstDataRow=\"2\" firstDataCol=\"1\""),
        std::string::npos);
    EXPECT_NE(table.find("axis=\"axisRow\" showAll=\"0\" sortType=\"ascending\""), std::string::npos);
    EXPECT_NE(table.find("<dataField name=\"Sum of Amount\" fld=\"1\" subtotal=\"sum\""), std::string::npos);
    EXPECT_NE(table.find("<pageField fld=\"2\""), std::string::npos);
    EXPECT_NE(table.find("dataOnRows=\"0\""), std::string::npos);
    std::string cache = Part("xl/pivotCache/pivotCacheDefinition1.xml");
    // The source range covers the header and three data rows. East occurs in two of them but is
    // listed once among the shared items, in order of first appearance.
    EXPECT_NE(cache.find("<worksheetSource ref=\"A1:C4\" sheet=\"Sales\""), std::string::npos);
    EXPECT_NE(cache.find("<sharedItems count=\"2\"><s v=\"East\"/><s v=\"West\"/></sharedItems>"),
              std::string::npos);
    std::string chart = Part("xl/charts/chart1_1.xml");
    EXPECT_NE(chart.find("<c:barDir val=\"bar\"/><c:grouping val=\"clustered\"/>"), std::string::npos);
    EXPECT_NE(chart.find("[book.xlsx]PivotSales!Pivot_PivotSales"), std::string::npos);
    std::string drawing = Part("xl/drawings/drawing1.xml");
    // Drawing anchors count columns and rows from 0, so this is the cell C11.
    EXPECT_NE(drawing.find("<xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>10</xdr:row>"),
              std::string::npos);
    EXPECT_NE(drawing.find("cx=\"7620000\" cy=\"7620000\""), std::string::npos);
    EXPECT_NE(drawing.find("name=\"PivotChart\""), std::string::npos);

    // The saved workbook opens again, its data intact.
    ExcelFileReader reader;
    reader.ReadExcelFile(file);
    EXPECT_EQ(reader.GetCell("Sales", 4, 2)->DisplayText(), "5");
}

TEST_F(ExcelTest, HostileWorkbooksFailCleanly) {
    // Deeply nested shared strings, a cell far outside the sheet and a bad shared-string index.
    struct Case {
        std::string strings;
        std::string cell;
        bool reads;
    };
    // 100000 levels of nesting make a parser that calls itself for every level likely to exhaust
    // the stack. The text must still come out as "deep".
    std::string deep = "<si>";
    for (int i = 0; i < 100000; ++i) deep += "<r>";
    deep += "<t>deep</t>";
    for (int i = 0; i < 100000; ++i) deep += "</r>";
    deep += "</si>";
    // XFE is one column past XFD, the last a sheet can have; index 7 points into a list of one
    // string; "1e" lacks the digits of its exponent. These three must raise a FormatException,
    // with no partly loaded workbook returned.
    const Case cases[] = {
        {deep, "<c r=\"A1\" t=\"s\"><v>0</v></c>", true},
        {"<si><t>a</t></si>", "<c r=\"XFE1\" t=\"s\"><v>0</v></c>", false},
        {"<si><t>a</t></si>", "<c r=\"A1\" t=\"s\"><v>7</v></c>", false},
        {"<si><t>a</t></si>", "<c r=\"A1\"><v>1e</v></c>", false},
    };
    for (const Case& c : cases) {
        // The workbook names the sheet by relationship id, and the relationships part maps rId1 to
        // a path relative to xl/, so the ids and the part name have to agree.
        std::vector<unsigned char> bytes = Package(
            {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>"},
             {"xl/_rels/workbook.xml.rels",
              "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/s.xml\"/></Relationships>"},
             {"xl/sharedStrings.xml", "<sst>" + c.strings + "</sst>"},
             {"xl/worksheets/s.xml",
              "<worksheet><sheetData><row r=\"1\">" + c.cell + "</row></sheetData></worksheet>"}});
        if (c.reads) {
            auto package = ExcelPackage::FromBytes(bytes);
            EXPECT_EQ(package->GetWorkbook().Find("S")->FindCell(1, 1)->DisplayText(), "deep");
        } else {
            EXPECT_THROW(ExcelPackage::FromBytes(bytes), Zyvo::FormatException) << c.cell;
        }
    }
}

TEST_F(ExcelTest, DatesAndPercentagesShowAsTheSheetShowsThem) {
    // A built-in date (14), a custom percentage, a built-in time (21) and a custom date and time, read as
    // the formatted texts, in a workbook of either date system; the second system survives a save.
    std::string styles =
        "<styleSheet><numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"yyyy-mm-dd hh:mm\"/></numFmts><cellXfs count=\"5\">"
        "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"21\"/>"
        "<xf numFmtId=\"165\"/></cellXfs></styleSheet>";
    // The s attribute is a position in cellXfs, which in turn names the number format: s="4" is
    // the fifth entry, format 165. E1 has no style, so the number that A1 shows as a date appears
    // there as plain 45366.
    std::string sheet =
        "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>45366</v></c>"
        "<c r=\"B1\" s=\"2\"><v>0.03</v></c><c r=\"C1\" s=\"3\"><v>0.5208449074074074</v></c>"
        "<c r=\"D1\" s=\"4\"><v>45366.75</v></c>"
        "<c r=\"E1\"><v>45366</v></c></row></sheetData></worksheet>";
    for (bool from1904 : {false, true}) {
        std::string properties = from1904 ? "<workbookPr date1904=\"1\"/>" : "";
        std::vector<unsigned char> bytes = Package(
            {{"xl/workbook.xml",
              "<workbook>" + properties + "<sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>"},
             {"xl/_rels/workbook.xml.rels",
              "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/s.xml\"/></Relationships>"},
             {"xl/styles.xml", styles},
             {"xl/worksheets/s.xml", sheet}});
        auto package = ExcelPackage::FromBytes(bytes);
        // Takes the workbook as a parameter so that the same five cells can be read both before
        // and after the save.
        auto row = [&](Zyvo::Util::Spreadsheet::Workbook& book) {
            std::vector<std::string> texts;
            for (int column = 1; column <= 5; ++column) {
                texts.push_back(book.Find("S")->FindCell(1, column)->DisplayText());
            }
            return texts;
        };
        using Texts = std::vector<std::string>;
        // Day 45366 lies 1462 days later when counted from 1904, which moves 15 March 2024 to 16
        // March 2028. Texts without a date are equal in both systems: 0.5208449 of a day is 45001
        // seconds, or 12:30:01.
        Texts expected = from1904 ? Texts{"03/16/2028", "3.0%", "12:30:01", "2028-03-16 18:00", "45366"}
                                  : Texts{"03/15/2024", "3.0%", "12:30:01", "2024-03-15 18:00", "45366"};
        EXPECT_EQ(row(package->GetWorkbook()), expected) << from1904;
        std::filesystem::path saved = folder / "saved.xlsx";
        {
            ExcelPackage copy(saved.string());
            // The workbook is moved out, so package must not be read after this; the inner scope
            // closes copy before the file is opened again.
            copy.GetWorkbook() = std::move(package->GetWorkbook());
            copy.Save();
        }
        ExcelPackage reread(saved.string(), true);
        EXPECT_EQ(row(reread.GetWorkbook()), expected) << from1904;
        // The second pass saves under the same name and should start without the first pass's
        // workbook.
        std::filesystem::remove(saved);
    }
}

// Ties round away from zero: 2.5 gives 3, -2.5 gives -3, and 0.125 as a percentage is 12.5, shown
// as 13%. A comma after the last digit placeholder divides by a thousand, so 1234567 becomes
// 1234.567 and then "1,235K". Three digit places before the point in "##0.0E+0" keep the exponent
// a multiple of 3: 12345 is 12.345E+3, shown as 12.3E+3.
TEST(SpreadsheetTest, DisplayTextsAndReferences) {
    using namespace Zyvo::Util::Spreadsheet;
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    // One character more than the longest format code accepted, so 7 must appear as General shows
    // it and not with leading zeros.
    const std::string overlong(256, '0');
    // The 1900 system counts a 29 February 1900 that never existed: serial 60 shows it, 61 is 1
    // March, and serial 1 therefore comes out as a Sunday although that day was a Monday. Times
    // are rounded to the smallest unit shown: 0.0208449 of a day is 1800.999 seconds, hence
    // 30:01.0, and 0.99999999 rounds up to a full day, which wraps to 0:00:00. The elapsed form
    // [h] does not wrap, so 1.5 days are 36 hours.
    const Case cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {2.345, "0.00", "2.35"},
        {1234567, "#,##0", "1,234,567"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.1, "", "0.1"},
        {0.1, "General", "0.1"},
        {0.03, "0.0%", "3.0%"},
        {0.125, "0%", "13%"},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {0, "0;-0;\"none\"", "none"},
        {1234567, "#,##0,\"K\"", "1,235K"},
        {5, "[$\u20ac-407] #,##0.00", "\u20ac 5.00"},
        {5, "[Red]0.0 \"kg\"", "5.0 kg"},
        {0.5, "#.##", ".5"},
        {12.5, ".00", "12.50"},
        {7, "000", "007"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0E+0", "1.2E-4"},
        {12345, "##0.0E+0", "12.3E+3"},
        {0.5, "# ?/?", "0.5"},
        {45366, "mm/dd/yyyy", "03/15/2024"},
        {45366, "dddd d mmmm yy", "Friday 15 March 24"},
        {45366, "ddd d-mmm", "Fri 15-Mar"},
        {45366.5, "yyyy-mm-dd hh:mm:ss", "2024-03-15 12:00:00"},
        {45366.75, "h:mm AM/PM", "6:00 PM"},
        {45366.25, "h:mm a/p", "6:00 a"},
        {1.5, "[h]:mm", "36:00"},
        {0.0208449, "mm:ss.0", "30:01.0"},
        {0.99999999, "h:mm:ss", "0:00:00"},
        {60, "d-mmm-yy", "29-Feb-00"},
        {61, "d-mmm-yy", "1-Mar-00"},
        {1, "dddd", "Sunday"},
        {-1, "mm/dd/yyyy", "-1"},
        {3e6, "mm/dd/yyyy", "3000000"},
        {7, overlong.c_str(), "7"},
    };
    for (const Case& c : cases) {
        SpreadsheetCell cell;
        cell.SetNumber(c.value, c.format);
        EXPECT_EQ(cell.DisplayText(), c.text) << c.value << " " << c.format;
    }
    SpreadsheetCell day;
    day.SetNumber(0, "yyyy-mm-dd");
    // The 1904 system starts at serial 0, so a zero is a valid date here. The flag is set after
    // SetNumber and still counts, because DisplayText is asked for later.
    day.Date1904 = true;
    EXPECT_EQ(day.DisplayText(), "1904-01-01");
    // The row comes first in the arguments and in the parsed pair, although the text puts the
    // column first. Column letters count in base 26 without a zero: AB is 1 * 26 + 2 = 28.
    EXPECT_EQ(CellReference(3, 2), "B3");
    EXPECT_EQ(CellReference(1, 28), "AB1");
    EXPECT_EQ(ParseCellReference("AB12"), std::make_pair(12, 28));
    // Rows start at 1 and end at 1048576, so both A0 and A1048577 are refused, as are a column
    // beyond the last one and a reference without letters.
    EXPECT_FALSE(ParseCellReference("A0").has_value());
    EXPECT_FALSE(ParseCellReference("ZZZZ1").has_value());
    EXPECT_FALSE(ParseCellReference("A1048577").has_value());
    EXPECT_FALSE(ParseCellReference("12").has_value());
}
