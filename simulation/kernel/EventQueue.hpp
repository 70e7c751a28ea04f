#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/SmallVector.hpp"
#include "simulation/kernel/SchedulableEvent.hpp"

namespace Zyvo::Simulator::Engine {

// The scheduler's queue: a binary heap in the total order of SchedulableEvent that refuses an event equal
// to one it holds. An event taken out to run still counts as held until it is released, so a job that
// queues itself again at its own time and priority while it runs is refused too.
class EventQueue {
public:
    // The event being run, between Take and its destruction.
    class Taken {
    public:
        Taken(EventQueue& queue);
        ~Taken();
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;
        SchedulableEvent& operator*() { return _event; }
        SchedulableEvent* operator->() { return &_event; }

    private:
        EventQueue& _queue;
        SchedulableEvent _event;
    };

    EventQueue() = default;
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;
    ~EventQueue() { Clear(); }

    // Fails with an argument error, leaving the queue unchanged, when an equal event is held.
    void Add(SchedulableEvent event);
    // The earliest event; null when empty.
    const SchedulableEvent* Min() const { return _heap.empty() ? nullptr : &_heap.front(); }
    std::size_t Count() const { return _heap.size(); }
    bool Empty() const { return _heap.empty(); }
    // Removes the earliest event without running it.
    void RemoveMin();
    // Removes every event the predicate accepts; returns how many.
    template <class Predicate>
    std::size_t RemoveWhere(Predicate predicate) {
        std::size_t before = _heap.size();
        auto keep = std::partition(_heap.begin(), _heap.end(), [&](const SchedulableEvent& e) { return !predicate(e); });
        for (auto it = keep; it != _heap.end(); ++it) Forget(*it);
        _heap.erase(keep, _heap.end());
        std::make_heap(_heap.begin(), _heap.end(), Later{});
        return before - _heap.size();
    }
    void Clear();
    // The held events in no particular order.
    const std::vector<SchedulableEvent>& Items() const { return _heap; }

private:
    struct Later {
        bool operator()(const SchedulableEvent& a, const SchedulableEvent& b) const {
            return SchedulableEvent::Before(b, a);
        }
    };
    bool Holds(const SchedulableEvent& event) const;
    static void Remember(const SchedulableEvent& event) {
        if (event.Job()) ++event.Job()->_queued;
    }
    static void Forget(const SchedulableEvent& event) {
        if (event.Job()) --event.Job()->_queued;
    }
    SchedulableEvent PopMin();

    std::vector<SchedulableEvent> _heap;
    SmallVector<const SchedulableEvent*, 4> _taken;
};

}  // namespace Zyvo::Simulator::Engine
