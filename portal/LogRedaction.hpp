#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Zyvo::Portal {

// The address with the values of secret parameters masked, for the log. Parameters are read as a parser of
// addresses reads them: the query and the fragment split at "&" and ";", parameters of path segments after
// ";", names percent-decoded ("%70in") and compared without letter case; a password in the user part is
// masked too. Secret names: "pin", "token" and the secret members below.
std::string MaskUrl(std::string_view url);
// The body with the values of secret members masked, for the log: the JSON text is parsed, every member at
// any depth whose name (read with its escapes, without letter case) is "rtc.entitlementKey", "apiKey",
// "PlayerLoginToken", "PlayerToken", "pin", "token" or the learner's "mbox", also as the last segment of an
// IRI key (".../xapi/extensions/apiKey"), has its whole value replaced by "***", and the result is written
// compactly. A body that is no JSON text, nests deeper than MaxLoggedDepth or is longer than
// MaxLoggedBodyBytes is logged only by its length.
std::string RedactBody(std::string_view body);

inline constexpr std::size_t MaxLoggedBodyBytes = 256 * 1024;
inline constexpr int MaxLoggedDepth = 64;

}  // namespace Zyvo::Portal
