#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulation/kernel/BasePreemptableJob.hpp"
#include "simulation/kernel/ICyclicalJobController.hpp"
#include "simulation/kernel/Liveness.hpp"

namespace Zyvo::Simulator::Engine {

// Runs its sub-jobs one after the other as a cycle, again and again as its repeat mode says. The same
// sub-jobs run in every cycle and are never disposed. An automatic repetition whose cycle finished without
// waiting for anything starts its next cycle when simulated time next moves on, instead of at once.
class CyclicalJob : public BasePreemptableJob, public ICyclicalJobController {
public:
    CyclicalJob(SimContext* context, std::string name, std::shared_ptr<IJob> preparationJob,
                std::shared_ptr<IJob> finalizeJob);
    ~CyclicalJob() override;

    void Execute() override;
    void Dispose() override {}
    // Raises JobPreempted only; the current sub-job keeps running.
    void Preempt() override { JobPreempted.Raise(*this); }

    std::int64_t ID() const override { return id; }
    void AddJob(std::shared_ptr<IJob> job) override;
    void InsertJob(std::shared_ptr<IJob> job) override;
    void RemoveJob(const std::shared_ptr<IJob>& job) override;
    std::shared_ptr<IJob> NextJob() override;
    // Runs the cycle's sub-jobs again from the first, without the preparation job.
    void Reset() override;
    void PreemptJob(const std::shared_ptr<IJob>& job) override;
    std::shared_ptr<IJob> CurrentJob() const override { return _currentJob; }
    std::int32_t NumberOfRemainingJobs() const override;
    std::shared_ptr<IJob> GetNthJob(std::int32_t index) const override;
    std::string Diagnostics() override;
    bool Running() const override { return _running; }
    std::shared_ptr<IJob> PreparationJob() const override { return _preparationJob; }
    std::shared_ptr<IJob> FinalizeJob() const override { return _finalizeJob; }
    JobRepeatMode RepeatMode() const override { return _repeatMode; }
    void SetRepeatMode(JobRepeatMode mode) override { _repeatMode = mode; }
    std::string ToString() const override { return "CyclicalJob_" + _name; }

    Zyvo::Event<const std::shared_ptr<IJob>&> OnSubJobStarted;
    Zyvo::Event<const std::shared_ptr<IJob>&> OnSubJobFinished;

protected:
    virtual void PrepareAndStartCycle();
    virtual void FinalizeCycle();
    virtual void CycleFinishedHandler();
    virtual void ProcessCycleJobs();
    virtual void SubJobFinished(IJob& job);
    virtual void SubJobStarted(IJob& job);

private:
    void StartNextCycle();

    std::vector<std::shared_ptr<IJob>> jobqueue;
    std::shared_ptr<IJob> _currentJob;
    std::int32_t _currentJobIndex = 0;
    mutable std::recursive_mutex cjlock;
    std::string _name;
    std::int64_t id;
    JobRepeatMode _repeatMode = JobRepeatMode::NONE;
    std::shared_ptr<IJob> _preparationJob;
    std::shared_ptr<IJob> _finalizeJob;
    bool _running = false;
    // Read after our own notifications, whose handlers may release the last reference to us.
    Liveness _liveness;
    // A cycle is being started: a cycle that ends meanwhile did not wait for anything.
    bool _startingCycle = false;
    bool _deferred = false;
};

}  // namespace Zyvo::Simulator::Engine
