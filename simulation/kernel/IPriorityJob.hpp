#pragma once

#include <cstdint>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// A job that carries its own scheduling priority (higher runs first at one simulated time).
class IPriorityJob : public virtual IJob {
public:
    virtual std::int32_t Priority() const = 0;
    virtual void SetPriority(std::int32_t value) = 0;
};

}  // namespace Zyvo::Simulator::Engine
