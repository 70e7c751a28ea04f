/*
 * Hands a signed token to another application and quits this one, or reads and verifies the token
 * this one was started with. Outgoing calls run from LaunchAppEncoded through LaunchApp to the
 * Android intent or the desktop process; incoming text runs from a platform reader through
 * ReadStartupArguments to GetStartupArguments. Failures are logged and come back as false or an
 * empty result. The applications folder is the only state kept here, guarded by a mutex.
 */
#include "portal/ZyvoAppLauncher.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <vector>

#include "core/Exceptions.hpp"
#include "platform/android/AndroidSystem.hpp"
#include "platform/android/JavaClass.hpp"
#include "portal/AndroidBuildTargetManager.hpp"
#include "portal/JWT_Helper.hpp"
#include "portal/PortalHost.hpp"
#include "portal/UrlText.hpp"

extern char** environ;

namespace Zyvo::Portal {
namespace {

using Platform::Android::JavaClass;
using Platform::Android::JavaObjectPtr;

std::mutex g_folderMutex;
std::filesystem::path g_applicationsFolder;

// Throws instead of returning null, so callers can dereference the result at once; both callers do
// so inside a try block.
JavaObjectPtr CurrentActivity() {
    auto activity = JavaClass(Platform::Android::PlayerClassName).GetStatic<JavaObjectPtr>("currentActivity");
    if (!activity)
        throw Platform::Android::JavaException("java.lang.NullPointerException: no current activity");
    return activity;
}

bool IsApplicationId(std::string_view id) {
    if (id.empty()) return false;
    // The unsigned char matters: std::isalnum is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

// Compares whole path components, not characters: with folder /opt/Apps, /opt/Apps/editor is
// inside, while /opt/AppsOld/editor and /opt/Apps itself are not. Both paths must be resolved
// beforehand, since ".." is not interpreted here.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathAt != path.end();
}

}  // namespace

std::string AndroidBuildTargetManager::GetPlatformIndependentApplicationID(std::string_view appID) {
    std::string id(appID);
    for (const std::string* suffix :
         {&OCULUS_BUILD_SUFFIX, &PICO_BUILD_SUFFIX, &LYNX_BUILD_SUFFIX, &VIVE_BUILD_SUFFIX}) {
        // Removes every match wherever it stands in the ID, resuming the search at the cut. A
        // suffix must not be empty, or the loop would never end.
        for (std::size_t at = id.find(*suffix); at != std::string::npos; at = id.find(*suffix, at))
            id.erase(at, suffix->size());
    }
    return id;
}

std::string AndroidBuildTargetManager::GetPlatformIndependentApplicationID() {
    return GetPlatformIndependentApplicationID(PortalHost().ApplicationIdentifier());
}

std::filesystem::path ZyvoAppLauncher::DevelopTestStartupArgumentsPath() {
    return PortalHost().PersistentDataPath() / "testing" / "startupArguments.json";
}

// Returns a copy made under the lock. The default is worked out on each call, so it follows a
// change of working directory; setting an empty path brings it back.
std::filesystem::path ZyvoAppLauncher::ApplicationsFolder() {
    std::lock_guard guard(g_folderMutex);
    if (!g_applicationsFolder.empty()) return g_applicationsFolder;
    return std::filesystem::current_path() / "Apps";
}

void ZyvoAppLauncher::SetApplicationsFolder(std::filesystem::path folder) {
    std::lock_guard guard(g_folderMutex);
    g_applicationsFolder = std::move(folder);
}

bool ZyvoAppLauncher::LaunchAppEncoded(std::string_view applicationID, const Xapi::Json& arguments) {
    auto token = JWT_Helper::EncodeToken(arguments);
    if (!token) {
        LogError("Failed to sign the launch arguments for " + std::string(applicationID) +
                 "; not launching it.");
        return false;
    }
    return LaunchApp(applicationID, *token);
}

bool ZyvoAppLauncher::LaunchApp(std::string_view applicationID, std::string_view arguments) {
    return PortalHost().IsAndroid() ? LaunchAppAndroid(applicationID, arguments)
                                    : LaunchAppWindows(applicationID, arguments);
}

bool ZyvoAppLauncher::LaunchAppAndroid(std::string_view packageId, std::string_view launchArgs) {
    LogInfo("Attempting to launch android app " + std::string(packageId));
    // Logs and yields false, so each failure below can log and leave in one return statement.
    auto fail = [packageId](const Error& error) {
        LogError("Failed to launch app " + std::string(packageId) + ", exception below: ");
        LogException(error);
        return false;
    };
    try {
        JavaObjectPtr activity = CurrentActivity();
        JavaObjectPtr manager = activity->Call<JavaObjectPtr>("getPackageManager");
        if (!manager)
            return fail(Error(ErrorKind::NotFound, "java.lang.NullPointerException: no package manager"));
        JavaObjectPtr intent = manager->Call<JavaObjectPtr>("getLaunchIntentForPackage", packageId);
        if (!intent)
            return fail(Error(
                ErrorKind::NotFound,
                "android.content.ActivityNotFoundException: no launch intent for " + std::string(packageId)));
        // The extra must be attached before startActivity sends the intent. putExtra returns the
        // same intent, so its result is dropped.
        intent->Call<JavaObjectPtr>("putExtra", AndroidArgumentsExtra, launchArgs);
        activity->Call("startActivity", intent);
    } catch (const std::exception& error) {
        return fail(Error(error.what(), std::current_exception()));
    }
    // Reached only after startActivity has returned without throwing; on failure this application
    // keeps running.
    PortalHost().Quit();
    return true;
}

bool ZyvoAppLauncher::LaunchAppWindows(std::string_view applicationID, std::string_view launchArgs) {
    std::filesystem::path folder = ApplicationsFolder();
    std::filesystem::path path = folder / std::string(applicationID);
    LogInfo("Attempting to launch app " + std::string(applicationID) + " at path: " + path.string());
    // Refusing "/" also matters for the join above: an absolute right-hand side would replace the
    // folder altogether.
    if (!IsApplicationId(applicationID)) {
        LogException(ArgumentException("The application ID " + std::string(applicationID) +
                                       " may hold only letters, digits, '.', '_' and '-'."));
        return false;
    }
    std::error_code error;
    // Resolving symbolic links first means a link in the folder that points elsewhere fails the
    // IsInside test. The weak form accepts a path that doesn't exist, which is_regular_file then
    // refuses.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    std::filesystem::path resolvedFolder = std::filesystem::weakly_canonical(folder, error);
    // A trailing separator leaves an empty last component, as in /opt/Apps/, which would never
    // match "editor" in IsInside.
    if (!resolvedFolder.has_filename()) resolvedFolder = resolvedFolder.parent_path();
    if (error || !IsInside(resolved, resolvedFolder) || !std::filesystem::is_regular_file(resolved, error)) {
        LogException(IOException("Executable not found on path " + path.string()));
        return false;
    }
    std::string program = resolved.string();
    std::string argument = CmdArgumentPrefix + EscapeDataString(launchArgs);
    // argv points into program and argument, so both strings must outlive the spawn call; the null
    // pointer ends the list.
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno, so the message is made from
    // that value.
    if (int failed = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
        failed != 0) {
        LogException(IOException("Cannot start " + program + ": " + std::system_category().message(failed)));
        return false;
    }
    PortalHost().Quit();
    return true;
}

std::optional<std::string> ZyvoAppLauncher::GetStartupArguments() {
    return GetPlatformSpecificStartupArguments();
}

std::optional<std::string> ZyvoAppLauncher::GetPlatformSpecificStartupArguments() {
    StartupArguments arguments = ReadStartupArguments();
    // Missing and Rejected both become nullopt here; callers that need to tell them apart use
    // ReadStartupArguments.
    if (arguments.status != StartupArguments::Status::Verified) return std::nullopt;
    return std::move(arguments.payload);
}

StartupArguments ZyvoAppLauncher::ReadStartupArguments() {
    auto raw = PortalHost().IsAndroid() ? GetAndroidStartupArguments() : GetWindowsStartupArguments();
    // The default StartupArguments has status Missing. An Android read that threw also ends up
    // here, as its reader turns exceptions into nullopt.
    if (!raw) return {};
    auto payload = JWT_Helper::VerifyToken(*raw);
    if (!payload) {
        LogError("launch token rejected: " + payload.error().Message);
        return {StartupArguments::Status::Rejected, {}, payload.error().Message};
    }
    return {StartupArguments::Status::Verified, payload->dump(), {}};
}

// Gives the raw token, not yet verified; ReadStartupArguments does the checking.
std::optional<std::string> ZyvoAppLauncher::GetAndroidStartupArguments() {
    try {
        JavaObjectPtr intent = CurrentActivity()->Call<JavaObjectPtr>("getIntent");
        if (!intent || !intent->Call<bool>("hasExtra", AndroidArgumentsExtra)) {
            LogInfo("No android startup arguments recieved");
            return std::nullopt;
        }
        JavaObjectPtr extras = intent->Call<JavaObjectPtr>("getExtras");
        if (!extras) return std::nullopt;
        return extras->Call<std::optional<std::string>>("getString", AndroidArgumentsExtra);
    } catch (const std::exception& error) {
        LogException(error);
        return std::nullopt;
    }
}

// Takes the first argument with the prefix and undoes the escaping of LaunchAppWindows. The prefix
// has 8 characters, so "ZyvoArgsabc" yields "abc", and the bare prefix yields an empty string
// rather than nullopt.
std::optional<std::string> ZyvoAppLauncher::GetWindowsStartupArguments() {
    for (const std::string& argument : PortalHost().CommandLineArgs())
        if (argument.starts_with(CmdArgumentPrefix))
            return UnescapeDataString(argument.substr(CmdArgumentPrefix.size()));
    return std::nullopt;
}

}  // namespace Zyvo::Portal
