#pragma once

#include <string>
#include <vector>

#include "core/Event.hpp"

namespace Zyvo::Engine {

enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    Android,
    IPhonePlayer,
    // Universal Windows on ARM: the HoloLens.
    WSAPlayerARM,
    WSAPlayerX64,
    LinuxEditor,
    WindowsEditor,
    OSXEditor,
};

// Facts about the running application and its life: identity, platform, folders, command line, quit, pause
// and focus. Values come from the running engine's options.
class Application {
public:
    static const std::string& Identifier();
    static const std::string& ProductName();
    static const std::string& CompanyName();
    static const std::string& Version();
    static RuntimePlatform Platform();
    static bool IsMobilePlatform();
    static bool IsEditor();
    // Always true in a running engine: there is no editor mode.
    static bool IsPlaying();

    // Writable folder that lasts across runs.
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();
    // Read-only data shipped with the application.
    static const std::string& DataPath();
    // The program name first, as given to the front end.
    static const std::vector<std::string>& GetCommandLineArgs();

    // Asks the front end to stop after the current frame.
    static void Quit(int exitCode = 0);
    static bool IsQuitting();
    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    static bool IsFocused();
    static bool IsPaused();

    static Event<bool>& OnFocusChanged();
    static Event<bool>& OnPauseChanged();
    static Event<>& OnQuitting();
};

}  // namespace Zyvo::Engine
