// Path files, control-point files and spreadsheets come from outside: reading them must fail cleanly.
// The first byte chooses the reader, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>
#include <sstream>

#include "simulation/flow/ExcelFileReader.hpp"
#include "simulation/flow/FileReader.hpp"
#include "simulation/flow/MovementPathFactory.hpp"
#include "simulation/flow/TextDecoding.hpp"
#include "simulation/kernel/SimContext.hpp"

using namespace Zyvo::Simulator;

namespace {

void ReadLines(std::span<const unsigned char> bytes, bool controlpoints) {
    Engine::SimContext context(Engine::SimContext::SimTimeMaster::STAGE3D);
    PathMovement::MovementPathFactory factory(&context);
    factory.Create("A", 10);
    factory.Create("B", 1000.5);
    std::istringstream text(Zyvo::Util::IO::DecodeText(bytes));
    try {
        // The handler is called once for each line handed over, so an exception thrown in it
        // leaves Read as well, and the lines after it are never handled.
        Zyvo::Util::IO::FileReader::instance()->Read(text, [&](const std::string& line) {
            controlpoints ? factory.HandleControlPointLine(line) : factory.HandlePathLine(line);
        });
    } catch (const Zyvo::Exception&) {
        // A duplicate name or distance stops the reading, as it does for a file.
    }
    // This runs after a refused file too, so the paths a half-read file leaves behind must still
    // be usable. The negated comparison also catches a NaN length, which "<= 0" would let through.
    for (const auto& path : factory.MovementPaths()) {
        if (!(path->Length() > 0)) std::abort();
    }
}

void ReadWorkbook(std::span<const unsigned char> bytes) {
    // Only opening the package may fail with an exception. The walk over the sheets below stands
    // outside the try block, so a throw from there ends the run as a finding.
    std::unique_ptr<Zyvo::Util::Spreadsheet::ExcelPackage> package;
    try {
        package = Zyvo::Util::Spreadsheet::ExcelPackage::FromBytes(bytes);
    } catch (const Zyvo::Exception&) {
        return;
    }
    for (const auto& sheet : package->GetWorkbook().Worksheets()) {
        int rows = sheet->LastRow();
        int columns = sheet->LastColumn();
        if (rows < 0 || rows > Zyvo::Util::Spreadsheet::Worksheet::MaxRows || columns < 0) std::abort();
        // The text itself is dropped; the call is made so that the formatting of each stored cell
        // gets exercised.
        for (const auto& [at, cell] : sheet->Cells()) (void)cell.DisplayText();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The check above keeps size - 1 from wrapping around. An input of one byte is valid and hands
    // the chosen reader an empty file.
    std::span<const unsigned char> bytes(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            ReadLines(bytes, false);
            break;
        case 1:
            ReadLines(bytes, true);
            break;
        default:
            ReadWorkbook(bytes);
            break;
    }
    return 0;
}
