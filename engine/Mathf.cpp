/*
 * Turns floats into text with std::to_chars, which ignores the locale and writes no terminator,
 * hence the explicit end pointer.
 */
#include "engine/Mathf.hpp"

#include <charconv>

namespace Zyvo::Engine {

std::string FixedText(float value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

}  // namespace Zyvo::Engine
