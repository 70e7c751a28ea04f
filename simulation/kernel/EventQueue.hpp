#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "simulation/kernel/SchedulableEvent.hpp"

namespace Zyvo::Simulator::Engine {

// The scheduler's queue: a heap in the total order of SchedulableEvent that refuses an event equal to one
// it holds. An event taken out to run still counts as held until it is released, so a job that queues
// itself again at its own time and priority while it runs is refused too.
//
// The heap holds 16-byte nodes (the time as an ordered integer, the priority, a slot) in four-way groups
// of one cache line each; the events themselves stay put in slots, so that sifting moves no job pointers.
class EventQueue {
public:
    // The event being run, from its construction, which takes the earliest event out of the heap, to its
    // destruction. Taken events form a stack, as nested passes do.
    class Taken {
    public:
        Taken(EventQueue& queue);
        ~Taken();
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
        SchedulableEvent& operator*() { return _queue.At(_slot); }
        SchedulableEvent* operator->() { return &_queue.At(_slot); }

    private:
        friend class EventQueue;
        EventQueue& _queue;
        std::uint32_t _slot;
        Taken* _below;
    };

    // The held events in no particular order.
    class Range {
    public:
        class iterator {
        public:
            using value_type = SchedulableEvent;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            const SchedulableEvent& operator*() const { return _queue->At(_queue->_nodes[_index].slot); }
            const SchedulableEvent* operator->() const { return &**this; }
            iterator& operator++() {
                ++_index;
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++_index;
                return before;
            }
            friend bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

        private:
            friend class Range;
            iterator(const EventQueue* queue, std::size_t index) : _queue(queue), _index(index) {}
            const EventQueue* _queue = nullptr;
            std::size_t _index = 0;
        };
        iterator begin() const { return {_queue, 0}; }
        iterator end() const { return {_queue, _queue->_size}; }
        std::size_t size() const { return _queue->_size; }

    private:
        friend class EventQueue;
        explicit Range(const EventQueue* queue) : _queue(queue) {}
        const EventQueue* _queue;
    };

    EventQueue() = default;
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;
    ~EventQueue();

    // Fails with an argument error, leaving the queue unchanged, when an equal event is held.
    void Add(SchedulableEvent event);
    // The same as Add(SchedulableEvent(time, job, priority)), building the event in its place.
    void Add(double time, std::shared_ptr<IJob> job, std::int32_t priority);
    // The earliest event; null when empty.
    const SchedulableEvent* Min() const { return _size == 0 ? nullptr : &At(_nodes[0].slot); }
    // Whether the earliest event is at or before the given time; read from the heap, without touching the event.
    bool MinDueBy(double time) const { return _size != 0 && _nodes[0].key <= TimeKey(time); }
    // The time of the earliest event; the queue must not be empty.
    double MinTime() const { return KeyTime(_nodes[0].key); }
    std::size_t Count() const { return _size; }
    bool Empty() const { return _size == 0; }
    // Removes the earliest event without running it.
    void RemoveMin();
    // Removes every event the predicate accepts; returns how many.
    template <class Predicate>
    std::size_t RemoveWhere(Predicate predicate) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _size; ++i) {
            if (predicate(At(_nodes[i].slot))) {
                Forget(_nodes[i].slot);
            } else {
                _nodes[kept++] = _nodes[i];
            }
        }
        std::size_t removed = _size - kept;
        _size = kept;
        if (removed != 0) Heapify();
        return removed;
    }
    void Clear();
    Range Items() const { return Range(this); }
    // Starts loading what the next two events to run will touch: the job of the earliest event and the slot of
    // the one after it. In a long queue both are cold by the time they run.
    void Prefetch() const;

private:
    struct Node {
        std::uint64_t key;
        std::int32_t priority;
        std::uint32_t slot;
    };
    // Events live in slots of fixed chunks, so that they never move while held; a free slot links the next.
    union Slot {
        Slot() {}
        ~Slot() {}
        SchedulableEvent event;
        std::uint32_t nextFree;
    };
    static constexpr std::uint32_t ChunkBits = 10;
    static constexpr std::uint32_t ChunkSize = 1u << ChunkBits;
    static constexpr std::uint32_t NoSlot = 0xffffffffu;

    // The bits of a double as an unsigned number in the same order; -0 counts as +0.
    static std::uint64_t TimeKey(double time) {
        std::uint64_t bits = std::bit_cast<std::uint64_t>(time + 0.0);
        return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
    }
    static double KeyTime(std::uint64_t key) {
        return std::bit_cast<double>((key >> 63) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key);
    }
    const SchedulableEvent& At(std::uint32_t slot) const {
        return _chunks[slot >> ChunkBits][slot & (ChunkSize - 1)].event;
    }
    SchedulableEvent& At(std::uint32_t slot) { return _chunks[slot >> ChunkBits][slot & (ChunkSize - 1)].event; }
    bool Before(const Node& a, const Node& b) const {
        if (a.key != b.key) [[likely]]
            return a.key < b.key;
        return TieBefore(a, b);
    }
    // The index of the earliest of the four nodes from first on; the times decide without a branch unless two
    // of them are equal.
    std::size_t EarliestOfFour(std::size_t first) const {
        const Node* group = _nodes + first;
        std::uint64_t k0 = group[0].key, k1 = group[1].key, k2 = group[2].key, k3 = group[3].key;
        // Masks instead of conditions, so that the compiler emits no branch the data would mispredict.
        std::uint64_t lower01 = -static_cast<std::uint64_t>(k1 < k0);
        std::uint64_t lower23 = -static_cast<std::uint64_t>(k3 < k2);
        std::uint64_t ka = k0 ^ ((k0 ^ k1) & lower01);
        std::uint64_t kb = k2 ^ ((k2 ^ k3) & lower23);
        std::uint64_t a = lower01 & 1;
        std::uint64_t b = 2 + (lower23 & 1);
        std::uint64_t best = a ^ ((a ^ b) & -static_cast<std::uint64_t>(kb < ka));
        if ((k0 == k1) | (k2 == k3) | (ka == kb)) [[unlikely]]
            return EarliestOf(first, 4);
        return first + best;
    }
    // The same, comparing fully, for count nodes.
    std::size_t EarliestOf(std::size_t first, std::size_t count) const;
    [[gnu::noinline]] bool TieBefore(const Node& a, const Node& b) const;
    // Whether an event of this job, time and priority is held.
    bool Holds(const IJob& job, double time, std::int32_t priority) const;
    void Refuse(const IJob* job, double time, std::int32_t priority) const {
        if (job != nullptr && (_taken != nullptr || job->_queued != 0) && Holds(*job, time, priority)) Duplicate();
    }
    [[noreturn]] static void Duplicate();
    // A free slot, made when there is none.
    std::uint32_t FreeSlot();
    void Insert(std::uint32_t slot);
    // Destroys the event of a slot that has left the heap and frees the slot.
    void Release(std::uint32_t slot);
    // The same for a waiting event, which no longer counts in its job's number of waiting events.
    void Forget(std::uint32_t slot);
    // Removes the root node; the caller has taken care of its slot.
    void PopRoot();
    void Heapify();
    void Reserve(std::size_t count);

    // The node array is placed so that the four children of a node share one cache line.
    Node* _nodes = nullptr;
    void* _block = nullptr;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
    std::vector<std::unique_ptr<Slot[]>> _chunks;
    std::uint32_t _free = NoSlot;
    std::uint32_t _slots = 0;
    Taken* _taken = nullptr;
};

}  // namespace Zyvo::Simulator::Engine
