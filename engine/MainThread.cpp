/*
 * Holds posted closures until RunPending executes them on its caller's thread. Post appends to one
 * buffer under the mutex; RunPending swaps that buffer out and walks it unlocked. Discard empties
 * the waiting buffer without running it.
 */
#include "engine/MainThread.hpp"

#include <mutex>
#include <vector>

#include "engine/Console.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {
namespace {

struct Queue {
    // Guards pending only. The running buffer is walked outside the lock, so RunPending must not
    // be nested or called from two threads at once.
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    // Swapped in while running, so a steady flow of posts reuses both buffers.
    std::vector<std::function<void()>> running;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    Queue& queue = TheQueue();
    std::lock_guard guard(queue.mutex);
    queue.pending.push_back(std::move(action));
}

bool MainThread::IsMainThread() {
    auto* core = detail::Core::current;
    return !core || std::this_thread::get_id() == core->mainThread;
}

std::size_t MainThread::Pending() {
    Queue& queue = TheQueue();
    std::lock_guard guard(queue.mutex);
    return queue.pending.size();
}

void MainThread::RunPending() {
    Queue& queue = TheQueue();
    {
        std::lock_guard guard(queue.mutex);
        if (queue.pending.empty()) return;
        // Closures may call Post while they run: their additions land in pending, not in the
        // vector being walked.
        queue.running.swap(queue.pending);
    }
    for (auto& action : queue.running) {
        // Catching per closure lets the rest still run and the clear below be reached.
        try {
            action();
        } catch (const std::exception& error) {
            Console::LogException(error);
        } catch (...) {
            Console::LogError("A posted closure threw something that is not an exception.");
        }
    }
    queue.running.clear();
}

void MainThread::Discard() {
    Queue& queue = TheQueue();
    // Outlives the locked block, so captured objects are destroyed after unlocking and their
    // destructors may call Post without deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard guard(queue.mutex);
        dropped.swap(queue.pending);
    }
}

}  // namespace Zyvo::Engine
