#include "portal/UrlText.hpp"

#include <cctype>

#include "core/Text.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Portal {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

std::string EscapeDataString(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
    return out;
}

std::string EscapeIriPathSegment(std::string_view segment) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    static constexpr std::string_view kKept = "!$&'()*+,;=:@";
    std::string out;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(segment[i]);
        bool encoded =
            c == '%' && i + 2 < segment.size() && Hex(segment[i + 1]) >= 0 && Hex(segment[i + 2]) >= 0;
        if (c < 0x80 &&
            (IsUnreserved(c) || kKept.find(static_cast<char>(c)) != std::string_view::npos || encoded)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
    return out;
}

std::string EscapeIriPath(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        out += EscapeIriPathSegment(
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
        if (slash == std::string_view::npos) return out;
        out += '/';
        start = slash + 1;
    }
}

std::string UnescapeDataString(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<UrlOrigin> ParseOrigin(std::string_view url) {
    std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    UrlOrigin origin;
    origin.scheme = ToLowerInvariant(url.substr(0, colon));
    if (origin.scheme != "http" && origin.scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(colon + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    std::string_view port;
    if (authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
    } else if (std::size_t at = authority.rfind(':'); at != std::string_view::npos) {
        host = authority.substr(0, at);
        port = authority.substr(at + 1);
    }
    if (host.empty()) return std::nullopt;
    origin.host = ToLowerInvariant(host);
    origin.port = origin.scheme == "https" ? 443 : 80;
    if (!port.empty()) {
        auto number = ParseInt32(port);
        if (!number || *number <= 0 || *number > 65535 ||
            port.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        origin.port = *number;
    }
    return origin;
}

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

bool IsDnsLabel(std::string_view text) {
    if (text.empty() || text.size() > 63 || text.front() == '-' || text.back() == '-') return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '-') return false;
    return true;
}

bool IsSafeTransport(std::string_view url) {
    auto origin = ParseOrigin(url);
    return origin &&
           (origin->scheme == "https" || (origin->scheme == "http" && IsLoopbackHost(origin->host)));
}

}  // namespace Zyvo::Portal
