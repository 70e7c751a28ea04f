#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Console.hpp"
#include "engine/Runtime.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Engine::Testing {

// A running engine for a test: scenes built in code, frames and fixed steps stepped with virtual time, the
// console captured, and every folder (stored settings, persistent and temporary data) in a fresh temporary
// folder that is removed afterwards. Console echo is off unless ZYVO_CONSOLE_ECHO is set.
class World {
public:
    // Folders left empty in the options are placed in the world's own folder.
    explicit World(RuntimeOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& GetRuntime() { return *_runtime; }
    const std::filesystem::path& Folder() const { return _folder; }
    // Keeps the folder after the world ends (to reopen it in a second world).
    void KeepFolder() { _keepFolder = true; }

    // A new active scene object, optionally under a parent.
    SceneObject& Create(std::string name, Transform* parent = nullptr);
    // Runs `build`, then Awake and OnEnable of everything it made: fields set in it are in place when they
    // run.
    void Build(const std::function<void()>& build);
    int AddScene(std::string name, SceneBuilder builder) {
        return SceneManager::AddToBuild(std::move(name), std::move(builder));
    }

    // Frames of `deltaSeconds` real time each; by default one fixed step per frame at time scale 1.
    void Step(int frames = 1, double deltaSeconds = 0);
    // Frames of `deltaSeconds` until at least `seconds` of real time have passed.
    void StepSeconds(double seconds, double deltaSeconds = 0);
    // Frames until the condition holds, at most `maxFrames`; false when it never did.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000, double deltaSeconds = 0);

    ConsoleCapture& Console() { return _console; }
    void SetFocus(bool focused) { _runtime->SetFocus(focused); }
    void SetPause(bool paused) { _runtime->SetPause(paused); }

private:
    double Delta(double given) const;

    std::filesystem::path _folder;
    bool _keepFolder = false;
    bool _echo = true;
    ConsoleCapture _console;
    std::unique_ptr<Runtime> _runtime;
};

}  // namespace Zyvo::Engine::Testing
