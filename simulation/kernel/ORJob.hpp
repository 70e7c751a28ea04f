#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "simulation/kernel/BasePreemptableJob.hpp"
#include "simulation/kernel/Liveness.hpp"

namespace Zyvo::Simulator::Engine {

// A composite of alternatives: it starts all of them, finishes when the first one finishes and preempts the
// others. Finished alternatives are disposed.
class ORJob : public BasePreemptableJob {
public:
    explicit ORJob(SimContext* context);
    ORJob(SimContext* context, std::string name);
    ~ORJob() override;

    void Execute() override { Start(); }
    void Start() override;
    void Finish() override { JobFinished.Raise(*this); }
    void Dispose() override;

    // Ignored once the OR job has started.
    void AddJob(std::shared_ptr<IJob> job);
    // Appends the job, started or not; it starts nothing.
    void AddAndStartJob(std::shared_ptr<IJob> job);
    void InsertJob(std::shared_ptr<IJob> job);
    std::shared_ptr<IJob> NextJob();
    void RemoveJob(const std::shared_ptr<IJob>& job);
    void PreemptJob(const std::shared_ptr<IJob>& job);
    void Reset();
    std::string Diagnostics() const;
    std::int32_t NumberOfRemainingJobs() const;
    std::int64_t UniqueNumber() { return ++uniquenumber; }
    std::int64_t ID() const { return id; }
    std::string ToString() const override;

    Zyvo::Event<> OnProcessingCompleted;
    Zyvo::Event<const std::shared_ptr<IJob>&> OnSubJobStarted;
    Zyvo::Event<const std::shared_ptr<IJob>&> OnSubJobFinished;
    float DelayBeforeForcedPreempt = -1;

protected:
    virtual void StartJobs();
    virtual void StopRemainingJobs();
    virtual void SubJobStarted(IJob& job);
    virtual void SubJobFinished(IJob& job);

private:
    std::shared_ptr<IJob> Started(IJob& job) const;

    // Read after our own notifications, whose handlers may release the last reference to us.
    Liveness _liveness;
    std::deque<std::shared_ptr<IJob>> jobqueue;
    std::deque<std::shared_ptr<IJob>> _startedJobqueue;
    mutable std::recursive_mutex cjlock;
    std::string _name = "NO_NAME";
    std::int64_t id = 0;
    double _startTime = -1;
    bool _started = false;
    std::int64_t uniquenumber = 0;
    // One alternative has finished: the OR job is done, and later finishes only clean up.
    bool _decided = false;
    std::shared_ptr<IJob> _retired;
};

}  // namespace Zyvo::Simulator::Engine
