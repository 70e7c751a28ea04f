#pragma once

#include <functional>

#include "engine/Runtime.hpp"

namespace Zyvo::Tools {

// An action at the end of every frame of the running engine, until removed or destroyed. Main thread only.
class EndOfFrameHook {
public:
    // Throws InvalidOperationException when no engine runs.
    explicit EndOfFrameHook(std::function<void()> action);
    ~EndOfFrameHook() { Remove(); }
    EndOfFrameHook(const EndOfFrameHook&) = delete;
    EndOfFrameHook& operator=(const EndOfFrameHook&) = delete;

    // Nothing after the first call.
    void Remove();

private:
    Engine::FrameHookHandle _handle;
    bool _active = true;
};

}  // namespace Zyvo::Tools
