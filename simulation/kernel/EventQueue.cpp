#include "simulation/kernel/EventQueue.hpp"

#include "core/Exceptions.hpp"

namespace Zyvo::Simulator::Engine {

EventQueue::Taken::Taken(EventQueue& queue) : _queue(queue), _event(queue.PopMin()) {
    _queue._taken.push_back(&_event);
}

EventQueue::Taken::~Taken() {
    auto& taken = _queue._taken;
    for (std::size_t i = taken.size(); i-- > 0;) {
        if (taken[i] == &_event) {
            taken.erase(i);
            break;
        }
    }
    Forget(_event);
}

void EventQueue::Add(SchedulableEvent event) {
    if (event.Job() && event.Job()->_queued > 0 && Holds(event)) {
        throw ArgumentException("An entry with the same key already exists.");
    }
    Remember(event);
    _heap.push_back(std::move(event));
    std::push_heap(_heap.begin(), _heap.end(), Later{});
}

bool EventQueue::Holds(const SchedulableEvent& event) const {
    for (const SchedulableEvent* taken : _taken) {
        if (SchedulableEvent::Equal(*taken, event)) return true;
    }
    for (const SchedulableEvent& held : _heap) {
        if (SchedulableEvent::Equal(held, event)) return true;
    }
    return false;
}

SchedulableEvent EventQueue::PopMin() {
    std::pop_heap(_heap.begin(), _heap.end(), Later{});
    SchedulableEvent event = std::move(_heap.back());
    _heap.pop_back();
    return event;
}

void EventQueue::RemoveMin() { Forget(PopMin()); }

void EventQueue::Clear() {
    for (const SchedulableEvent& event : _heap) Forget(event);
    _heap.clear();
}

}  // namespace Zyvo::Simulator::Engine
