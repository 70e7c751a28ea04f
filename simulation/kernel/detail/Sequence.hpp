#pragma once

#include <atomic>
#include <cstdint>

namespace Zyvo::Simulator::Engine::detail {

// Process-wide unique numbers, increasing on each thread. A thread takes them from the shared counter in
// blocks, so handing one out is usually a plain increment; a single-threaded run sees 1, 2, 3, ...
template <class Tag>
class Sequence {
public:
    static std::uint64_t Next() {
        thread_local std::uint64_t next = 0;
        thread_local std::uint64_t end = 0;
        if (next == end) {
            next = counter.fetch_add(Block, std::memory_order_relaxed);
            end = next + Block;
        }
        return next++;
    }

private:
    static constexpr std::uint64_t Block = 1024;
    static inline std::atomic<std::uint64_t> counter{1};
};

}  // namespace Zyvo::Simulator::Engine::detail
