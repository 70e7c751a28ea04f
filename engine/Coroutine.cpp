/*
 * Passes the public coroutine calls on to the engine core and frees frames that were never
 * released to it. Starts from a component name it as owner; those from Coroutines have none.
 */
#include "engine/Coroutine.hpp"

#include "engine/SceneBehaviour.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    // Its own frame is destroyed before the other's is taken, so without this test self-assignment
    // would destroy the frame it keeps.
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (_handle) _handle.destroy();
}

// Tests current first, so a handle can be asked while there is no core and then reads as not
// running.
bool CoroutineHandle::IsRunning() const {
    return detail::Core::current && detail::Core::current->IsRunning(*this);
}

CoroutineHandle Coroutines::Start(Coroutine routine) {
    return detail::Core::Get().StartCoroutine(std::move(routine), nullptr);
}

void Coroutines::Stop(CoroutineHandle handle) { detail::Core::Get().StopCoroutine(handle); }

CoroutineHandle SceneBehaviour::StartCoroutine(Coroutine routine) {
    return detail::Core::Get().StartCoroutine(std::move(routine), this);
}

void SceneBehaviour::StopCoroutine(CoroutineHandle handle) { detail::Core::Get().StopCoroutine(handle); }

void SceneBehaviour::StopAllCoroutines() {
    if (_coroutineCount > 0) detail::Core::Get().StopCoroutines(*this);
}

namespace detail {

std::int64_t CoroutineFrame() { return Core::Get().time.frameCount; }
bool InEndOfFramePass() { return Core::Get().InEndOfFramePass(); }
double ScaledNow() { return Core::Get().time.time; }
double RealtimeNow() { return Core::Get().time.realtime; }
CoroutineHandle StartNested(Coroutine routine, SceneBehaviour* owner) {
    return Core::Get().StartCoroutine(std::move(routine), owner);
}

}  // namespace detail
}  // namespace Zyvo::Engine
