#pragma once

#include <array>
#include <cstddef>

#include "simulation/kernel/ActionJob.hpp"

namespace Zyvo::Simulator::Engine::detail::JobLayout {

// Where a job made by MakeJob<ActionJob> keeps what the scheduler touches when it runs it, in bytes from its
// IJob: the block starts with the shared count, then comes the ActionJob, whose virtual base IJob is last.
// The kernel's tests check each offset against a real job.

// The shared count ahead of the object in a block of allocate_shared: its table pointer and two counters.
inline constexpr std::ptrdiff_t SharedCount = sizeof(void*) + 2 * sizeof(int);
// The ActionJob's own members, ahead of its IJob.
inline constexpr std::ptrdiff_t ActionPart = static_cast<std::ptrdiff_t>(sizeof(ActionJob) - sizeof(IJob));
// From the start of the block to the IJob.
inline constexpr std::ptrdiff_t Front = SharedCount + ActionPart;

// One address per cache line from the start of the block to the last byte of the IJob: lines apart, the last
// at that byte, so that none is left out.
template <std::size_t LineSize>
constexpr auto WarmOffsets() {
    constexpr std::ptrdiff_t from = -Front;
    constexpr std::ptrdiff_t to = static_cast<std::ptrdiff_t>(sizeof(IJob)) - 1;
    constexpr std::ptrdiff_t line = LineSize;
    std::array<std::ptrdiff_t, (to - from + line - 1) / line + 1> offsets{};
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i)
        offsets[i] = from + static_cast<std::ptrdiff_t>(i) * line;
    offsets.back() = to;
    return offsets;
}

}  // namespace Zyvo::Simulator::Engine::detail::JobLayout
