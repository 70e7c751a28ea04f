// Translation tables come from outside: reading one must fail cleanly or give a table that writes out and
// reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "training/runtime/InstructionJSON.hpp"

using Zyvo::Training::InstructionJSON;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<InstructionJSON> table;
    try {
        table = InstructionJSON::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    std::string written = table->ToJson();
    if (InstructionJSON::FromJson(written)->ToJson() != written) std::abort();
    return 0;
}
