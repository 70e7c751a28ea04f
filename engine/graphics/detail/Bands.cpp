/*
 * Spreads numbered pieces of work over a fixed set of threads, started on first need and joined
 * when the process ends. ForEachBand runs small jobs on the caller; for others, Run publishes the
 * job under a mutex, wakes the workers and takes indexes beside them. An atomic counter deals the
 * indexes out, so they finish in no fixed order.
 */
#include "engine/graphics/detail/Bands.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace Zyvo::Engine::detail {
namespace {

class BandPool {
public:
    BandPool() {
        unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        int workers = static_cast<int>(std::min(cores, 8u)) - 1;
        // ZYVO_RASTER_THREADS caps the threads (1 fills on the caller alone), for measurements.
        if (const char* n = std::getenv("ZYVO_RASTER_THREADS")) workers = std::clamp(std::atoi(n), 1, 64) - 1;
        for (int i = 0; i < workers; ++i) _threads.emplace_back([this] { Loop(); });
    }
    ~BandPool() {
        {
            // Set under the mutex, so a worker between testing its condition and going to sleep
            // can't miss the wake-up.
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        for (auto& t : _threads) t.join();
    }
    int Size() const { return static_cast<int>(_threads.size()) + 1; }

    void Run(int count, const std::function<void(int)>& work) {
        // One job at a time: a second caller waits its turn.
        std::lock_guard serial(_runMutex);
        {
            std::lock_guard lock(_mutex);
            _work = &work;
            _count = count;
            _next.store(0);
            // Counts workers, not bands: even one that wakes too late to get an index must check
            // in, so none still reads the job when Run returns or the next one resets the counter.
            _busy = static_cast<int>(_threads.size());
            ++_generation;
        }
        _wake.notify_all();
        Take();
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _busy == 0; });
        _work = nullptr;
    }

private:
    void Take() {
        // With a count of 3, indexes 0, 1 and 2 go out once each; a later claim gets 3 or more and
        // ends that thread's loop.
        for (int i = _next.fetch_add(1); i < _count; i = _next.fetch_add(1)) (*_work)(i);
    }
    void Loop() {
        std::uint64_t seen = 0;
        while (true) {
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _stop || _generation != seen; });
                if (_stop) return;
                seen = _generation;
            }
            Take();
            std::lock_guard lock(_mutex);
            if (--_busy == 0) _done.notify_one();
        }
    }

    std::vector<std::thread> _threads;
    std::mutex _mutex, _runMutex;
    std::condition_variable _wake, _done;
    const std::function<void(int)>* _work = nullptr;
    int _count = 0;
    std::atomic<int> _next{0};
    int _busy = 0;
    std::uint64_t _generation = 0;
    bool _stop = false;
};

BandPool& Pool() {
    static BandPool pool;
    return pool;
}

}  // namespace

int BandWorkers() { return Pool().Size(); }

void ForEachBand(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
    if (Pool().Size() <= 1 || count == 1) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    Pool().Run(count, work);
}

}  // namespace Zyvo::Engine::detail
