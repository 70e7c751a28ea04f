#include "simulation/kernel/SchedulableEvent.hpp"

#include <atomic>

#include "core/Exceptions.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
std::atomic<std::int64_t> sortOrderStart{0};
}

SchedulableEvent::SchedulableEvent(double time, std::shared_ptr<IJob> job, std::int32_t priority)
    : _time(time),
      _priority(priority),
      sortOrder(sortOrderStart.fetch_add(1, std::memory_order_relaxed)),
      _identity(job ? job->JobIdentity() : 0),
      _job(std::move(job)) {}

int SchedulableEvent::CompareTo(const SchedulableEvent* other) const {
    if (other == nullptr) throw ArgumentException("Parameter is not a SchedulableEvent!");
    if (Equal(*this, *other)) return 0;
    return Before(*this, *other) ? -1 : (Before(*other, *this) ? 1 : 0);
}

}  // namespace Zyvo::Simulator::Engine
