/*
 * Extends the job contract with an undo operation that implementers define.
 */
#pragma once

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class IReversibleJob : public virtual IJob {
public:
    virtual void Undo() = 0;
};

}  // namespace Zyvo::Simulator::Engine
