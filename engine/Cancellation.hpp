#pragma once

#include <atomic>
#include <memory>

#include "core/Exceptions.hpp"

namespace Zyvo::Engine {

class OperationCanceledException : public InvalidOperationException {
public:
    OperationCanceledException() : InvalidOperationException("The operation was canceled.") {}
};

// Read side of a cancellation request. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return _flag && _flag->load(std::memory_order_acquire); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<std::atomic<bool>> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<std::atomic<bool>> _flag;
};

// Requests cancellation of the work that holds its tokens. Safe from any thread.
class CancellationSource {
public:
    CancellationSource() : _flag(std::make_shared<std::atomic<bool>>(false)) {}
    CancellationToken Token() const { return CancellationToken(_flag); }
    void Cancel() { _flag->store(true, std::memory_order_release); }
    bool IsCancellationRequested() const { return _flag->load(std::memory_order_acquire); }

private:
    std::shared_ptr<std::atomic<bool>> _flag;
};

}  // namespace Zyvo::Engine
