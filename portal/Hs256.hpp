#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Zyvo::Portal {

using Sha256Digest = std::array<std::uint8_t, 32>;

// HMAC with SHA-256.
Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view data);
// Compares two byte runs in time that depends only on their lengths.
bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
// SHA-256 of bytes as 64 lower-case hexadecimal digits (the attachment hash of the statements).
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace Zyvo::Portal
