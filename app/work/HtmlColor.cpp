/*
 * Turns a hexadecimal colour text into an engine colour, giving nothing as soon as the prefix, the
 * length or a digit does not fit.
 */
#include "app/work/HtmlColor.hpp"

#include <array>
#include <cstdint>

namespace Zyvo::Work {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    std::size_t width = n <= 4 ? 1 : 2;
    // Alpha starts at 255 because the loop below leaves it untouched when the text holds three
    // channels: six digits at width 2 end it after channel 2.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * width < n; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            int digit = HexDigit(digits[channel * width + i]);
            if (digit < 0) return std::nullopt;
            // Two digits build up as in "F8": 15, then 15 * 16 + 8 = 248.
            value = value * 16 + digit;
        }
        // A single digit stands for itself twice: "#F80" is "#FF8800".
        channels[channel] = static_cast<std::uint8_t>(width == 1 ? value * 17 : value);
    }
    return Engine::Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace Zyvo::Work
