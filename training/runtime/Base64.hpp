#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyvo::Training {

// Standard base64 with padding, as pictures are stored in the translation table.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// None for text that is not base64 (white space is not accepted).
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace Zyvo::Training
