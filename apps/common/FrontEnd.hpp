#pragma once

#include <functional>
#include <memory>
#include <string>

#include "apps/common/InputScript.hpp"
#include "engine/Application.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Engine {
class RenderTexture;
}

namespace Zyvo::FrontEnd {

// A window the run's frames show in; it feeds its keyboard, mouse and size to the engine.
class FrameWindow {
public:
    virtual ~FrameWindow() = default;
    // Before a frame: the window's events become the engine's input and screen size. False once it is closed.
    virtual bool Poll() = 0;
    // After a frame: shows the picture.
    virtual void Show(const Engine::RenderTexture& picture) = 0;
    // What the window shows now, read back from the display; null with the reason in `error` when it cannot
    // be.
    virtual std::unique_ptr<Engine::RenderTexture> ReadBack(std::string& error) = 0;
};

// What makes one front end: its program name, the platform it reports, its player scene and the devices it
// connects once the engine runs: other devices, or the controllers a script presses.
struct FrontEndKind {
    std::string program;
    Engine::RuntimePlatform platform = Engine::RuntimePlatform::LinuxPlayer;
    std::function<void()> buildPlayer;
    std::function<void()> connectDevices = {};
    std::function<Controllers()> connectControllers = {};
    // Opens the window of a run with a display, titled with the program's name; null with the reason in
    // `error` when it cannot. Front ends without one always run headless.
    std::function<std::unique_ptr<FrameWindow>(const std::string& title, std::string& error)> openWindow = {};
    // The front end's learner in a training part (see TrainingActivity.hpp); a front end without one refuses
    // --training.
    std::function<Engine::Transform&()> trainingRig = {};
};

// Reads the command line, creates the engine, loads the start-up scene and runs the frame loop, then prints
// the status lines and leaves the room. With a window (unless --headless, or no display is named) the frames
// are paced on the clock and shown in it, and the run lasts until it is closed unless --frames is given.
// Returns the exit code: 2 for a command line or script it refuses, 1 for a window that cannot be opened or a
// picture that cannot be written.
// With --training it runs the shipped training instead (see TrainingActivity.hpp) until the portal scene
// ends the session, and prints the training's status lines.
int Run(int argc, char** argv, const FrontEndKind& kind);

}  // namespace Zyvo::FrontEnd
