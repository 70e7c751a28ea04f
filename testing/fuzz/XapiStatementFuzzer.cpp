// Statements arrive from the portal; whatever reads must also write and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "portal/xapi/Statement.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto statement = Zyvo::Portal::Xapi::Statement::FromJsonText(text);
        auto again = Zyvo::Portal::Xapi::Statement::FromJsonText(statement.ToJsonText());
        if (!(again == statement)) std::abort();
    } catch (const Zyvo::Portal::Xapi::XapiFormatException&) {
    }
    return 0;
}
