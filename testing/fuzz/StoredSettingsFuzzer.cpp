// The stored settings file is read back at start-up; a damaged or hand-edited one must be refused cleanly.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "engine/detail/SettingsStore.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Zyvo::Engine::detail::SettingsStore::Parse(text);
    } catch (const std::exception&) {
    }
    return 0;
}
