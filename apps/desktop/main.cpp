// The desktop front end: the engine with the desktop start-up and player scenes, run headless for a frame
// budget with scripted input. Every console line goes to standard output.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/shell/CollabConnectedEntityBase.hpp"
#include "apps/desktop/DesktopScenes.hpp"
#include "apps/desktop/InputScript.hpp"
#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneManager.hpp"
#include "platform/room/RoomClient.hpp"

namespace {

void Usage() {
    std::puts(
        "zyvo-desktop [--frames N] [--fps F] [--realtime] [--script FILE] [--room HOST:PORT] [--offline] [ZyvoArgs<token>]\n"
        "  --frames N        frames to run (600); a script's quit step ends sooner\n"
        "  --fps F           frame rate of the run (60)\n"
        "  --realtime        pace the frames on the wall clock (headless runs go as fast as they can, which leaves\n"
        "                    a room server too little time to answer)\n"
        "  --script FILE     scripted input, one step a line: <frame> key <name> down|up, <frame> mouse <0-2> down|up,\n"
        "                    <frame> move <x> <y>, <frame> scroll <notches>, <frame> quit\n"
        "  --room HOST:PORT  the room server (127.0.0.1:7070); without one the session runs in a room on this device\n"
        "  --offline         the room on this device straight away\n"
        "  ZyvoArgs<token>   the launch token a lobby passes");
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "zyvo-desktop: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Zyvo;
    Desktop::DesktopOptions options;
    int frames = 600;
    double fps = 60;
    bool realtime = false;
    Desktop::InputScript script;
    std::vector<std::string> commandLine{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (arg == "--frames") {
            const auto n = ParseInt32(value());
            if (!n || *n < 1) return Fail("--frames takes a whole number of at least 1");
            frames = *n;
        } else if (arg == "--fps") {
            const auto f = ParseDouble(value());
            if (!f || *f < 1 || *f > 1000) return Fail("--fps takes a rate from 1 to 1000");
            fps = *f;
        } else if (arg == "--realtime") {
            realtime = true;
        } else if (arg == "--script") {
            const std::string path = value();
            std::ifstream in(path);
            if (!in) return Fail("cannot read the input script " + path);
            try {
                script = Desktop::InputScript::Parse(in);
            } catch (const FormatException& e) {
                return Fail(e.what());
            }
        } else if (arg == "--room") {
            const std::string hostPort = value();
            const auto colon = hostPort.rfind(':');
            const auto port = colon == std::string::npos ? std::nullopt : ParseInt32(hostPort.substr(colon + 1));
            if (!port || *port < 1 || *port > 65535 || colon == 0) return Fail("--room takes HOST:PORT");
            options.roomHost = hostPort.substr(0, colon);
            options.roomPort = static_cast<std::uint16_t>(*port);
        } else if (arg == "--offline") {
            options.offline = true;
        } else {
            commandLine.push_back(arg);  // the launch token and anything else the engine's command line carries
        }
    }

    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.commandLine = commandLine;
    Engine::Runtime runtime(runtimeOptions);
    Desktop::RegisterScenes(options);
    Engine::SceneManager::LoadScene(0);

    const double delta = 1.0 / fps;
    auto next = std::chrono::steady_clock::now();
    int frame = 0;
    for (; frame < frames && !runtime.QuitRequested(); ++frame) {
        if (script.Apply(frame)) break;
        runtime.Frame(delta);
        if (realtime) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(delta));
            std::this_thread::sleep_until(next);
        }
    }

    Platform::Room::RoomClient& room = Platform::Room::RoomClient::Default();
    const bool joined = room.InRoom() && Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE() != nullptr;
    std::printf("zyvo-desktop: %d frames; %s\n", frame,
                joined ? ("in room \"" + room.RoomName() + "\" as actor " + std::to_string(room.LocalActorNumber()) +
                          (room.OfflineMode() ? " (on this device)" : ""))
                             .c_str()
                       : "not in a room");
    const int code = runtime.QuitRequested() ? runtime.ExitCode() : 0;
    runtime.Shutdown();
    return code;
}
