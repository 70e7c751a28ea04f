#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zyvo::Portal {

// The scheme and host of the portal's own xAPI vocabulary, and of the device vocabulary.
inline const std::string PortalVocabularyBase = "https://vocab.zyvo.example";
inline const std::string DeviceVocabularyBase = "https://device.zyvo.example";

// Builds the addresses of the portal's REST API. The base comes from the device bridge unless both stored
// overrides, tenant and environment, are set (and are DNS labels). Every builder gives none when no base can
// be found. Nothing is cached.
class PortalURL {
public:
    static inline const std::string OVERRIDE_PORTAL_TENANT_KEY = "PortalTenant";
    static inline const std::string OVERRIDE_PORTAL_ENVIRONMENT_KEY = "PortalEnvironment";

    // none when empty, missing, or not a DNS label (logged).
    static std::optional<std::string> DevPortalTenantOverride();
    static void SetDevPortalTenantOverride(std::string_view tenant);
    static std::optional<std::string> DevPortalEnvironmentOverride();
    static void SetDevPortalEnvironmentOverride(std::string_view environment);

    // The host name of the portal back end in the override form.
    static std::string PortalDomain();
    static void SetPortalDomain(std::string domain);

    static std::optional<std::string> TryGetApiURL(unsigned apiVersion);
    // none also when the base would carry the PIN over plain http to another machine (logged).
    static std::optional<std::string> TryGetPinURL(std::string_view pin, unsigned apiVersion);
    static std::optional<std::string> TryGetActivityURL(std::string_view activityUUID,
                                                        std::string_view deviceUUID);
    static std::optional<std::string> TryGetCertificationParametersURL(std::string_view sessionID);
    static std::optional<std::string> TryGetStartDeviceURL();
    static std::optional<std::string> TryGetRegisterDeviceURL();

    // Whether a PIN or login token may be sent to this address: https (or http to this machine), and the
    // origin of the configured portal or the host of the portal vocabulary.
    static bool IsPinDestinationAllowed(std::string_view url);
};

}  // namespace Zyvo::Portal
