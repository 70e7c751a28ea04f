/*
 * Checks how portal addresses are built from the stored device address and the developer
 * overrides, and where a PIN may be sent. The fixture writes those three inputs, and PortalURL
 * reads them again for each address. The last test covers the text helpers for escaping, origins
 * and DNS labels without an engine.
 */
#include <gtest/gtest.h>

#include "PortalTestSupport.hpp"
#include "portal/PortalURL.hpp"
#include "portal/UrlText.hpp"

namespace Zyvo::Portal {
namespace {

class PortalAddresses : public Testing::PortalTest {
protected:
    // Sets all three inputs together, so nothing from an earlier case lingers; an empty string
    // stands for not set.
    void Configure(const char* device, const char* tenant, const char* environment) {
        Engine::StoredSettings::SetString("AppManager.PortalUrl", device);
        PortalURL::SetDevPortalTenantOverride(tenant);
        PortalURL::SetDevPortalEnvironmentOverride(environment);
    }
};

TEST_F(PortalAddresses, BaseForEveryOverrideCombination) {
    struct Case {
        const char* device;
        const char* tenant;
        const char* environment;
        unsigned version;
        std::optional<std::string> expected;
    };
    // A trailing api/v1/ is replaced by the wanted version, but api/v3/ is not recognised and
    // stays as part of the root. The overrides take effect when both are given and both are valid
    // labels; otherwise the device address is used, or nothing if that is empty. The environment
    // prod adds no prefix to the host, and the comparison is case-sensitive, so Prod gives
    // Prod-portal.
    const Case cases[] = {
        {"https://p.example/trekora/api/v1/", "", "", 2, "https://p.example/trekora/api/v2/"},
        {"https://p.example/trekora/", "", "", 1, "https://p.example/trekora/api/v1/"},
        {"https://p.example/trekora/api/v3/", "", "", 1, "https://p.example/trekora/api/v3/api/v1/"},
        {"https://p.example/trekora/", "acme", "", 2, "https://p.example/trekora/api/v2/"},
        {"https://p.example/trekora/", "", "test", 2, "https://p.example/trekora/api/v2/"},
        {"https://p.example/trekora/", "acme", "test", 2,
         "https://acme.test-portal.zyvo.example/trekora/api/v2/"},
        {"", "acme", "prod", 1, "https://acme.portal.zyvo.example/trekora/api/v1/"},
        {"", "acme", "Prod", 1, "https://acme.Prod-portal.zyvo.example/trekora/api/v1/"},
        {"https://p.example/trekora/", "evil.com/x", "prod", 2, "https://p.example/trekora/api/v2/"},
        {"https://p.example/trekora/", "acme", "test?x", 2, "https://p.example/trekora/api/v2/"},
        {"", "", "", 2, std::nullopt},
        {"", "-acme", "prod", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        Configure(c.device, c.tenant, c.environment);
        EXPECT_EQ(PortalURL::TryGetApiURL(c.version), c.expected)
            << c.device << " | " << c.tenant << " | " << c.environment;
    }
    // The three are evil.com/x, test?x and -acme; empty overrides are not warned about.
    EXPECT_EQ(Console().Count(LogType::Warning, "not a DNS label"), 3u);
}

TEST_F(PortalAddresses, BuildersAppendTheirPathsAndEscapeValues) {
    Configure("https://p.example/trekora/api/v2/", "", "");
    EXPECT_EQ(PortalURL::TryGetPinURL("1234", 2), "https://p.example/trekora/api/v2/activities?pin=1234");
    // Unescaped, the & and = would start a second query parameter instead of being part of the
    // PIN.
    EXPECT_EQ(PortalURL::TryGetPinURL("a b&c=d", 2),
              "https://p.example/trekora/api/v2/activities?pin=a%20b%26c%3Dd");
    EXPECT_EQ(PortalURL::TryGetActivityURL("6690e6c9-3ef0", "dev-1"),
              "https://p.example/trekora/api/v2/activities/6690e6c9-3ef0?device=dev-1");
    // These builders fix their own version, so they give v1 although the configured address ends
    // in v2.
    EXPECT_EQ(PortalURL::TryGetCertificationParametersURL("s-1"),
              "https://p.example/trekora/api/v1/competency/certification/strategy?sessionId=s-1");
    EXPECT_EQ(PortalURL::TryGetStartDeviceURL(), "https://p.example/trekora/api/v1/mdm/device/start");
    EXPECT_EQ(PortalURL::TryGetRegisterDeviceURL(), "https://p.example/trekora/api/v1/mdm/device");

    // With no base address each builder returns nothing rather than a relative path.
    Configure("", "", "");
    EXPECT_FALSE(PortalURL::TryGetPinURL("1234", 2));
    EXPECT_FALSE(PortalURL::TryGetActivityURL("a", "d"));
    EXPECT_FALSE(PortalURL::TryGetCertificationParametersURL("s"));
    EXPECT_FALSE(PortalURL::TryGetStartDeviceURL());
    EXPECT_FALSE(PortalURL::TryGetRegisterDeviceURL());
}

TEST_F(PortalAddresses, PinsTravelOnlyOverSafeTransportToThePortal) {
    // Plain http to a host that is not loopback gives no PIN address and logs an error.
    Configure("http://portal.lan/trekora/", "", "");
    EXPECT_FALSE(PortalURL::TryGetPinURL("1234", 2));
    EXPECT_EQ(Console().Count(LogType::Error, "insecure"), 1u);
    // Loopback is the exception to the https rule, and its port is kept.
    Configure("http://127.0.0.1:8080/trekora/", "", "");
    EXPECT_EQ(PortalURL::TryGetPinURL("1234", 2), "http://127.0.0.1:8080/trekora/api/v2/activities?pin=1234");

    Configure("https://p.example/trekora/", "", "");
    struct Case {
        const char* url;
        bool allowed;
    };
    for (Case c : {Case{"https://p.example/trekora/api/v1/activities/42", true},
                   Case{"https://P.EXAMPLE:443/other", true},
                   Case{"https://vocab.zyvo.example/api/v1/activities/42", true},
                   Case{"http://p.example/trekora/api/v1/activities/42", false},
                   Case{"https://p.example:8443/trekora/", false},
                   Case{"https://evil.example/trekora/api/v1/activities/42", false},
                   Case{"https://p.example@evil.example/", false}, Case{"ftp://p.example/", false},
                   Case{"not a url", false}})
        EXPECT_EQ(PortalURL::IsPinDestinationAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlTexts, EscapeAndOrigins) {
    // Escaping works on UTF-8 bytes, so é becomes two escapes.
    EXPECT_EQ(EscapeDataString("aZ09-._~ /?%é"), "aZ09-._~%20%2F%3F%25%C3%A9");
    // Incomplete or non-hexadecimal escapes such as %zz and %4 are left as they stand.
    EXPECT_EQ(UnescapeDataString("a%20b%2Fc%zz%4"), "a b/c%zz%4");
    EXPECT_EQ(UnescapeDataString(EscapeDataString("eyJh.eyJ+/=")), "eyJh.eyJ+/=");
    // Scheme and host are lowered for comparison; path, query and fragment are dropped.
    auto origin = ParseOrigin("HTTPS://Host.Example:8443/path?q#f");
    ASSERT_TRUE(origin);
    EXPECT_EQ(*origin, (UrlOrigin{"https", "host.example", 8443}));
    // The brackets of an IPv6 address are not part of the host.
    EXPECT_EQ(ParseOrigin("http://[::1]/x")->host, "::1");
    for (const char* bad :
         {"host/x", "https://", "https://:80/", "https://a:b/", "https://u@h/", "mailto:x@y"})
        EXPECT_FALSE(ParseOrigin(bad)) << bad;
    EXPECT_TRUE(IsDnsLabel("a-1"));
    for (const char* bad : {"", "-a", "a-", "a.b", "a_b", "ä"}) EXPECT_FALSE(IsDnsLabel(bad)) << bad;
}

}  // namespace
}  // namespace Zyvo::Portal
