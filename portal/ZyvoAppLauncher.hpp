#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "portal/xapi/Json.hpp"

namespace Zyvo::Portal {

// What started this application: a verified launch token, none, or one that was refused (and why).
struct StartupArguments {
    enum class Status { Verified, Missing, Rejected };
    Status status = Status::Missing;
    std::string payload;  // the verified payload's JSON text
    std::string reason;   // why the token was refused; never the token or the secret
};

// Starts another application with a signed launch argument, and reads the one that started this application:
// the string extra "arguments" of the Android intent, or on the desktop the command-line argument that begins
// with "ZyvoArgs" (URL-encoded). A successful launch quits this application.
class ZyvoAppLauncher {
public:
    static inline const std::string CmdArgumentPrefix = "ZyvoArgs";
    static inline const std::string AndroidArgumentsExtra = "arguments";

    static std::filesystem::path DevelopTestStartupArgumentsPath();
    // Where desktop applications live, each as the executable named by its application ID; the working
    // directory's "Apps" unless set.
    static std::filesystem::path ApplicationsFolder();
    static void SetApplicationsFolder(std::filesystem::path folder);

    // Signs the payload and launches; a payload that cannot be signed launches nothing and gives false.
    static bool LaunchAppEncoded(std::string_view applicationID, const Xapi::Json& arguments);
    static bool LaunchApp(std::string_view applicationID, std::string_view arguments);
    static bool LaunchAppAndroid(std::string_view packageId, std::string_view launchArgs);
    // The application ID must be [A-Za-z0-9._-]+ and name a file inside the applications folder.
    static bool LaunchAppWindows(std::string_view applicationID, std::string_view launchArgs);

    // The verified payload as JSON text.
    static std::optional<std::string> GetStartupArguments();
    // The platform's launch argument, verified; a refused token is logged as "launch token rejected: " and
    // the reason.
    static StartupArguments ReadStartupArguments();
    static std::optional<std::string> GetPlatformSpecificStartupArguments();
    static std::optional<std::string> GetAndroidStartupArguments();
    static std::optional<std::string> GetWindowsStartupArguments();
};

}  // namespace Zyvo::Portal
