#pragma once

#include <memory>

#include "core/Event.hpp"
#include "engine/Coroutine.hpp"

namespace Zyvo::Engine {

// Progress of work that ends in a later frame (scene loads and unloads). Coroutines can co_await it.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    // 0 while waiting, 1 when done.
    float Progress() const { return _done ? 1.0f : _progress; }
    // Raised once, in the frame the operation completes.
    Event<AsyncOperation&> OnCompleted;

    // Engine side.
    void SetProgress(float progress) { _progress = progress; }
    void Complete() {
        if (_done) return;
        _done = true;
        OnCompleted.Raise(*this);
    }

private:
    bool _done = false;
    float _progress = 0;
};

struct OperationAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = WaitKind::Operation;
        h.promise().operation = operation.get();
        h.promise().frame = detail::CoroutineFrame();
    }
    void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return {std::move(operation)};
}

}  // namespace Zyvo::Engine
