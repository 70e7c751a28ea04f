#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "simulation/kernel/SchedulableEvent.hpp"

namespace Zyvo::Simulator::Engine::detail {

// What the event queue orders instead of its events: the time as an ordered integer, the priority, the slot.
struct QueueNode {
    std::uint64_t key;
    std::int32_t priority;
    std::uint32_t slot;
};

// A node in a bucket, with its event's job, so that the job can be warmed long before it runs without
// reading the event.
struct BucketNode {
    QueueNode node;
    const IJob* job;
};

// Events live in slots of fixed chunks, so that they never move while held; a free slot links the next.
union EventSlot {
    EventSlot() {}
    ~EventSlot() {}
    SchedulableEvent event;
    std::uint32_t nextFree;
};

// The bits of a double as an unsigned number in the same order; -0 counts as +0.
inline std::uint64_t TimeKey(double time) {
    std::uint64_t bits = std::bit_cast<std::uint64_t>(time + 0.0);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}
inline double KeyTime(std::uint64_t key) {
    return std::bit_cast<double>((key >> 63) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

// A key of the queue's index of jobs that wait more than once: (job, time as a key, priority).
struct IndexKey {
    std::uint64_t identity;
    std::uint64_t time;
    std::int32_t priority;
    bool operator==(const IndexKey&) const = default;
};
struct IndexHash {
    std::size_t operator()(const IndexKey& key) const noexcept {
        std::uint64_t h = key.identity * 0x9e3779b97f4a7c15u;
        h ^= (key.time + 0x632be59bd9b4e019u + (h << 6) + (h >> 2)) * 0xbf58476d1ce4e5b9u;
        h ^= static_cast<std::uint32_t>(key.priority) * 0x94d049bb133111ebu;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

}  // namespace Zyvo::Simulator::Engine::detail
