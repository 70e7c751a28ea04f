#pragma once

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// The base of the composite and interact jobs: Start raises JobStarted, Finish raises JobFinished.
class BaseJob : public virtual IJob {
public:
    explicit BaseJob(SimContext* context) : _ctxt(context) {}

    void Execute() override {}
    virtual void Start() { JobStarted.Raise(*this); }
    virtual void Finish() { JobFinished.Raise(*this); }
    void Dispose() override {}
    SimContext* Context() const { return _ctxt; }

protected:
    SimContext* _ctxt;
};

}  // namespace Zyvo::Simulator::Engine
