/*
 * Runs two kinds of job that complete within Execute: each raises JobStarted, acts only when its
 * context has an engine, and raises JobFinished either way, so a composite waiting on the job
 * still moves on.
 */
#include "simulation/kernel/LogJob.hpp"

#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/PauseEngineJob.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

void LogJob::Execute() {
    JobStarted.Raise(*this);
    if (_context != nullptr && _context->Engine()) {
        KernelLog::Log(ToText(_context->Engine()->SimulatedTime()) + "seconds:" + message);
    }
    JobFinished.Raise(*this);
}

void PauseEngineJob::Execute() {
    JobStarted.Raise(*this);
    if (context != nullptr && context->Engine()) context->Engine()->Pause();
    JobFinished.Raise(*this);
}

}  // namespace Zyvo::Simulator::Engine
