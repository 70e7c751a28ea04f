/*
 * Copies addresses and JSON bodies into log text with secret values replaced by a mask. MaskUrl
 * cuts an address into authority, path, query and fragment and appends them in that order, while
 * RedactBody parses the body, masks the tree and writes it out again. Both rely on IsSecretName,
 * so one list of names governs addresses and bodies. Parameter names and separators in an address
 * are copied as written; the decoded name serves only for the comparison.
 */
#include "portal/LogRedaction.hpp"

#include <array>

#include "core/Text.hpp"
#include "portal/UrlText.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Json;

constexpr const char* kMask = "***";
// Lower case; a name matches when equal, or when it is an IRI whose last segment is one of them.
constexpr std::array<std::string_view, 7> kSecretNames = {
    "rtc.entitlementkey", "apikey", "playerlogintoken", "playertoken", "pin", "token", "mbox"};

bool IsSecretName(std::string_view name) {
    std::string lower = ToLowerInvariant(name);
    for (std::string_view secret : kSecretNames) {
        if (lower == secret) return true;
        // The size test keeps the index of the preceding character in range. The slash is required
        // so that only a whole segment counts: "extensions/pin" matches, "spin" does not.
        if (lower.size() > secret.size() && lower.ends_with(secret) &&
            lower[lower.size() - secret.size() - 1] == '/')
            return true;
    }
    return false;
}

// ----- addresses -----

// A parameter name as a form decoder reads it.
std::string DecodeName(std::string_view name) {
    // Plus signs become spaces before the percent-decoding, so an escaped "%2B" still ends up as a
    // plus. After trimming, "+pin" is compared as "pin".
    std::string plus(name);
    for (char& c : plus)
        if (c == '+') c = ' ';
    return std::string(Trim(UnescapeDataString(plus)));
}

// "name=value" pieces separated by any of `separators`, each secret value masked; the separators stay.
void AppendParameters(std::string& out, std::string_view text, std::string_view separators) {
    std::size_t start = 0;
    // After a trailing separator start equals the length; the last piece is then empty and the
    // separator has already been copied.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        std::size_t equals = piece.find('=');
        // The split is at the first "=", so "token=a=b" becomes "token=***" and no part of the
        // value is left over.
        if (equals != std::string_view::npos && IsSecretName(DecodeName(piece.substr(0, equals)))) {
            out.append(piece.substr(0, equals + 1)).append(kMask);
        } else {
            out.append(piece);
        }
        if (end == text.size()) break;
        out += text[end];
        start = end + 1;
    }
}

// Path segments keep their names; their parameters after ";" are read like a query.
void AppendPath(std::string& out, std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        std::size_t semicolon = segment.find(';');
        if (semicolon == std::string_view::npos) {
            out.append(segment);
        } else {
            out.append(segment.substr(0, semicolon + 1));
            AppendParameters(out, segment.substr(semicolon + 1), ";,");
        }
        if (end == path.size()) break;
        out += '/';
        start = end + 1;
    }
}

// ----- bodies -----

void MaskMembers(Json& value) {
    // Plain values have no members and are left as they are. The recursion is bounded because
    // RedactBody refuses deep trees before calling this.
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (IsSecretName(it.key())) {
                // The whole value is replaced, whatever its type, so an object or array under a
                // secret name needs no descent.
                it.value() = kMask;
            } else {
                MaskMembers(it.value());
            }
        }
    } else if (value.is_array()) {
        for (Json& item : value) MaskMembers(item);
    }
}

std::string LengthOnly(std::size_t size, std::string_view what) {
    std::string text(1, '<');
    text.append(std::to_string(size)).append(" bytes ").append(what).append(1, '>');
    return text;
}

}  // namespace

std::string MaskUrl(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    // The fragment is cut off first because a "?" after "#" belongs to the fragment. When either
    // mark is absent, its npos makes substr take the whole rest.
    std::size_t fragment = url.find('#');
    std::string_view beforeFragment = url.substr(0, fragment);
    std::size_t query = beforeFragment.find('?');
    std::string_view beforeQuery = beforeFragment.substr(0, query);

    // An address without "://" has no authority to examine and is treated as a path from its first
    // character.
    std::size_t pathStart = 0;
    if (std::size_t scheme = beforeQuery.find("://"); scheme != std::string_view::npos) {
        std::size_t authorityStart = scheme + 3;
        std::size_t authorityEnd = beforeQuery.find('/', authorityStart);
        if (authorityEnd == std::string_view::npos) authorityEnd = beforeQuery.size();
        std::string_view authority = beforeQuery.substr(authorityStart, authorityEnd - authorityStart);
        out.append(beforeQuery.substr(0, authorityStart));
        // The user part ends at the last "@" and the password starts after the first colon, so
        // "user:p@ss@host" becomes "user:***@host" even with an unescaped "@" in the password.
        std::size_t at = authority.rfind('@');
        // Without an "@" colon becomes npos as well, so the port in "host:8080" is not taken for a
        // password.
        std::size_t colon = at == std::string_view::npos ? at : authority.substr(0, at).find(':');
        if (colon != std::string_view::npos) {
            out.append(authority.substr(0, colon + 1)).append(kMask).append(authority.substr(at));
        } else {
            out.append(authority);
        }
        pathStart = authorityEnd;
    }
    AppendPath(out, beforeQuery.substr(pathStart));
    if (query != std::string_view::npos) {
        out += '?';
        AppendParameters(out, beforeFragment.substr(query + 1), "&;");
    }
    if (fragment != std::string_view::npos) {
        out += '#';
        AppendParameters(out, url.substr(fragment + 1), "&;");
    }
    return out;
}

std::string RedactBody(std::string_view body) {
    if (body.empty()) return {};
    if (body.size() > MaxLoggedBodyBytes) return LengthOnly(body.size(), "not logged");
    bool tooDeep = false;
    // The depth is checked while parsing, so neither the parser's result nor its writer meets a deep tree.
    auto guard = [&](int depth, nlohmann::detail::parse_event_t, Json&) {
        // Returning false only discards the value while parsing goes on, so the flag has to record
        // that something was dropped.
        if (depth > MaxLoggedDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    // The last argument turns parse exceptions off; bad text gives a discarded value instead.
    Json json = Json::parse(body.begin(), body.end(), guard, false);
    // Tested before the discarded state, so a text that was cut for its depth is neither reported
    // as invalid JSON nor logged with parts missing.
    if (tooDeep) return LengthOnly(body.size(), "nested too deeply to log");
    if (json.is_discarded()) return LengthOnly(body.size(), "that are no JSON text");
    MaskMembers(json);
    // The replace handler substitutes invalid UTF-8, where the default one would throw in the
    // middle of logging.
    return json.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace Zyvo::Portal
