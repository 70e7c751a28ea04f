/*
 * Runs queued work on a fixed set of threads and reports the outcome through handles. Run puts a
 * shared state into the queue, a thread in Loop takes it, calls the work and finishes the state,
 * which wakes those in Wait. The pool's mutex guards the queue and the list of running work; each
 * state has its own mutex for its result. Shutdown drops what is queued, cancels what runs and
 * joins the threads.
 */
#include "engine/WorkerPool.hpp"

#include <algorithm>

namespace Zyvo::Engine {

// Shared by the handles and the pool, so the result outlives both the queue entry and the pool
// itself.
struct WorkHandle::State {
    std::function<void(const CancellationToken&)> work;
    CancellationSource cancel;
    mutable std::mutex mutex;
    mutable std::condition_variable finished;
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;

    void Finish(bool wasCancelled, std::exception_ptr thrown) {
        {
            std::lock_guard guard(mutex);
            done = true;
            cancelled = wasCancelled;
            error = std::move(thrown);
            // Releases whatever the work captured now, even if handles keep the state for longer.
            work = nullptr;
        }
        finished.notify_all();
    }
};

void WorkHandle::Cancel() const {
    if (_state) _state->cancel.Cancel();
}

bool WorkHandle::IsDone() const {
    if (!_state) return true;
    std::lock_guard guard(_state->mutex);
    return _state->done;
}

bool WorkHandle::IsCancelled() const {
    if (!_state) return false;
    std::lock_guard guard(_state->mutex);
    return _state->cancelled;
}

void WorkHandle::Wait() const {
    if (!_state) return;
    std::unique_lock lock(_state->mutex);
    _state->finished.wait(lock, [&] { return _state->done; });
}

std::exception_ptr WorkHandle::Error() const {
    if (!_state) return nullptr;
    std::lock_guard guard(_state->mutex);
    return _state->error;
}

WorkerPool::WorkerPool(std::size_t threads) {
    if (threads == 0) threads = 1;
    for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() { Shutdown(); }

WorkerPool& WorkerPool::Shared() {
    // Half the hardware threads, held between 2 and 4: 16 gives 4, 6 gives 3, and an unknown count
    // of 0 gives 2.
    static WorkerPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 2, 4));
    return pool;
}

WorkHandle WorkerPool::Run(std::function<void(const CancellationToken&)> work) {
    auto state = std::make_shared<WorkHandle::State>();
    state->work = std::move(work);
    {
        std::lock_guard guard(_mutex);
        // No thread would pick the work up any more, so the handle comes back done and cancelled
        // and Wait returns at once.
        if (_stopping) {
            state->done = true;
            state->cancelled = true;
            return WorkHandle(state);
        }
        _queue.push_back(state);
    }
    _wake.notify_one();
    return WorkHandle(state);
}

void WorkerPool::Loop() {
    for (;;) {
        std::shared_ptr<WorkHandle::State> item;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_stopping && _queue.empty()) return;
            item = std::move(_queue.front());
            _queue.pop_front();
            // Listed under the same lock that dequeues it, so Shutdown finds the item either in
            // the queue or here.
            _runningWork.push_back(item);
        }
        CancellationToken token = item->cancel.Token();
        bool cancelled = token.IsCancellationRequested();
        std::exception_ptr error;
        // Work cancelled while queued is skipped, yet still reaches Finish, so its waiters wake.
        if (!cancelled) {
            try {
                item->work(token);
            } catch (const OperationCanceledException&) {
                cancelled = true;
            } catch (...) {
                error = std::current_exception();
            }
            // Work that notices the request and simply returns, without throwing, counts as
            // cancelled too.
            cancelled = cancelled || token.IsCancellationRequested();
        }
        {
            std::lock_guard guard(_mutex);
            std::erase(_runningWork, item);
        }
        item->Finish(cancelled, error);
    }
}

void WorkerPool::Shutdown() {
    std::deque<std::shared_ptr<WorkHandle::State>> dropped;
    {
        std::lock_guard guard(_mutex);
        if (_stopping && _threads.empty()) return;
        _stopping = true;
        dropped.swap(_queue);
        for (auto& running : _runningWork) running->cancel.Cancel();
    }
    // Finished outside the lock; otherwise waiters on dropped work would block forever.
    for (auto& item : dropped) item->Finish(true, nullptr);
    _wake.notify_all();
    // Blocks until running work returns, so work must watch its token. Work in the pool must not
    // call this, as a thread cannot join itself.
    for (std::thread& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
    _threads.clear();
}

}  // namespace Zyvo::Engine
