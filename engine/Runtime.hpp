#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.hpp"

namespace Zyvo::Engine {

namespace detail {
class Core;
}

// Where a frame hook runs in the frame (see Runtime::Frame).
enum class FramePhase {
    // First thing in the frame, before posted closures: input and tracking are latched here.
    FrameStart,
    // After posted closures: polling of requests that finish on the main thread.
    Poll,
    // In each fixed step, after FixedUpdate: the physics step with its contact callbacks.
    FixedStep,
    // After the fixed steps, before Update: UI event dispatch.
    PreUpdate,
    // After LateUpdate: cameras and post-render work.
    Render,
    // After the end-of-frame coroutines, before the deferred destroys.
    EndOfFrame,
};
constexpr int FramePhaseCount = 6;

struct FrameHookHandle {
    std::uint64_t id = 0;
};

struct RuntimeOptions {
    std::string identifier = "com.zyvo.app";
    std::string productName = "Zyvo";
    std::string companyName = "Zyvo";
    std::string version = "1.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::vector<std::string> commandLine;
    // Empty folders take the defaults: persistent data under $XDG_DATA_HOME (or ~/.local/share), temporary
    // data under the system's temporary folder, stored settings under $XDG_CONFIG_HOME (or ~/.config), each
    // in a folder named by the identifier; packaged data beside the executable in "Data".
    std::string persistentDataPath;
    std::string temporaryCachePath;
    std::string dataPath;
    std::string settingsFolder;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

// The engine: owns the scenes, their objects, time and the application services, and runs the frame loop on
// the thread that created it. One exists at a time; the static facades (Time, SceneManager, Application,
// StoredSettings, Resources, ...) act on it.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running engine, or null.
    static Runtime* Current();

    // One frame of `unscaledDeltaSeconds` real time: posted closures, scene loads with awake/enable, start,
    // 0..n fixed steps (fixed update, physics), update, coroutines, late update, render, end-of-frame
    // coroutines, deferred destroys.
    void Frame(double unscaledDeltaSeconds);

    // Application state changes, sent to the behaviours.
    void SetFocus(bool focused);
    void SetPause(bool paused);
    bool QuitRequested() const;
    int ExitCode() const;
    // Sends the quit callbacks, saves the stored settings and destroys every scene object. Also done by the
    // destructor.
    void Shutdown();

    // A callback at a fixed place in every frame; lower `order` runs first, then the order of adding.
    FrameHookHandle AddHook(FramePhase phase, std::function<void()> action, int order = 0);
    void RemoveHook(FrameHookHandle handle);

    const RuntimeOptions& Options() const;
    // Which engine of the process this is, counted from 1 in the order they were made: a later engine that
    // takes the address of an earlier one has another.
    std::uint64_t Serial() const { return _serial; }

private:
    std::unique_ptr<detail::Core> _core;
    std::uint64_t _serial;
};

}  // namespace Zyvo::Engine
