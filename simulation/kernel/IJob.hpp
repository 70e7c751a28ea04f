#pragma once

#include <cstdint>
#include <string>

#include "simulation/kernel/JobSignal.hpp"
#include "simulation/kernel/detail/QueueMark.hpp"
#include "simulation/kernel/detail/Sequence.hpp"

namespace Zyvo::Simulator::Engine {

// The unit of work of the kernel. Jobs are shared (std::shared_ptr); every job and every driver of jobs
// follows the job contract: JobStarted when the work begins, JobFinished when it is done (possibly inside
// Execute), and the driver that executed a job disposes it after it finished. Dispose may be called more
// than once. Every notification passes the job itself. Job classes derive from it virtually
// (`public virtual IJob`), so that a job with several job interfaces has one IJob.
class IJob {
public:
    IJob() : _identity(detail::Sequence<IJob>::Next()) {}
    IJob(const IJob&) = delete;
    IJob& operator=(const IJob&) = delete;
    virtual ~IJob() = default;

    virtual void Execute() = 0;
    virtual void Dispose() = 0;

    // Set before the job runs: the engine then skips it.
    bool Ignore() const { return _mark.ignore != 0; }
    void SetIgnore(bool value) { _mark.ignore = value ? 1 : 0; }

    // The text form used in log lines; the qualified class name unless a job has its own.
    virtual std::string ToString() const;

    // A process-wide sequence number fixed at construction. It stands for the job's identity wherever
    // jobs must be ordered, so that runs are reproducible.
    std::uint64_t JobIdentity() const { return _identity; }

private:
    friend detail::QueueMark& detail::MarkOf(IJob& job);
    friend const detail::QueueMark& detail::MarkOf(const IJob& job);
    // Ahead of the notifications, next to the start of the object: the scheduler reads them for every job it
    // runs, and the less of a job it touches, the fewer cache lines a long queue has to warm.
    std::uint64_t _identity;
    detail::QueueMark _mark;

public:
    // Lean: jobs are made by the thousand, and mostly only the hooks of whoever runs them listen.
    JobSignal JobStarted;
    JobSignal JobFinished;
};

inline detail::QueueMark& detail::MarkOf(IJob& job) { return job._mark; }
inline const detail::QueueMark& detail::MarkOf(const IJob& job) { return job._mark; }

}  // namespace Zyvo::Simulator::Engine
