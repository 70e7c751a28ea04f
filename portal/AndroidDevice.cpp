#include "portal/AndroidDevice.hpp"

#include <mutex>

#include "core/Exceptions.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::AppManagement {

using Platform::Android::JavaObjectPtr;

namespace {
std::mutex g_pluginMutex;
}

const Platform::Android::JavaClass& AndroidDevice::PluginClass() {
    std::lock_guard guard(g_pluginMutex);
    if (!_pluginClass) _pluginClass.emplace(pluginName);
    return *_pluginClass;
}

JavaObjectPtr AndroidDevice::PluginInstance() {
    const auto& pluginClass = PluginClass();
    std::lock_guard guard(g_pluginMutex);
    if (!_pluginInstance) {
        _pluginInstance = pluginClass.CallStatic<JavaObjectPtr>("getInstance");
        if (!_pluginInstance)
            throw Platform::Android::JavaException("java.lang.NullPointerException: " + pluginName +
                                                   ".getInstance gave null");
    }
    return _pluginInstance;
}

void AndroidDevice::ResetCache() {
    std::lock_guard guard(g_pluginMutex);
    _pluginClass.reset();
    _pluginInstance.reset();
}

int AndroidDevice::GetApkDownloadProgress(std::string_view appid) {
    return PluginInstance()->Call<std::int32_t>("getApkDownloadProgress", appid);
}
std::int64_t AndroidDevice::GetApkDownloadSize(std::string_view appid) {
    return PluginInstance()->Call<std::int64_t>("getApkDownloadSize", appid);
}
std::int64_t AndroidDevice::GetApkTotalSize(std::string_view appid) {
    return PluginInstance()->Call<std::int64_t>("getApkTotalSize", appid);
}
std::optional<std::string> AndroidDevice::GetInstalledVrApplications() {
    return PluginInstance()->Call<std::optional<std::string>>("getInstalledVrApplications");
}
std::optional<std::string> AndroidDevice::GetScreenshot(std::string_view appid) {
    return PluginInstance()->Call<std::optional<std::string>>("getScreenshot", appid);
}
bool AndroidDevice::IsQuest() { return PluginInstance()->Call<bool>("isQuest"); }
bool AndroidDevice::IsPico() { return PluginInstance()->Call<bool>("isPico"); }

std::optional<std::string> AndroidDevice::CrossPlatform::GetTrekoraPortalUrl() {
    auto url = PluginInstance()->Call<std::optional<std::string>>("getTrekoraPortalUrl");
    if (!url || url->empty()) return std::nullopt;
    if (url->ends_with("api/v1/") || url->ends_with("api/v2/")) url->resize(url->size() - 7);
    return url;
}

std::optional<std::string> AndroidDevice::CrossPlatform::GetFdroidRepoUrl() {
    return PluginInstance()->Call<std::optional<std::string>>("getFdroidRepoUrl");
}

std::optional<std::string> AndroidDevice::CrossPlatform::GetDeviceStatus() {
    return PluginInstance()->Call<std::optional<std::string>>("getDeviceStatus");
}

void AndroidDevice::CrossPlatform::SetDeviceStatus(const std::string& info) {
    PluginInstance()->Call("setDeviceStatus", info);
}

bool AndroidDevice::CrossPlatform::IsAppInstalled(std::string_view appId) {
    return PluginInstance()->Call<bool>("isApkInstalled", appId);
}

bool AndroidDevice::CrossPlatform::IsAppAvailable(std::string_view appId) {
    return PluginInstance()->Call<bool>("isApkAvailable", appId);
}

bool AndroidDevice::CrossPlatform::TryInstallApp(std::string_view appid, const Uri& applicationUri) {
    return PluginInstance()->Call<std::int32_t>("installApk", appid, applicationUri.Text) != -1;
}

bool AndroidDevice::CrossPlatform::IsAppUpdateAvailable(const Uri& appUri) {
    return PluginInstance()->Call<bool>("isApkUpdateAvailableUri", appUri.Text);
}

bool AndroidDevice::CrossPlatform::IsAppUpdateAvailable(std::string_view appid) {
    return PluginInstance()->Call<bool>("isApkUpdateAvailable", appid);
}

bool AndroidDevice::CrossPlatform::TryUpdateApp(std::string_view appid) {
    return PluginInstance()->Call<std::int32_t>("updateApk", appid) != -1;
}

std::optional<std::string> AndroidDevice::CrossPlatform::GetDeviceUUID() {
    auto info = PluginInstance()->Call<std::optional<std::string>>("getDeviceInfo");
    if (!info) return std::nullopt;
    return ReadTextMember(*info, "uuid", "device information");
}

}  // namespace Zyvo::AppManagement
