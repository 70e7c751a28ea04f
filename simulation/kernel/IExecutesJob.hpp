#pragma once

#include <memory>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

// Something a job works on, which remembers that job.
class IExecutesJob {
public:
    virtual ~IExecutesJob() = default;

    virtual std::shared_ptr<IJob> CurrentJob() const = 0;
    virtual void SetCurrentJob(std::shared_ptr<IJob> job) = 0;
};

}  // namespace Zyvo::Simulator::Engine
