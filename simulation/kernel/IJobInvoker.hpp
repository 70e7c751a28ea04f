/*
 * Decouples code that hands over a shared job from whatever class takes it.
 */
#pragma once

#include <memory>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class IJobInvoker {
public:
    virtual ~IJobInvoker() = default;
    virtual void InvokeJob(std::shared_ptr<IJob> job) = 0;
};

}  // namespace Zyvo::Simulator::Engine
