/*
 * Forwards static calls to one process-wide device manager held behind a mutex. The first request
 * creates the platform's manager unless SetDeviceManager has already put another in place.
 * GetDeviceUUID goes one step further than forwarding: it passes the manager's status text through
 * ReadTextMember to pull out a single value.
 */
#include "portal/Device.hpp"

#include <mutex>

#include "core/Exceptions.hpp"
#include "portal/AndroidDevice.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo::AppManagement {
namespace {

std::mutex g_mutex;
std::unique_ptr<IDevice> g_manager;

}  // namespace

// The manager is built while the lock is held, so its constructor must not call Device: the mutex
// is not recursive.
IDevice& Device::Manager() {
    std::lock_guard guard(g_mutex);
    if (!g_manager) g_manager = GetPlatformSpecificDeviceManager();
    return *g_manager;
}

std::unique_ptr<IDevice> Device::GetPlatformSpecificDeviceManager() {
    return std::make_unique<AndroidDevice::CrossPlatform>();
}

// Passing null drops the current manager, and the next request then creates the platform's one
// again.
void Device::SetDeviceManager(std::unique_ptr<IDevice> manager) {
    std::lock_guard guard(g_mutex);
    g_manager = std::move(manager);
}

std::optional<std::string> Device::GetTrekoraPortalUrl() { return Manager().GetTrekoraPortalUrl(); }
std::optional<std::string> Device::GetFdroidRepoUrl() { return Manager().GetFdroidRepoUrl(); }
std::optional<std::string> Device::GetDeviceStatus() { return Manager().GetDeviceStatus(); }

std::optional<std::string> Device::GetDeviceUUID() {
    auto status = GetDeviceStatus();
    if (!status) return std::nullopt;
    return ReadTextMember(*status, "deviceUUID", "device status");
}

std::optional<std::string> ReadTextMember(std::string_view text, const char* member, const char* what) {
    // With exceptions turned off, a syntax error gives a discarded value, so bad syntax and a
    // non-object such as [1] end in the same FormatException.
    auto json = Portal::Xapi::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw FormatException(std::string("The ") + what + " is not a JSON object.");
    auto found = json.find(member);
    if (found == json.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // A number 42 gives the text 42, and a JSON null gives the text null rather than none.
    return found->dump();
}

void Device::SetDeviceStatus(const std::string& info) { Manager().SetDeviceStatus(info); }
bool Device::IsAppInstalled(std::string_view appId) { return Manager().IsAppInstalled(appId); }
bool Device::IsAppAvailable(std::string_view appId) { return Manager().IsAppAvailable(appId); }
bool Device::TryInstallApp(std::string_view appid, const Uri& applicationUri) {
    return Manager().TryInstallApp(appid, applicationUri);
}
bool Device::IsAppUpdateAvailable(const Uri& appUri) { return Manager().IsAppUpdateAvailable(appUri); }
bool Device::IsAppUpdateAvailable(std::string_view appid) { return Manager().IsAppUpdateAvailable(appid); }
bool Device::TryUpdateApp(std::string_view appid) { return Manager().TryUpdateApp(appid); }

}  // namespace Zyvo::AppManagement
