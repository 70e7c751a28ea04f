#include "portal/PortalURL.hpp"

#include <mutex>

#include "portal/Device.hpp"
#include "portal/PortalHost.hpp"
#include "portal/UrlText.hpp"

namespace Zyvo::Portal {
namespace {

std::mutex g_domainMutex;
std::string g_domain = "portal.zyvo.example";

std::optional<std::string> ReadOverride(const std::string& key) {
    std::string value = PortalHost().GetStoredString(key);
    if (value.empty()) return std::nullopt;
    if (!IsDnsLabel(value)) {
        LogWarning("Ignoring the stored setting " + key + ": it is not a DNS label.");
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::string> PortalURL::DevPortalTenantOverride() {
    return ReadOverride(OVERRIDE_PORTAL_TENANT_KEY);
}

void PortalURL::SetDevPortalTenantOverride(std::string_view tenant) {
    PortalHost().SetStoredString(OVERRIDE_PORTAL_TENANT_KEY, tenant);
}

std::optional<std::string> PortalURL::DevPortalEnvironmentOverride() {
    return ReadOverride(OVERRIDE_PORTAL_ENVIRONMENT_KEY);
}

void PortalURL::SetDevPortalEnvironmentOverride(std::string_view environment) {
    PortalHost().SetStoredString(OVERRIDE_PORTAL_ENVIRONMENT_KEY, environment);
}

std::string PortalURL::PortalDomain() {
    std::lock_guard guard(g_domainMutex);
    return g_domain;
}

void PortalURL::SetPortalDomain(std::string domain) {
    std::lock_guard guard(g_domainMutex);
    g_domain = std::move(domain);
}

std::optional<std::string> PortalURL::TryGetApiURL(unsigned apiVersion) {
    auto tenant = DevPortalTenantOverride();
    auto environment = DevPortalEnvironmentOverride();
    std::string version = "api/v" + std::to_string(apiVersion) + "/";
    if (!tenant || !environment) {
        auto root = AppManagement::Device::GetTrekoraPortalUrl();
        if (!root) return std::nullopt;
        return *root + version;
    }
    std::string prefix = *environment == "prod" ? "" : *environment + "-";
    return "https://" + *tenant + "." + prefix + PortalDomain() + "/trekora/" + version;
}

std::optional<std::string> PortalURL::TryGetPinURL(std::string_view pin, unsigned apiVersion) {
    auto base = TryGetApiURL(apiVersion);
    if (!base) return std::nullopt;
    if (!IsSafeTransport(*base)) {
        LogError("Refusing to send a PIN to the portal over an insecure connection.");
        return std::nullopt;
    }
    return *base + "activities?pin=" + EscapeDataString(pin);
}

std::optional<std::string> PortalURL::TryGetActivityURL(std::string_view activityUUID,
                                                        std::string_view deviceUUID) {
    auto base = TryGetApiURL(2);
    if (!base) return std::nullopt;
    return *base + "activities/" + EscapeDataString(activityUUID) + "?device=" + EscapeDataString(deviceUUID);
}

std::optional<std::string> PortalURL::TryGetCertificationParametersURL(std::string_view sessionID) {
    auto base = TryGetApiURL(1);
    if (!base) return std::nullopt;
    return *base + "competency/certification/strategy?sessionId=" + EscapeDataString(sessionID);
}

std::optional<std::string> PortalURL::TryGetStartDeviceURL() {
    auto base = TryGetApiURL(1);
    if (!base) return std::nullopt;
    return *base + "mdm/device/start";
}

std::optional<std::string> PortalURL::TryGetRegisterDeviceURL() {
    auto base = TryGetApiURL(1);
    if (!base) return std::nullopt;
    return *base + "mdm/device";
}

bool PortalURL::IsPinDestinationAllowed(std::string_view url) {
    auto target = ParseOrigin(url);
    if (!target || !IsSafeTransport(url)) return false;
    if (auto vocabulary = ParseOrigin(PortalVocabularyBase); vocabulary && *vocabulary == *target)
        return true;
    auto base = TryGetApiURL(2);
    auto portal = base ? ParseOrigin(*base) : std::nullopt;
    return portal && *portal == *target;
}

}  // namespace Zyvo::Portal
