/*
 * Wraps the OpenSSL calls for hashing and comparing bytes, turning a failed hash into an exception
 * so that no unfinished digest reaches a caller.
 */
#include "portal/Hs256.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/Exceptions.hpp"

namespace Zyvo::Portal {

Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view data) {
    Sha256Digest digest{};
    unsigned int length = 0;
    // OpenSSL can read a null key pointer as a request to keep an earlier key, so an empty key is
    // passed as a valid address with length 0.
    static const std::uint8_t kNoKey = 0;
    const unsigned char* result =
        HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data(), &length);
    if (!result || length != digest.size()) throw InvalidOperationException("HMAC-SHA256 failed.");
    return digest;
}

bool ConstantTimeEquals(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return false;
    // Empty runs are equal without a call, as their pointers may be null.
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr))
        throw InvalidOperationException("SHA-256 failed.");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: byte 0xAF gives a, then f.
        out += kDigits[digest[i] >> 4];
        out += kDigits[digest[i] & 15];
    }
    return out;
}

}  // namespace Zyvo::Portal
