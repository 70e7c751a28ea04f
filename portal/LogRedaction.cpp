#include "portal/LogRedaction.hpp"

#include <array>

#include "core/Text.hpp"

namespace Zyvo::Portal {
namespace {

constexpr const char* kMask = "***";
constexpr std::array<std::string_view, 5> kSecretMembers = {"rtc.entitlementKey", "apiKey", "PlayerLoginToken",
                                                            "PlayerToken", "pin"};

bool IsSecretMember(std::string_view key) {
    for (std::string_view secret : kSecretMembers) {
        if (key == secret) return true;
        if (key.size() > secret.size() && key.ends_with(secret) && key[key.size() - secret.size() - 1] == '/')
            return true;
    }
    return false;
}

// The end of the JSON string token that starts at `start` (a quote), or npos.
std::size_t StringEnd(std::string_view text, std::size_t start) {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return std::string_view::npos;
}

std::size_t SkipSpace(std::string_view text, std::size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    return i;
}

}  // namespace

std::string MaskUrl(std::string_view url) {
    std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::size_t fragment = url.find('#', query);
    std::string out(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1, fragment == std::string_view::npos ? url.npos : fragment - query - 1);
    bool first = true;
    for (const std::string& pair : Split(rest, '&')) {
        if (!first) out += '&';
        first = false;
        std::size_t equals = pair.find('=');
        std::string_view key = std::string_view(pair).substr(0, equals);
        if (equals != std::string::npos && (EqualsIgnoreCase(key, "pin") || EqualsIgnoreCase(key, "token")))
            out += std::string(key) + "=" + kMask;
        else
            out += pair;
    }
    if (fragment != std::string_view::npos) out += url.substr(fragment);
    return out;
}

std::string RedactBody(std::string_view body) {
    std::string out;
    out.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        if (body[i] != '"') {
            out += body[i++];
            continue;
        }
        std::size_t end = StringEnd(body, i);
        if (end == std::string_view::npos) {
            out += body.substr(i);
            break;
        }
        std::string_view key = body.substr(i + 1, end - i - 1);
        out += body.substr(i, end - i + 1);
        i = end + 1;
        std::size_t colon = SkipSpace(body, i);
        if (colon >= body.size() || body[colon] != ':' || !IsSecretMember(key)) continue;
        std::size_t value = SkipSpace(body, colon + 1);
        out += body.substr(i, value - i);
        if (value < body.size() && body[value] == '"') {
            std::size_t valueEnd = StringEnd(body, value);
            if (valueEnd == std::string_view::npos) valueEnd = body.size() - 1;
            out += std::string("\"") + kMask + "\"";
            i = valueEnd + 1;
        } else {
            std::size_t valueEnd = value;
            while (valueEnd < body.size() && body[valueEnd] != ',' && body[valueEnd] != '}' && body[valueEnd] != ']')
                ++valueEnd;
            out += kMask;
            i = valueEnd;
        }
    }
    return out;
}

}  // namespace Zyvo::Portal
