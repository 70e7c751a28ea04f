#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyvo::Portal {

// base64url without padding, as the compact token form writes it.
std::string Base64UrlEncode(std::span<const std::uint8_t> bytes);
std::string Base64UrlEncode(std::string_view text);
// Strict: only the url-safe alphabet, no padding, no white space; none for anything else.
std::optional<std::vector<std::uint8_t>> Base64UrlDecode(std::string_view text);

}  // namespace Zyvo::Portal
