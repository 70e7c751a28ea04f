/*
 * Writes and checks compact HS256 tokens. Encoding joins the base64url header and payload with a
 * dot, signs that text and appends the signature. Decoding checks the form, header, key,
 * signature, payload and time claims in that order and stops at the first refusal, so the payload
 * is parsed only after the signature matches. Refusals come back as an Error carrying an
 * InvalidTokenException, from which FailureOf recovers the exact cause.
 */
#include "portal/JsonWebToken.hpp"

#include <chrono>
#include <vector>

#include "core/Exceptions.hpp"
#include "core/Text.hpp"
#include "portal/Base64Url.hpp"
#include "portal/Hs256.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;

std::unexpected<Error> Fail(JsonWebToken::Failure failure, std::string message) {
    using enum JsonWebToken::Failure;
    // Input that cannot be read, and an empty key, count as invalid input; a readable token that
    // fails a check, such as an expired one, counts as refused.
    bool unreadable = failure == Malformed || failure == PayloadNotObject || failure == InvalidTimeClaim ||
                      failure == EmptyKey;
    // The qualifier is needed because this function hides the outer Fail.
    return Zyvo::Fail(Error::Of(unreadable ? ErrorKind::InvalidInput : ErrorKind::Refused,
                                JsonWebToken::InvalidTokenException(failure, message)));
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

std::optional<JsonWebToken::Failure> JsonWebToken::FailureOf(const Error& error) {
    if (!error.Exception) return std::nullopt;
    try {
        // Rethrowing is how the type behind the exception pointer is found; another type gives
        // none.
        std::rethrow_exception(error.Exception);
    } catch (const InvalidTokenException& refused) {
        return refused.failure;
    } catch (...) {
        return std::nullopt;
    }
}

std::string JsonWebToken::EncodeHs256(const Json& payload, std::span<const std::uint8_t> key) {
    if (key.empty()) throw ArgumentException::For("key", "The signing key must not be empty.");
    static const std::string kHeader = Base64UrlEncode(std::string_view(R"({"alg":"HS256","typ":"JWT"})"));
    // dump throws when a string is not valid UTF-8, so callers must expect an exception as well as
    // a token.
    std::string signingInput = kHeader + "." + Base64UrlEncode(payload.dump());
    Sha256Digest mac = HmacSha256(key, signingInput);
    return signingInput + "." + Base64UrlEncode(mac);
}

std::expected<Json, Error> JsonWebToken::DecodeHs256(std::string_view token,
                                                     std::span<const std::uint8_t> key,
                                                     const WallClock& clock) {
    std::size_t first = token.find('.');
    // Without a first dot, npos is passed on, since npos + 1 would wrap to 0 and search from the
    // start. For "aa.bbb.c" the dots are at 2 and 6, giving "aa", "bbb" and "c".
    std::size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
        return Fail(Failure::Malformed, "Token is not in the compact form of three segments.");
    std::string_view headerPart = token.substr(0, first);
    std::string_view payloadPart = token.substr(first + 1, second - first - 1);
    std::string_view signaturePart = token.substr(second + 1);

    auto headerBytes = Base64UrlDecode(headerPart);
    if (!headerBytes) return Fail(Failure::Malformed, "Token header is not base64url.");
    Json header = Json::parse(Text(*headerBytes), nullptr, false);
    if (header.is_discarded() || !header.is_object())
        return Fail(Failure::Malformed, "Token header is not a JSON object.");
    auto alg = header.find("alg");
    // The code fixes the algorithm and the header can only agree with it, so a token naming "none"
    // is refused.
    if (alg == header.end() || !alg->is_string() || alg->get<std::string>() != "HS256")
        return Fail(Failure::UnsupportedAlgorithm, "Token algorithm is not HS256.");
    // typ may be absent and its case is ignored, so "jwt" passes.
    if (auto typ = header.find("typ");
        typ != header.end() && (!typ->is_string() || !EqualsIgnoreCase(typ->get<std::string>(), "JWT")))
        return Fail(Failure::UnsupportedAlgorithm, "Token type is not JWT.");
    if (key.empty()) return Fail(Failure::EmptyKey, "The verification key is empty.");

    auto signature = Base64UrlDecode(signaturePart);
    // The signature covers the first two segments exactly as received, with their dot, so the
    // spacing and member order of the JSON need not be reproduced.
    std::string_view signingInput = token.substr(0, second);
    Sha256Digest expected = HmacSha256(key, signingInput);
    if (!signature || !ConstantTimeEquals(*signature, expected))
        return Fail(Failure::InvalidSignature, "Token has invalid signature");

    auto payloadBytes = Base64UrlDecode(payloadPart);
    if (!payloadBytes) return Fail(Failure::Malformed, "Token payload is not base64url.");
    Json payload = Json::parse(Text(*payloadBytes), nullptr, false);
    if (payload.is_discarded() || !payload.is_object())
        return Fail(Failure::PayloadNotObject, "Token payload is not a JSON object.");

    double now = std::chrono::duration<double>(clock.Now().time_since_epoch()).count();
    // Both claims are optional, and the accepted span is nbf <= now < exp: at 1000, an exp of 1000
    // has expired but an nbf of 1000 is accepted.
    if (auto exp = payload.find("exp"); exp != payload.end()) {
        // The message is the same as for a bad signature; the Failure value tells the two apart.
        if (!exp->is_number()) return Fail(Failure::InvalidTimeClaim, "Token has invalid signature");
        if (now >= exp->get<double>()) return Fail(Failure::Expired, "Token has expired");
    }
    if (auto nbf = payload.find("nbf"); nbf != payload.end()) {
        if (!nbf->is_number()) return Fail(Failure::InvalidTimeClaim, "Token has invalid signature");
        if (now < nbf->get<double>()) return Fail(Failure::NotYetValid, "Token has invalid signature");
    }
    return payload;
}

}  // namespace Zyvo::Portal
