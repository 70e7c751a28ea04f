/*
 * Registers the action with the current runtime, then fills the marker with an adopted object that
 * turns later calls away; without a runtime both stay untouched.
 */
#include "engine/graphics/detail/FrameHook.hpp"

#include <memory>

#include "engine/Assets.hpp"

namespace Zyvo::Engine::detail {
namespace {
class HookMarker : public Object {
public:
    HookMarker() : Object("FrameHook") {}
};
}  // namespace

void EnsureFrameHook(Ref<Object>& marker, FramePhase phase, std::function<void()> action, int order) {
    Runtime* runtime = Runtime::Current();
    if (!runtime || marker) return;
    runtime->AddHook(phase, std::move(action), order);
    marker = &Assets::Adopt(std::make_unique<HookMarker>());
}

}  // namespace Zyvo::Engine::detail
