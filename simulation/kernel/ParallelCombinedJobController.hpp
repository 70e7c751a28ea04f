#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "simulation/kernel/BasePreemptableJob.hpp"
#include "simulation/kernel/ICombinedJobController.hpp"

namespace Zyvo::Simulator::Engine {

class SimEngineTimer;

// Starts all of its sub-jobs together, each optionally after a delay of its own, and finishes when all of
// them have finished. It does not dispose its sub-jobs. Sub-jobs are added before Execute.
class ParallelCombinedJobController : public BasePreemptableJob, public ICombinedJobController {
public:
    explicit ParallelCombinedJobController(SimContext* context)
        : BasePreemptableJob(context), _context(context) {}
    ParallelCombinedJobController(SimContext* context, std::string name)
        : BasePreemptableJob(context), _context(context), _name(std::move(name)) {}
    ~ParallelCombinedJobController() override;

    void Execute() override;
    void Dispose() override;

    std::int64_t ID() const override { return id; }
    void SetID(std::int64_t value) { id = value; }
    void AddJob(std::shared_ptr<IJob> job) override;
    // Starts the job that many simulated seconds after Execute; a negative delay fails with an argument
    // error.
    void AddJob(std::shared_ptr<IJob> job, double delay);
    void InsertJob(std::shared_ptr<IJob> job) override;
    void RemoveJob(const std::shared_ptr<IJob>& job) override;
    std::shared_ptr<IJob> NextJob() override;
    void Reset() override;
    void PreemptJob(const std::shared_ptr<IJob>& job) override;
    std::shared_ptr<IJob> CurrentJob() const override;
    std::int32_t NumberOfRemainingJobs() const override;
    std::shared_ptr<IJob> GetNthJob(std::int32_t index) const override;
    std::string Diagnostics() override;
    void clearDelayedJobs();

    const std::string& Name() const { return _name; }
    std::string ToString() const override;

private:
    void Job_JobStarted(IJob& job);
    void Job_JobFinished(IJob& job);
    void Timer_OnTimerElapsed(SimEngineTimer& timer);
    std::shared_ptr<IJob> Owner(IJob& job) const;

    // In run order.
    std::deque<std::shared_ptr<IJob>> _allJobs;
    std::deque<std::shared_ptr<IJob>> _finishedJobs;
    // In starting order, with an index so that a finishing sub-job leaves it at once.
    std::list<std::shared_ptr<IJob>> _runningJobs;
    std::unordered_map<const IJob*, std::list<std::shared_ptr<IJob>>::iterator> _runningIndex;
    std::map<IJob*, std::shared_ptr<SimEngineTimer>> _delayedJobs;
    std::unordered_map<const IJob*, std::shared_ptr<IJob>> _owners;
    SimContext* _context;
    bool _running = false;
    std::string _name;
    std::int64_t id = 0;
};

}  // namespace Zyvo::Simulator::Engine
