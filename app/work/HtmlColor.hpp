#pragma once

#include <optional>
#include <string_view>

#include "engine/Color.hpp"

namespace Zyvo::Work {

// An HTML colour text: "#" followed by 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA; alpha
// full when not written). none for anything else.
std::optional<Engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace Zyvo::Work
