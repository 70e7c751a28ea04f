#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Error.hpp"
#include "core/Exceptions.hpp"
#include "core/WallClock.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal {

// The compact HS256 form of a JSON Web Token: header {"alg":"HS256","typ":"JWT"}, the payload, and the
// HMAC-SHA256 over both. Verification checks the header's algorithm and the MAC (in constant time) before
// it reads any claim; "exp" and "nbf" are honoured as seconds since 1970-01-01 UTC.
class JsonWebToken {
public:
    enum class Failure {
        Malformed,             // not three base64url segments, or a header that is no JSON object
        UnsupportedAlgorithm,  // "alg" other than "HS256" (including "none"), or a "typ" other than "JWT"
        EmptyKey,
        InvalidSignature,
        NotYetValid,
        Expired,
        InvalidTimeClaim,  // "exp" or "nbf" that is not a number
        PayloadNotObject,
    };
    // The cause of a refused token: which check failed.
    class InvalidTokenException : public Exception {
    public:
        InvalidTokenException(Failure failure, const std::string& message)
            : Exception(message), failure(failure) {}
        Failure failure;
    };
    // Which check refused the token; none when the error is no token's.
    static std::optional<Failure> FailureOf(const Error& error);

    // Throws ArgumentException for an empty key.
    static std::string EncodeHs256(const Xapi::Json& payload, std::span<const std::uint8_t> key);
    // Malformed, non-object and bad time claims are InvalidInput; the rest Refused.
    static std::expected<Xapi::Json, Error> DecodeHs256(std::string_view token,
                                                        std::span<const std::uint8_t> key,
                                                        const WallClock& clock = WallClock::System());
};

}  // namespace Zyvo::Portal
