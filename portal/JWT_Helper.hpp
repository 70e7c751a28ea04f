#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/Error.hpp"
#include "core/WallClock.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal {

// Signs and verifies launch tokens with the secret of the key plug-in. Neither operation throws: a failure
// is logged (never with the payload or the secret) and gives none. An empty secret is refused.
class JWT_Helper {
public:
    static std::optional<std::string> EncodeToken(const Xapi::Json& payload);
    static std::optional<Xapi::Json> DecodeToken(std::string_view encodedArguments);
    // The payload, or why the token was refused ("Token has expired", a missing secret, ...); logs nothing.
    static std::expected<Xapi::Json, Error> VerifyToken(std::string_view encodedArguments);

    // The clock that "exp" and "nbf" are checked against; null restores the system clock.
    static void SetClock(const WallClock* clock);
};

}  // namespace Zyvo::Portal
