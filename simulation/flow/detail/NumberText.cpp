/*
 * Writes a double with a fixed number of decimals and puts commas into such text; the grouping
 * works on the string alone, so it never rounds.
 */
#include "simulation/flow/detail/NumberText.hpp"

#include <charconv>

#include "core/TextForm.hpp"

namespace Zyvo::Util {

std::string FixedText(double value, int decimals) {
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(text, result.ptr) : Zyvo::ToText(value);
}

std::string GroupThousands(const std::string& plain) {
    std::size_t begin = !plain.empty() && plain[0] == '-' ? 1 : 0;
    std::size_t point = plain.find('.');
    if (point == std::string::npos) point = plain.size();
    std::string text = plain.substr(0, begin);
    for (std::size_t at = begin; at < point; ++at) {
        // Counts back from the point: in "-1234567" begin is 1 and point is 8, so commas fall at 2
        // and 5, giving "-1,234,567"; at > begin prevents a leading comma.
        if (at > begin && (point - at) % 3 == 0) text += ',';
        text += plain[at];
    }
    return text + plain.substr(point);
}

}  // namespace Zyvo::Util
