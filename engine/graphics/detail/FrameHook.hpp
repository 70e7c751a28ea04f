#pragma once

#include <functional>

#include "engine/Ref.hpp"
#include "engine/Runtime.hpp"

namespace Zyvo::Engine::detail {

// Adds a frame hook to the running engine once: `marker` remembers it through an asset of the engine, so a
// new engine (the next test's) gets the hook again.
void EnsureFrameHook(Ref<Object>& marker, FramePhase phase, std::function<void()> action, int order = 0);

}  // namespace Zyvo::Engine::detail
