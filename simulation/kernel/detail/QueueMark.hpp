#pragma once

#include <cstdint>

namespace Zyvo::Simulator::Engine {
class IJob;
}

namespace Zyvo::Simulator::Engine::detail {

class EventQueue;

// What an event queue keeps in each job: how many of its events wait in the queue `holder` (not those being
// run), and where: the one in slot `lone`, or all of them in the queue's index. The spare bit holds the job's
// own Ignore flag, so that the mark adds nothing to a job's size.
struct QueueMark {
    std::uint32_t queued : 31 = 0;
    std::uint32_t ignore : 1 = 0;
    std::uint32_t lone = 0;
    const EventQueue* holder = nullptr;
};

// The queue's only way to a job's mark.
inline QueueMark& MarkOf(IJob& job);
inline const QueueMark& MarkOf(const IJob& job);

}  // namespace Zyvo::Simulator::Engine::detail
