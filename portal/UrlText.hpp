#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zyvo::Portal {

// Percent-encodes everything but the unreserved characters (letters, digits, "-", ".", "_", "~").
std::string EscapeDataString(std::string_view text);
// Decodes %XX sequences; a malformed sequence stays as written.
std::string UnescapeDataString(std::string_view text);
// One segment of an IRI path: letters, digits, "-._~", "!$&'()*+,;=:@" and well-formed %XX stay, every other
// byte ("/", " ", "?", "#", "%" not followed by two hex digits, bytes past ASCII) is percent-encoded, so a
// segment that is already valid passes unchanged.
std::string EscapeIriPathSegment(std::string_view segment);
// A path of such segments: "/" stays a separator, each segment between is escaped.
std::string EscapeIriPath(std::string_view path);

// The parts of an absolute http(s) address that decide where it goes.
struct UrlOrigin {
    std::string scheme;  // lower case
    std::string host;    // lower case, without brackets
    int port = 0;        // the scheme's default when not written

    friend bool operator==(const UrlOrigin&, const UrlOrigin&) = default;
};
// none for anything but an absolute http or https address with a host (user info is refused too).
std::optional<UrlOrigin> ParseOrigin(std::string_view url);
bool IsLoopbackHost(std::string_view host);
// An http(s) address that is https, or http to this machine: safe to carry a PIN, a token or learner data.
bool IsSafeTransport(std::string_view url);
// A DNS label: 1 to 63 letters, digits and inner hyphens.
bool IsDnsLabel(std::string_view text);

}  // namespace Zyvo::Portal
