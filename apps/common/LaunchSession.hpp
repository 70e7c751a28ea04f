#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.hpp"

namespace Zyvo::Engine {
class Runtime;
}

namespace Zyvo::FrontEnd {

// A front end's part in the app-to-app launch road: what a lobby's launch needs of the process, and the end
// of the session when the run ends.
//
// The launch argument is "ZyvoArgs" followed by the URL-encoded launch token, the form every desktop
// application of the road takes on its command line (a lobby's launcher passes it). A front end that reports
// the Android platform finds it in its start intent's "arguments" as well, as an Android application would.
// The token is verified with the shared secret (the stored setting "ZyvoJwtSecret", else ZYVO_JWT_SECRET).
class LaunchSession {
public:
    // Reads the launch argument from the command line (the program name first).
    explicit LaunchSession(const std::vector<std::string>& commandLine);

    // True when the command line carries a launch argument: the run is a session a lobby started, which lasts
    // until the application quits and is paced in real time (unless a frame budget is given).
    bool Launched() const { return _token.has_value(); }

    // Once the engine runs: installs the Linux stand-ins of the Android plug-ins (the key plug-in for the
    // launch token, the device bridge with its files under the persistent data folder, screen sharing) and
    // binds them to the engine, as every application of the road does.
    void InstallPlatform(Engine::RuntimePlatform platform) const;

    // SIGINT and SIGTERM ask the application to quit (the end of a run closed from outside, as a window's
    // close button would); the frame loop asks QuitSignalled each frame.
    static void HandleQuitSignals();
    static bool QuitSignalled();

    // The end of the run: ends the portal session and runs frames until the statement outbox is empty,
    // SessionManager::QuitWaitSeconds at most; returns how many statements are kept for the next start.
    static std::size_t Finish(Engine::Runtime& runtime, double delta);

private:
    std::optional<std::string> _token;
};

}  // namespace Zyvo::FrontEnd
