#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "simulation/kernel/BasePreemptableJob.hpp"
#include "simulation/kernel/ICombinedJobController.hpp"
#include "simulation/kernel/Liveness.hpp"

namespace Zyvo::Simulator::Engine {

class SimEngineTimer;

// Runs a queue of sub-jobs one after the other, disposing each once it finished. Sub-jobs that finish inside
// their Execute are taken one after the other in a loop, so a long run of them needs no stack. A
// continuation that arrives while the engine is paused waits for the engine to run again.
class CombinedJobController : public BasePreemptableJob, public ICombinedJobController {
public:
    static constexpr const char* NoName = "NO_NAME";

    CombinedJobController(SimContext* context, bool finishAfterProcessingCompleted);
    CombinedJobController(SimContext* context, std::string name);
    // Keeps a name given as a literal from reading as the finish flag.
    CombinedJobController(SimContext* context, const char* name)
        : CombinedJobController(context, std::string(name)) {}
    CombinedJobController(SimContext* context, std::string name, bool finishAfterProcessingCompleted);
    ~CombinedJobController() override;

    void Execute() override { Start(); }
    void Start() override;
    void Finish() override { JobFinished.Raise(*this); }
    void Dispose() override;
    void Preempt() override;

    std::int64_t ID() const override { return id; }
    void AddJob(std::shared_ptr<IJob> job) override;
    void InsertJob(std::shared_ptr<IJob> job) override;
    void RemoveJob(const std::shared_ptr<IJob>& job) override;
    std::shared_ptr<IJob> NextJob() override;
    void Reset() override;
    void PreemptJob(const std::shared_ptr<IJob>& job) override;
    std::shared_ptr<IJob> CurrentJob() const override { return currentJob; }
    std::int32_t NumberOfRemainingJobs() const override;
    std::shared_ptr<IJob> GetNthJob(std::int32_t index) const override;
    std::string Diagnostics() override;
    virtual void PreemptCurrentJob();

    bool FinishAfterProcessingCompleted() const { return _finishAfterProcessingCompleted; }
    void SetFinishAfterProcessingCompleted(bool value) { _finishAfterProcessingCompleted = value; }
    std::int64_t UniqueNumber() { return ++uniquenumber; }
    const std::string& Name() const { return _name; }
    // The name, or the ID when unnamed.
    std::string ToString() const override;

    float DelayBeforeForcedPreempt = -1;

protected:
    virtual void ProcessJobs();
    virtual void ProcessingCompletedHandler();
    virtual void SubJobStarted(IJob& job);
    virtual void SubJobFinished(IJob& job);
    // Runs ProcessJobs now while the engine runs, or as soon as it runs again.
    void Continue();
    void Attach(IJob& job);
    void DetachFrom(IJob& job) const;

    std::deque<std::shared_ptr<IJob>> jobqueue;
    std::shared_ptr<IJob> currentJob;
    mutable std::recursive_mutex cjlock;
    std::string _name = NoName;
    std::int64_t id = 0;
    bool _finishAfterProcessingCompleted = false;
    bool started = false;
    std::shared_ptr<IJob> job2Preempt;
    // Read after our own notifications, whose handlers may release the last reference to us.
    Liveness _liveness;
    std::int64_t uniquenumber = 0;

private:
    void ForcedPreempt();

    // The loop of ProcessJobs is under way; a nested call only asks it to go on.
    bool _processing = false;
    bool _again = false;
    bool _waitingForRun = false;
    // The sub-job that finished last, kept until the next one finishes: its own code may still be running.
    std::shared_ptr<IJob> _retired;
    std::shared_ptr<SimEngineTimer> _forcedPreemptTimer;
};

}  // namespace Zyvo::Simulator::Engine
