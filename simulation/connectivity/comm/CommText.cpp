/*
 * Converts between text and 7-bit ASCII bytes, with a question mark for what does not fit, and
 * prints lines.
 */
#include "simulation/connectivity/comm/CommText.hpp"

#include <iostream>

namespace Zyvo::Util::Comm::detail {

// Takes the text as UTF-8 and drops continuation bytes: C3 A9, one character, gives one "?".
std::vector<std::uint8_t> AsciiBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<std::uint8_t>(text[i]);
        if (b < 0x80) {
            bytes.push_back(b);
        } else if ((b & 0xC0) != 0x80) {
            bytes.push_back('?');  // the first byte of a character outside ASCII
        }
    }
    return bytes;
}

std::string AsciiText(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.size(), '?');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] < 0x80) text[i] = static_cast<char>(bytes[i]);
    }
    return text;
}

void WriteLine(const std::string& line) { std::cout << (line + "\n") << std::flush; }

}  // namespace Zyvo::Util::Comm::detail
