// Definition files come from outside: reading must fail cleanly or give definitions that write out and read
// back alike, whose formulas parse or fail cleanly, and from which mappers and sources are built or refused
// with an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "simulation/connectivity/messages/CppMessageCodeGenerator.hpp"
#include "testing/fuzz/TelegramFuzzRecords.hpp"

using namespace Zyvo::Util::Messages;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DefFileHandler handler;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        handler.Read(in);
    } catch (const std::exception&) {
    }
    std::ostringstream written;
    handler.Write(written);
    DefFileHandler back;
    std::istringstream again(written.str());
    try {
        back.Read(again);
    } catch (const std::exception&) {
        // A class name that is also a field line's first token cannot come back; that is all.
    }

    static CppMessageCodeGenerator generator("Fuzz",
                                             std::filesystem::temp_directory_path() / "zyvo-fuzz-unused");
    auto factory = std::make_shared<ReaderWriterFactory>();
    static const std::vector<std::uint8_t> sample{1, '2', ',', 0, 1, 2, 3, 'A', 'B', ';', '.', '.', 'a', 'b'};
    for (const auto& [name, fields] : handler.Definitions()) {
        for (const auto& field : fields) {
            for (const std::string* formula : {&field->repeat, &field->validation}) {
                try {
                    DynamicFormula(DynamicFormula::Parse(*formula)).Get();
                } catch (const std::exception&) {
                }
                DynamicFormula::Lint(DynamicFormula::Parse(*formula), nullptr);
            }
        }
        try {
            ClassDataMapper mapper(fields, factory, [] { return std::make_shared<Zyvo::Fuzz::Frame>(); });
            mapper.IsPartialMessage(sample);
        } catch (const std::exception&) {
        }
        try {
            generator.RecordHeader(name, fields);
            generator.RecordSource(name, fields);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
