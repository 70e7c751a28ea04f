#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Cancellation.hpp"

namespace Zyvo::Engine {

// The state of one piece of work handed to a WorkerPool.
class WorkHandle {
public:
    WorkHandle() = default;
    // Asks the work to stop; work that has not started yet never runs.
    void Cancel() const;
    bool IsDone() const;
    bool IsCancelled() const;
    // Blocks until the work has run or was dropped. Not from the engine's frame loop.
    void Wait() const;
    // What the work threw, if anything (OperationCanceledException counts as cancellation).
    std::exception_ptr Error() const;

private:
    friend class WorkerPool;
    struct State;
    explicit WorkHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// A small pool of threads for work off the main thread (parsing, baking, waiting on the network). Work gets a
// cancellation token; results go back with MainThread::Post.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process's shared pool.
    static WorkerPool& Shared();

    WorkHandle Run(std::function<void(const CancellationToken&)> work);
    // Cancels queued and running work and waits for the threads.
    void Shutdown();

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<WorkHandle::State>> _queue;
    std::vector<std::shared_ptr<WorkHandle::State>> _runningWork;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

}  // namespace Zyvo::Engine
