#pragma once

#include <cstddef>
#include <functional>

namespace Zyvo::Engine {

// The hand-over from worker and network threads to the engine's thread: posted closures run at the start of
// the next frame, in the order posted. Posts that a frame's closures make run in the frame after. Posts still
// pending when an engine starts or stops (left over from an earlier one) are dropped.
class MainThread {
public:
    // Safe from any thread.
    static void Post(std::function<void()> action);
    // The thread that runs the engine (true anywhere while no engine runs).
    static bool IsMainThread();
    static std::size_t Pending();

    // Engine side: runs what was posted before the call; drops everything pending.
    static void RunPending();
    static void Discard();
};

}  // namespace Zyvo::Engine
