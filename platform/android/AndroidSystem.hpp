#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zyvo::Platform::Android {

// The engine's player class; its static "currentActivity" is the running activity.
inline const std::string PlayerClassName = "com.zyvo.engine.PlayerActivity";
// The application's native plug-ins.
inline const std::string PluginPackage = "com.zyvo.plugins.";
inline const std::string KeysPluginClassName = PluginPackage + "keys.KeysPlugin";
inline const std::string AppManagerPluginClassName =
    PluginPackage + "androidplugins.appmanagement.AppManagerPlugin";
inline const std::string ScreenSharingPluginClassName =
    PluginPackage + "androidplugins.screensharing.ScreenSharingPlugin";

// Settings the stand-ins answer from (stored settings, or the environment variable named beside).
namespace StandInKeys {
inline constexpr std::string_view JwtSecret = "ZyvoJwtSecret";         // env ZYVO_JWT_SECRET
inline constexpr std::string_view PortalUrl = "AppManager.PortalUrl";  // env ZYVO_PORTAL_URL
inline constexpr std::string_view FdroidRepoUrl = "AppManager.FdroidRepoUrl";
inline constexpr std::string_view AvailableApps = "AppManager.AvailableApps";  // comma-separated ids
inline constexpr std::string_view UpdatableApps = "AppManager.UpdatableApps";  // ids or URIs
inline constexpr std::string_view DeviceKind = "AppManager.DeviceKind";        // "quest", "pico" or ""
inline constexpr std::string_view PointerReceiver =
    "ScreenSharing.PointerReceiver";  // default "LaserPointer"
}  // namespace StandInKeys

struct LaunchRecord {
    std::string packageId;
    std::vector<std::pair<std::string, std::string>> extras;  // string extras in the order put
};

// What the screen-sharing stand-in was told.
struct ScreenSharingState {
    bool streaming = false;
    int startCount = 0;
    int stopCount = 0;
    std::vector<std::int32_t> startArguments;
    std::map<std::string, std::string> rtcParameters;
    std::optional<std::pair<std::string, std::string>> streamInfo;
    int framesPushed = 0;
    std::size_t lastFrameSize = 0;
    std::vector<std::uint8_t> lastFrame;
};

// The Linux stand-in of the Android side: the standard classes the application calls (strings, hash maps,
// activity, package manager, intents, bundles), installed packages, the own start intent, recorded launches,
// plug-in messages to named scene objects, and the three plug-ins of the application.
class AndroidSystem {
public:
    // Registers every class; safe to call again (state is kept).
    static void Install();
    // Forgets packages, launches, the start intent and the screen-sharing state; the classes stay.
    static void Reset();

    static void InstallPackage(std::string packageId);
    static void RemovePackage(std::string_view packageId);
    static bool IsPackageInstalled(std::string_view packageId);

    // The intent that started this application.
    static void SetStartIntentExtras(std::vector<std::pair<std::string, std::string>> extras);
    static std::vector<LaunchRecord> Launches();

    // Native plug-ins deliver messages to a scene object by name; the engine installs the receiver.
    using MessageReceiver =
        std::function<void(std::string_view objectName, std::string_view method, std::string_view text)>;
    static void SetMessageReceiver(MessageReceiver receiver);
    // False when no receiver is installed (the message is dropped).
    static bool SendMessage(std::string_view objectName, std::string_view method, std::string_view text);

    // Where the stand-ins read settings; without a lookup only the environment answers.
    using SettingLookup = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetSettingLookup(SettingLookup lookup);
    // The setting, else the environment variable (when named); empty texts count as missing.
    static std::optional<std::string> Setting(std::string_view key,
                                              const char* environmentVariable = nullptr);
    // The folder of the app manager's files ("deviceStatus.json", "deviceInfo.json").
    static void SetDataFolder(std::filesystem::path folder);
    static std::filesystem::path DataFolder();

    static ScreenSharingState ScreenSharing();
    // What the remote viewer sends: delivered to the pointer receiver object.
    static bool SendPointerData(std::string_view json);
    static bool SendPointerEvent(std::string_view eventName);
};

}  // namespace Zyvo::Platform::Android
