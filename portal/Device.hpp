#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "portal/IDevice.hpp"

namespace Zyvo::AppManagement {

// The one entry to the device: every request goes to the platform's device manager, chosen on first use.
class Device {
public:
    static std::optional<std::string> GetTrekoraPortalUrl();
    static std::optional<std::string> GetFdroidRepoUrl();
    static std::optional<std::string> GetDeviceStatus();
    // The status's "deviceUUID" as text; none without a status or without the member. A status that is no
    // JSON object throws FormatException.
    static std::optional<std::string> GetDeviceUUID();
    static void SetDeviceStatus(const std::string& info);
    static bool IsAppInstalled(std::string_view appId);
    static bool IsAppAvailable(std::string_view appId);
    static bool TryInstallApp(std::string_view appid, const Uri& applicationUri);
    static bool IsAppUpdateAvailable(const Uri& appUri);
    static bool IsAppUpdateAvailable(std::string_view appid);
    static bool TryUpdateApp(std::string_view appid);

    static std::unique_ptr<IDevice> GetPlatformSpecificDeviceManager();
    // Replaces the manager (a front end that keeps its device status locally, or a test).
    static void SetDeviceManager(std::unique_ptr<IDevice> manager);

private:
    static IDevice& Manager();
};

}  // namespace Zyvo::AppManagement
