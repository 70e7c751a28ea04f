#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyvo::Util::Comm::detail {

// Text travels as 7-bit ASCII: a character outside it is sent as "?", a byte above 0x7F reads as "?".
std::vector<std::uint8_t> AsciiBytes(std::string_view text);
std::string AsciiText(std::span<const std::uint8_t> bytes);
// One line on the standard output.
void WriteLine(const std::string& line);

}  // namespace Zyvo::Util::Comm::detail
