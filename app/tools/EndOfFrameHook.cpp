/*
 * Registers an action with the current runtime for the end of each frame and takes it off again
 * once.
 */
#include "app/tools/EndOfFrameHook.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Tools {

EndOfFrameHook::EndOfFrameHook(std::function<void()> action) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime) throw InvalidOperationException("A recorder input needs a running engine.");
    _handle = runtime->AddHook(Engine::FramePhase::EndOfFrame, std::move(action));
}

void EndOfFrameHook::Remove() {
    if (!_active) return;
    _active = false;
    // The runtime may already be gone at this point, and then there is nothing to unregister from.
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->RemoveHook(_handle);
}

}  // namespace Zyvo::Tools
