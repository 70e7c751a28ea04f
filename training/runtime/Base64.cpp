/*
 * Converts bytes to padded base64 text and back with OpenSSL's block functions, whose reported
 * lengths need adjusting when decoding.
 */
#include "training/runtime/Base64.hpp"

#include <openssl/evp.h>

namespace Zyvo::Training {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // Every started group of 3 bytes takes 4 characters: 5 bytes give 4 * (7 / 3) = 8.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return text;
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    if (text.empty()) return bytes;
    int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" reports 3, and taking off 2
    // leaves the single real byte.
    std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

}  // namespace Zyvo::Training
