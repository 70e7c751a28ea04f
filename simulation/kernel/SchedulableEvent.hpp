#pragma once

#include <cstdint>
#include <memory>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

namespace detail {
class EventQueue;
}

// One entry of the scheduler's queue: a job (or none, for a bare wake-up) at a simulated time with a
// priority. Events are in a strict total order: earlier time first, then higher priority, then the job of
// larger identity, then the smaller creation number. Two events of the same job, time and priority are
// equal, which the queue refuses as a duplicate.
class SchedulableEvent {
public:
    SchedulableEvent(double time, std::shared_ptr<IJob> job, std::int32_t priority);

    double Time() const { return _time; }
    std::int32_t Priority() const { return _priority; }
    void SetPriority(std::int32_t priority) { _priority = priority; }
    const std::shared_ptr<IJob>& Job() const { return _job; }
    // The creation number: counts every event created in the process.
    std::int64_t SortOrder() const { return sortOrder; }

    // Negative when this event comes first, 0 when equal, positive when the other comes first. A missing
    // other fails with an argument error.
    int CompareTo(const SchedulableEvent* other) const;

    // Strict order: a comes before b.
    static bool Before(const SchedulableEvent& a, const SchedulableEvent& b) {
        if (a._time != b._time) return a._time < b._time;
        if (a._priority != b._priority) return a._priority > b._priority;
        if (a._identity != b._identity) return a._identity > b._identity;
        if (a._identity != 0) return false;  // the same job: equal
        return a.sortOrder < b.sortOrder;
    }
    static bool Equal(const SchedulableEvent& a, const SchedulableEvent& b) {
        return a._identity != 0 && a.Is(b._identity, b._time, b._priority);
    }

private:
    friend class detail::EventQueue;
    bool Is(std::uint64_t identity, double time, std::int32_t priority) const {
        return _identity == identity && _time == time && _priority == priority;
    }
    // With its creation number already drawn.
    SchedulableEvent(double time, std::shared_ptr<IJob> job, std::int32_t priority, std::int64_t order)
        : _time(time),
          _priority(priority),
          sortOrder(order),
          _identity(job ? job->JobIdentity() : 0),
          _job(std::move(job)) {}

    double _time;
    std::int32_t _priority;
    // Queued while its job waited in another queue: not counted in the job's waiting events.
    bool _stray = false;
    std::int64_t sortOrder;
    // The job's identity, 0 for none: bare wake-ups come after jobs and among themselves in creation order.
    std::uint64_t _identity;
    std::shared_ptr<IJob> _job;
};

}  // namespace Zyvo::Simulator::Engine
