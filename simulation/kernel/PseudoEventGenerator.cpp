/*
 * Works out which periodic events fall in a time window and executes them in order of time. Update
 * computes occurrences afresh from each registration's start and period, so nothing is remembered
 * between calls and the owner must pass adjoining windows to avoid gaps or repeats.
 */
#include "simulation/kernel/PseudoEventGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
void CheckPeriod(double period) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(period > 0)) {
        throw ArgumentOutOfRangeException::For(
            "thePeriod", "The period of a pseudo event must be greater than 0, was " + ToText(period));
    }
}
}  // namespace

void PseudoEventGenerator::generatePeriodAt(double theStartTime, double thePeriod,
                                            std::shared_ptr<IPseudoEvent> theEvent) {
    CheckPeriod(thePeriod);
    _comingEvents.emplace_back(theStartTime, thePeriod, std::move(theEvent));
}

void PseudoEventGenerator::cancel(const std::shared_ptr<IPseudoEvent>& theEvent) {
    auto found = std::find_if(_comingEvents.begin(), _comingEvents.end(),
                              [&](const IPseudoEventKeeper& keeper) { return keeper.Event == theEvent; });
    if (found != _comingEvents.end()) _comingEvents.erase(found);
}

void PseudoEventGenerator::Update(double theCurrentTime, double theDelta) {
    const double end = theCurrentTime + theDelta;
    std::vector<std::pair<double, std::shared_ptr<IPseudoEvent>>> due;
    for (const IPseudoEventKeeper& keeper : _comingEvents) {
        if (keeper.StartTime > end) continue;
        CheckPeriod(keeper.Period);
        double first = keeper.StartTime;
        if (theCurrentTime > keeper.StartTime) {
            // Rounds up to the first occurrence not before the window. Start 2, period 5, time 9:
            // 7 / 5 = 1.4 becomes 2, so the first is 12; with a delta of 10, 12 and 17 are due.
            const double periods = std::ceil((theCurrentTime - keeper.StartTime) / keeper.Period);
            if (periods > std::numeric_limits<std::int32_t>::max()) {
                throw std::overflow_error("Arithmetic operation resulted in an overflow.");
            }
            first = keeper.StartTime + keeper.Period * static_cast<std::int32_t>(periods);
        }
        for (std::int64_t i = 0;; ++i) {
            // Multiplying from the first occurrence avoids the rounding error that repeated
            // addition would build up.
            const double occurrence = first + keeper.Period * static_cast<double>(i);
            if (!(occurrence < end)) break;
            due.emplace_back(occurrence, keeper.Event);
        }
    }
    // Stable, so occurrences at equal times run in registration order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Runs from the collected list, so an event may register or cancel others without disturbing
    // this loop; one cancelled here still runs if already collected.
    for (const auto& [occurrence, event] : due) event->Execute(theCurrentTime, occurrence);
}

}  // namespace Zyvo::Simulator::Engine
