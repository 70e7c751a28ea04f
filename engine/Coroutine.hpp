#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Zyvo::Engine {

class SceneBehaviour;
class AsyncOperation;
namespace detail {
class Core;
}

// What a suspended coroutine waits for.
enum class WaitKind : std::uint8_t {
    NextFrame,
    ScaledSeconds,
    RealtimeSeconds,
    Until,
    While,
    EndOfFrame,
    Coroutine,
    Operation,
};

// Identifies a started coroutine; generation-checked, so it reads as not running once the coroutine ended.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    friend bool operator==(CoroutineHandle, CoroutineHandle) = default;

private:
    friend class detail::Core;
    CoroutineHandle(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The engine's coroutine: a function that returns Coroutine and waits with co_await on NextFrame,
// WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, WaitForEndOfFrame, another coroutine or an
// asynchronous operation. It does nothing until started with SceneBehaviour::StartCoroutine (or the engine's
// Coroutines::Start); a Coroutine that is never started is simply discarded.
class Coroutine {
public:
    struct promise_type {
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitKind wait = WaitKind::NextFrame;
        std::int64_t frame = 0;
        double until = 0;
        const std::function<bool()>* predicate = nullptr;
        CoroutineHandle awaited;
        const AsyncOperation* operation = nullptr;
        std::exception_ptr error;
        SceneBehaviour* owner = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    ~Coroutine();

    explicit operator bool() const { return static_cast<bool>(_handle); }
    // Gives the frame to the scheduler.
    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }

private:
    explicit Coroutine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

namespace detail {
// The time values the waits measure against, kept by the running engine.
std::int64_t CoroutineFrame();
bool InEndOfFramePass();
double ScaledNow();
double RealtimeNow();
CoroutineHandle StartNested(Coroutine routine, SceneBehaviour* owner);
}  // namespace detail

// Resumes in the next frame, after the updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::NextFrame;
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};

// Resumes in the first frame at which the given span of scaled game time has passed.
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::ScaledSeconds;
        h.promise().until = detail::ScaledNow() + seconds;
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};

// The same in real (unscaled) time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealtimeSeconds;
        h.promise().until = detail::RealtimeNow() + seconds;
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise tests it once per frame, after the updates.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Until;
        h.promise().predicate = &condition;
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};

// Goes on once the condition no longer holds.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::While;
        h.promise().predicate = &condition;
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after rendering and before the deferred destroys.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::EndOfFrame;
        h.promise().frame = detail::CoroutineFrame() + (detail::InEndOfFramePass() ? 1 : 0);
    }
    void await_resume() const noexcept {}
};

// co_await on a handle waits until that coroutine has ended.
struct CoroutineAwaiter {
    CoroutineHandle awaited;
    bool await_ready() const { return !awaited.IsRunning(); }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Coroutine;
        h.promise().awaited = awaited;
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};
inline CoroutineAwaiter operator co_await(CoroutineHandle handle) { return {handle}; }

// co_await on a Coroutine starts it at once, for the same owner, and waits until it has ended.
struct NestedCoroutineAwaiter {
    Coroutine routine;
    CoroutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Coroutine::Handle h) {
        started = detail::StartNested(std::move(routine), h.promise().owner);
        if (!started.IsRunning()) return false;
        h.promise().wait = WaitKind::Coroutine;
        h.promise().awaited = started;
        h.promise().frame = detail::CoroutineFrame();
        return true;
    }
    void await_resume() const noexcept {}
};
inline NestedCoroutineAwaiter operator co_await(Coroutine&& routine) { return {std::move(routine), {}}; }

// Coroutines without an owning component: they run until they end, are stopped, or the engine shuts down.
class Coroutines {
public:
    static CoroutineHandle Start(Coroutine routine);
    static void Stop(CoroutineHandle handle);
};

}  // namespace Zyvo::Engine
