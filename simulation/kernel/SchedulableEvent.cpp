/*
 * Numbers new events from a shared sequence and turns the header's ordering into a three-way
 * result.
 */
#include "simulation/kernel/SchedulableEvent.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/detail/Sequence.hpp"

namespace Zyvo::Simulator::Engine {

SchedulableEvent::SchedulableEvent(double time, std::shared_ptr<IJob> job, std::int32_t priority)
    : SchedulableEvent(time, std::move(job), priority,
                       static_cast<std::int64_t>(detail::Sequence<SchedulableEvent>::Next())) {}

int SchedulableEvent::CompareTo(const SchedulableEvent* other) const {
    if (other == nullptr) throw ArgumentException("Parameter is not a SchedulableEvent!");
    if (Equal(*this, *other)) return 0;
    // At equal times, priority 2 against 1 gives -1. A bare wake-up compared with itself reaches
    // the final 0.
    return Before(*this, *other) ? -1 : (Before(*other, *this) ? 1 : 0);
}

}  // namespace Zyvo::Simulator::Engine
