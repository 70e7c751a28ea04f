#pragma once

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// Offered to applications; no job of the kernel implements it.
class ISkippableJob : public virtual IJob {
public:
    virtual void Skip() = 0;
};

}  // namespace Zyvo::Simulator::Engine
