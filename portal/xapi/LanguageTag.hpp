#pragma once

#include <string_view>

namespace Zyvo::Portal::Xapi {

// True when the text is a well-formed language tag (BCP 47): "en", "en-US", "zh-Hant-TW", "de-CH-1996",
// "x-private", the irregular grandfathered tags; letter case ignored. Language maps are keyed by them.
bool IsLanguageTag(std::string_view tag);

}  // namespace Zyvo::Portal::Xapi
