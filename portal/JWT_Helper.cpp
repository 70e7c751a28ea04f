#include "portal/JWT_Helper.hpp"

#include <atomic>

#include "core/Exceptions.hpp"
#include "portal/Hs256.hpp"
#include "portal/JsonWebToken.hpp"
#include "portal/KeysPlugin.hpp"
#include "portal/PortalHost.hpp"

namespace Zyvo::Portal {
namespace {

std::atomic<const WallClock*> g_clock{nullptr};

const WallClock& Clock() {
    const WallClock* clock = g_clock.load();
    return clock ? *clock : WallClock::System();
}

std::string SecretOrThrow() {
    std::string secret = KeysPlugin::GetJwtSecret();
    if (secret.empty()) throw InvalidOperationException("The launch-token secret is empty; refusing to use it.");
    return secret;
}

}  // namespace

void JWT_Helper::SetClock(const WallClock* clock) { g_clock.store(clock); }

std::optional<std::string> JWT_Helper::EncodeToken(const Xapi::Json& payload) {
    try {
        std::string secret = SecretOrThrow();
        return JsonWebToken::EncodeHs256(payload, AsBytes(secret));
    } catch (const std::exception& error) {
        LogException(error);
        return std::nullopt;
    }
}

std::optional<Xapi::Json> JWT_Helper::DecodeToken(std::string_view encodedArguments) {
    auto payload = VerifyToken(encodedArguments);
    if (payload) return std::move(*payload);
    LogException(Exception(payload.error()));
    return std::nullopt;
}

std::expected<Xapi::Json, std::string> JWT_Helper::VerifyToken(std::string_view encodedArguments) {
    try {
        std::string secret = SecretOrThrow();
        auto decoded = JsonWebToken::DecodeHs256(encodedArguments, AsBytes(secret), Clock());
        if (!decoded) return std::unexpected(decoded.error().message);
        return std::move(*decoded);
    } catch (const std::exception& error) {
        return std::unexpected(std::string(error.what()));
    }
}

}  // namespace Zyvo::Portal
