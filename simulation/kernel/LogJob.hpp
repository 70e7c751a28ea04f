/*
 * Declares a job that owns its message text but holds its context as a plain pointer, so the
 * context must outlive Execute; a null one is allowed and makes the job write nothing.
 */
#pragma once

#include <string>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// Writes one log line with the simulated time: "<time>seconds:<message>".
class LogJob : public virtual IJob {
public:
    LogJob(SimContext* context, std::string message) : message(std::move(message)), _context(context) {}

    void Execute() override;
    void Dispose() override {}
    std::string ToString() const override { return "LogJob  " + message; }
    SimContext* Context() const { return _context; }
    void SetContext(SimContext* context) { _context = context; }

private:
    std::string message;
    SimContext* _context;
};

}  // namespace Zyvo::Simulator::Engine
