#pragma once

#include <filesystem>
#include <string>

#include "portal/IDevice.hpp"

namespace Zyvo::AppManagement {

// A device that knows nothing.
class DefaultDevice : public IDevice {
public:
    std::optional<std::string> GetTrekoraPortalUrl() override { return std::nullopt; }
    std::optional<std::string> GetFdroidRepoUrl() override { return std::nullopt; }
    std::optional<std::string> GetDeviceStatus() override { return std::nullopt; }
    void SetDeviceStatus(const std::string&) override {}
    bool IsAppInstalled(std::string_view) override { return true; }
    bool IsAppAvailable(std::string_view) override { return false; }
    bool TryInstallApp(std::string_view, const Uri&) override { return false; }
    bool IsAppUpdateAvailable(const Uri&) override { return false; }
    bool IsAppUpdateAvailable(std::string_view) override { return false; }
    bool TryUpdateApp(std::string_view) override { return false; }
};

// A desktop device that keeps its status in a local file and reports the configured portal.
class StandaloneDevice : public DefaultDevice {
public:
    static inline const std::string DefaultDeviceStatus =
        R"({ "deviceUUID": "00000000-0000-0000-0000-000000000000" })";
    // The stored setting naming the portal host; the address is "https://" + host + "/trekora/".
    static inline const std::string PortalHostKey = "StandalonePortalHost";
    static inline const std::string DefaultPortalHost = "portal.zyvo.example";

    // <persistent data>/Corvanta/deviceStatus.txt
    static std::filesystem::path DeviceStatusPath();

    std::optional<std::string> GetTrekoraPortalUrl() override;
    // The file's text; the default status when there is none or it cannot be read.
    std::optional<std::string> GetDeviceStatus() override;
    // Writes the file, creating it and its folder when needed.
    void SetDeviceStatus(const std::string& info) override;
};

}  // namespace Zyvo::AppManagement
