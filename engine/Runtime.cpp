/*
 * Wraps the core that does the work and records which engine is running, so that static code can
 * reach it through Current.
 */
#include "engine/Runtime.hpp"

#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

namespace {
Runtime* running = nullptr;
std::uint64_t made = 0;
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : _core(std::make_unique<detail::Core>(std::move(options))), _serial(++made) {
    running = this;
}

Runtime::~Runtime() {
    // The core goes while Current still returns this engine, so code that runs during the teardown
    // can still find it.
    _core.reset();
    running = nullptr;
}

Runtime* Runtime::Current() { return running; }

void Runtime::Frame(double unscaledDeltaSeconds) { _core->Frame(unscaledDeltaSeconds); }
void Runtime::SetFocus(bool focused) { _core->SetFocus(focused); }
void Runtime::SetPause(bool paused) { _core->SetPause(paused); }
bool Runtime::QuitRequested() const { return _core->quitRequested; }
int Runtime::ExitCode() const { return _core->exitCode; }
void Runtime::Shutdown() { _core->Shutdown(); }

FrameHookHandle Runtime::AddHook(FramePhase phase, std::function<void()> action, int order) {
    return _core->AddHook(phase, std::move(action), order);
}
void Runtime::RemoveHook(FrameHookHandle handle) { _core->RemoveHook(handle); }
const RuntimeOptions& Runtime::Options() const { return _core->options; }

}  // namespace Zyvo::Engine
