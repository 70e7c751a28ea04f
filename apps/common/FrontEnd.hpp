#pragma once

#include <functional>
#include <string>

#include "apps/common/InputScript.hpp"
#include "engine/Application.hpp"

namespace Zyvo::FrontEnd {

// What makes one front end: its program name, the platform it reports, its player scene and the devices it
// connects once the engine runs: other devices, or the controllers a script presses.
struct FrontEndKind {
    std::string program;
    Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer;
    std::function<void()> buildPlayer;
    std::function<void()> connectDevices = {};
    std::function<Controllers()> connectControllers = {};
};

// Reads the command line, creates the engine, loads the start-up scene and runs the frame loop, then prints
// "<program>: <n> frames; in room "<name>" as actor <n>, menu <root menu>" (or "not in a room"). Returns the exit
// code: 2 for a command line or script it refuses.
int Run(int argc, char** argv, const FrontEndKind& kind);

}  // namespace Zyvo::FrontEnd
