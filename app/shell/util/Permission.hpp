#pragma once

#include <string>
#include <string_view>

namespace Zyvo::Shell {

// The platform's runtime-permission request, as the shell uses it. Android asks the user; here the front end
// or a test answers with SetGranted. A permission nobody answered counts as granted except on Android, where
// it counts as refused until granted (desktop systems have no runtime permissions).
class Permission {
public:
    static constexpr std::string_view Microphone = "android.permission.RECORD_AUDIO";

    static bool HasUserAuthorizedPermission(std::string_view permission);
    // Records the request; the answer arrives through SetGranted.
    static void RequestUserPermission(std::string_view permission);

    // The user's answer.
    static void SetGranted(std::string_view permission, bool granted);
    // How often the permission was requested.
    static int RequestCount(std::string_view permission);
    // Forgets every answer and request (between tests).
    static void Reset();
};

}  // namespace Zyvo::Shell
