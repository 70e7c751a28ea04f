// Saved scene states come from outside: reading one must fail cleanly or give a dictionary that writes out
// and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "training/runtime/SaveDataXml.hpp"

using namespace Zyvo::Training;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<ComponentRecordDictionary> read;
    try {
        read = SaveDataXml::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    std::string written = SaveDataXml::Write(*read);
    if (SaveDataXml::Write(*SaveDataXml::Read(written)) != written) std::abort();
    return 0;
}
