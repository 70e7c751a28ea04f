#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Portal {

// The address with the values of the query keys "pin" and "token" masked, for the log.
std::string MaskUrl(std::string_view url);
// The body with the values of secret members masked, for the log: "rtc.entitlementKey", "apiKey",
// "PlayerLoginToken", "PlayerToken" and "pin", also as the last segment of an IRI key
// (".../xapi/extensions/apiKey").
std::string RedactBody(std::string_view body);

}  // namespace Zyvo::Portal
