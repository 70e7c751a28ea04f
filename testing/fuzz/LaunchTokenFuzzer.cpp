// Launch tokens, activity payloads and log redaction take text from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "portal/Base64Url.hpp"
#include "portal/FullActivityData.hpp"
#include "portal/JsonWebToken.hpp"
#include "portal/LogRedaction.hpp"
#include "portal/PortalHost.hpp"

namespace {
// Drops every log line, so long runs stay quiet.
class QuietHost : public Zyvo::Portal::EnginePortalHost {
public:
    void Log(Zyvo::Portal::LogLevel, std::string_view) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietHost host;
    Zyvo::Portal::SetPortalHost(&host);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    static const std::uint8_t key[] = {'k', 'e', 'y'};
    auto payload = Zyvo::Portal::JsonWebToken::DecodeHs256(text, key);
    if (payload) Zyvo::Portal::FullActivityData::FromJObject(*payload);
    Zyvo::Portal::Base64UrlDecode(text);
    Zyvo::Portal::RedactBody(text);
    Zyvo::Portal::MaskUrl(text);
    try {
        Zyvo::Portal::FullActivityData::FromJson(text);
    } catch (const std::exception&) {
    }
    return 0;
}
