/*
 * Joins the key plug-in's secret to the token codec. Each encode or verify fetches the secret anew
 * through Secret, which turns a throwing plug-in or an empty secret into an error before any
 * signing or checking starts. VerifyToken returns the reason for a refusal; DecodeToken runs the
 * same check but logs the reason and returns none.
 */
#include "portal/JWT_Helper.hpp"

#include <atomic>

#include "core/Exceptions.hpp"
#include "portal/Hs256.hpp"
#include "portal/JsonWebToken.hpp"
#include "portal/KeysPlugin.hpp"
#include "portal/PortalHost.hpp"

namespace Zyvo::Portal {
namespace {

// Not owned: a clock set here must outlive its use. Null stands for the system clock.
std::atomic<const WallClock*> g_clock{nullptr};

const WallClock& Clock() {
    const WallClock* clock = g_clock.load();
    return clock ? *clock : WallClock::System();
}

std::expected<std::string, Error> Secret() {
    std::string secret;
    try {
        secret = KeysPlugin::GetJwtSecret();
    } catch (const std::exception& error) {
        // The caught exception travels inside the error, so EncodeToken can log the original
        // failure.
        return Fail(ErrorKind::NotFound, error.what(), std::current_exception());
    }
    if (secret.empty())
        return Fail(
            Error::Of(ErrorKind::NotFound,
                      InvalidOperationException("The launch-token secret is empty; refusing to use it.")));
    return secret;
}

}  // namespace

void JWT_Helper::SetClock(const WallClock* clock) { g_clock.store(clock); }

std::optional<std::string> JWT_Helper::EncodeToken(const Xapi::Json& payload) {
    auto secret = Secret();
    if (!secret) {
        LogException(secret.error().Exception);
        return std::nullopt;
    }
    try {
        return JsonWebToken::EncodeHs256(payload, AsBytes(*secret));
    } catch (const std::exception& error) {
        // A payload whose text is no valid UTF-8 cannot be written.
        LogException(error);
        return std::nullopt;
    }
}

std::optional<Xapi::Json> JWT_Helper::DecodeToken(std::string_view encodedArguments) {
    auto payload = VerifyToken(encodedArguments);
    if (payload) return std::move(*payload);
    LogException(Exception(payload.error().Message));
    return std::nullopt;
}

std::expected<Xapi::Json, Error> JWT_Helper::VerifyToken(std::string_view encodedArguments) {
    auto secret = Secret();
    if (!secret) return Fail(std::move(secret.error()));
    return JsonWebToken::DecodeHs256(encodedArguments, AsBytes(*secret), Clock());
}

}  // namespace Zyvo::Portal
