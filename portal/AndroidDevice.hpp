#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/android/AndroidSystem.hpp"
#include "platform/android/JavaClass.hpp"
#include "portal/IDevice.hpp"

namespace Zyvo::AppManagement {

// The device-management plug-in, reached through the Android object bridge. Failures of the bridge reach the
// caller as JavaException.
class AndroidDevice {
public:
    static inline const std::string pluginName = Platform::Android::AppManagerPluginClassName;

    static int GetApkDownloadProgress(std::string_view appid);
    static std::int64_t GetApkDownloadSize(std::string_view appid);
    static std::int64_t GetApkTotalSize(std::string_view appid);
    static std::optional<std::string> GetInstalledVrApplications();
    static std::optional<std::string> GetScreenshot(std::string_view appid);
    static bool IsQuest();
    static bool IsPico();

    static const Platform::Android::JavaClass& PluginClass();
    static Platform::Android::JavaObjectPtr PluginInstance();
    // Forgets the cached class and instance, so the next use looks the plug-in up again (for tests that
    // replace the plug-in).
    static void ResetCache();

    class CrossPlatform : public IDevice {
    public:
        // Without the trailing "api/v1/" or "api/v2/"; an empty address is none.
        std::optional<std::string> GetTrekoraPortalUrl() override;
        std::optional<std::string> GetFdroidRepoUrl() override;
        std::optional<std::string> GetDeviceStatus() override;
        void SetDeviceStatus(const std::string& info) override;
        bool IsAppInstalled(std::string_view appId) override;
        bool IsAppAvailable(std::string_view appId) override;
        bool TryInstallApp(std::string_view appid, const Uri& applicationUri) override;
        bool IsAppUpdateAvailable(const Uri& appUri) override;
        bool IsAppUpdateAvailable(std::string_view appid) override;
        bool TryUpdateApp(std::string_view appid) override;
        // The device information's "uuid" as text; none without information or without the member.
        static std::optional<std::string> GetDeviceUUID();
    };

private:
    static inline std::optional<Platform::Android::JavaClass> _pluginClass;
    static inline Platform::Android::JavaObjectPtr _pluginInstance;
};

}  // namespace Zyvo::AppManagement
