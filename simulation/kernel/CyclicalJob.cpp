/*
 * Plays the queued sub-jobs in order as one cycle and chains them through their own notifications.
 * Execute runs the preparation job and starts the first sub-job; when a sub-job finishes, the next
 * step is handed to the engine, until NextJob returns null. Then the finalize job runs and
 * OnCycleFinished leads to CycleFinishedHandler, which ends the job, starts another cycle or
 * waits, as the repeat mode says. The lock is released before a sub-job executes.
 */
#include "simulation/kernel/CyclicalJob.hpp"

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/JobText.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
constexpr const char* StartedTag = "CyclicalJob.JobStarted";
constexpr const char* FinishedTag = "CyclicalJob.JobFinished";
constexpr const char* CycleTag = "CyclicalJob.OnCycleFinished";
constexpr const char* DeferTag = "CyclicalJob.OnTimeChanged";
}  // namespace

CyclicalJob::CyclicalJob(SimContext* context, std::string name, std::shared_ptr<IJob> preparationJob,
                         std::shared_ptr<IJob> finalizeJob)
    : BasePreemptableJob(context),
      _name(std::move(name)),
      id(context != nullptr ? context->GetUniqueNumber() : 0),
      _preparationJob(std::move(preparationJob)),
      _finalizeJob(std::move(finalizeJob)) {}

// Sub-jobs and the engine may outlive this object, and their handlers capture this; a handler left
// behind would call into freed memory.
CyclicalJob::~CyclicalJob() {
    for (const auto& job : jobqueue) {
        job->JobStarted.RemoveAll(this);
        job->JobFinished.RemoveAll(this);
    }
    if (_deferred && _ctxt != nullptr && _ctxt->Engine()) _ctxt->Engine()->OnTimeChanged.RemoveAll(this);
}

void CyclicalJob::Execute() {
    JobStarted.Raise(*this);
    _running = true;
    OnCycleFinished.Add(this, CycleTag, [this] { CycleFinishedHandler(); });
    _startingCycle = true;
    // Taken before the cycle starts: a handler may destroy this object during it, and then the
    // flag must not be written.
    std::shared_ptr<const bool> alive = _liveness.Token();
    PrepareAndStartCycle();
    ProcessCycleJobs();
    if (*alive) _startingCycle = false;
}

void CyclicalJob::PrepareAndStartCycle() {
    if (_preparationJob) _preparationJob->Execute();
    OnCycleStarted.Raise();
}

void CyclicalJob::FinalizeCycle() {
    if (_finalizeJob) _finalizeJob->Execute();
    OnCycleFinished.Raise();
}

void CyclicalJob::CycleFinishedHandler() {
    switch (_repeatMode) {
        case JobRepeatMode::AUTOREPEAT:
            if (_startingCycle) {
                // The cycle did not wait: starting the next one here would never return.
                if (!_deferred && _ctxt != nullptr && _ctxt->Engine()) {
                    _deferred = true;
                    _ctxt->Engine()->OnTimeChanged.Add(this, DeferTag, [this](double) {
                        _ctxt->Engine()->OnTimeChanged.Remove(this, DeferTag);
                        // Cleared before the next cycle starts, so that a cycle which again ends
                        // without waiting can register a new deferral.
                        _deferred = false;
                        StartNextCycle();
                    });
                }
                return;
            }
            StartNextCycle();
            return;
        case JobRepeatMode::NONE:
            OnCycleFinished.Remove(this, CycleTag);
            Finish();
            return;
        // The cycle handler stays registered, so the cycle that a later Reset runs ends up here as
        // well.
        case JobRepeatMode::TRIGGEREDREPEAT:
            return;
    }
}

void CyclicalJob::StartNextCycle() {
    _currentJobIndex = 0;
    // Only the call that raised the flag lowers it; a nested start leaves that to the outer one,
    // which is still starting its cycle.
    bool outer = !_startingCycle;
    _startingCycle = true;
    std::shared_ptr<const bool> alive = _liveness.Token();
    PrepareAndStartCycle();
    ProcessCycleJobs();
    if (outer && *alive) _startingCycle = false;
}

void CyclicalJob::ProcessCycleJobs() {
    std::shared_ptr<IJob> job;
    {
        // Sub-jobs run without the lock, so that locks along a job tree are never taken in both directions.
        std::lock_guard guard(cjlock);
        // With no sub-jobs the cycle stops here, without the finalize job and without
        // OnCycleFinished, and the queue accepts changes again.
        if (jobqueue.empty()) {
            _running = false;
            return;
        }
        _currentJob = NextJob();
        // The local copy keeps the sub-job alive while it executes, as SubJobFinished may reset
        // _currentJob meanwhile.
        job = _currentJob;
    }
    if (job) {
        job->JobStarted.Add(this, StartedTag, [this](IJob& sender) { SubJobStarted(sender); });
        job->JobFinished.Add(this, FinishedTag, [this](IJob& sender) { SubJobFinished(sender); });
        job->Execute();
    } else {
        FinalizeCycle();
    }
}

void CyclicalJob::SubJobStarted(IJob& job) {
    job.JobStarted.Remove(this, StartedTag);
    OnSubJobStarted.Raise(&job == _currentJob.get() ? _currentJob : JobText::NotOwned(job));
}

// Listeners are told first, while _currentJob still names the finished job. Only then is it
// cleared and its handlers removed, so that the next cycle can add them afresh without doubling
// them.
void CyclicalJob::SubJobFinished(IJob& job) {
    OnSubJobFinished.Raise(&job == _currentJob.get() ? _currentJob : JobText::NotOwned(job));
    bool current = false;
    {
        std::lock_guard guard(cjlock);
        if (&job == _currentJob.get()) {
            current = true;
            _currentJob.reset();
        }
    }
    if (current) {
        job.JobFinished.Remove(this, FinishedTag);
        job.JobStarted.Remove(this, StartedTag);
    }
    if (_ctxt != nullptr && _ctxt->Engine())
        _ctxt->Engine()->InvokeEvent([this] { ProcessCycleJobs(); }, false);
}

void CyclicalJob::AddJob(std::shared_ptr<IJob> job) {
    std::lock_guard guard(cjlock);
    if (!_running) jobqueue.push_back(std::move(job));
}

void CyclicalJob::InsertJob(std::shared_ptr<IJob> job) {
    std::lock_guard guard(cjlock);
    // Ignored while running, because _currentJobIndex counts positions: at index 2, a job put in
    // front would make the second sub-job run again.
    if (!_running) jobqueue.insert(jobqueue.begin(), std::move(job));
}

void CyclicalJob::RemoveJob(const std::shared_ptr<IJob>& job) {
    std::lock_guard guard(cjlock);
    if (_running) return;
    for (auto it = jobqueue.begin(); it != jobqueue.end(); ++it) {
        if (*it == job) {
            jobqueue.erase(it);
            return;
        }
    }
}

std::shared_ptr<IJob> CyclicalJob::NextJob() {
    std::lock_guard guard(cjlock);
    // Three sub-jobs are returned at index 0, 1 and 2; at 3 the null tells ProcessCycleJobs that
    // the cycle is over.
    if (_currentJobIndex < 0 || static_cast<std::size_t>(_currentJobIndex) >= jobqueue.size()) return nullptr;
    return jobqueue[static_cast<std::size_t>(_currentJobIndex++)];
}

std::shared_ptr<IJob> CyclicalJob::GetNthJob(std::int32_t index) const {
    std::lock_guard guard(cjlock);
    if (index < 0 || static_cast<std::size_t>(index) >= jobqueue.size()) {
        throw ArgumentOutOfRangeException::For("GetNthJob(" + ToText(index) +
                                               ") index should be between 0.." +
                                               ToText(static_cast<std::int64_t>(jobqueue.size()) - 1));
    }
    return jobqueue[static_cast<std::size_t>(index)];
}

std::int32_t CyclicalJob::NumberOfRemainingJobs() const {
    std::lock_guard guard(cjlock);
    // The running sub-job no longer counts: with three queued and the first one running, the index
    // is 1 and the result 2.
    return static_cast<std::int32_t>(jobqueue.size()) - _currentJobIndex;
}

void CyclicalJob::PreemptJob(const std::shared_ptr<IJob>& job) {
    std::shared_ptr<IJob> target;
    {
        std::lock_guard guard(cjlock);
        // Null means the current sub-job. Another queued one is only marked to be ignored, and an
        // unlisted job is left alone.
        target = job ? job : _currentJob;
        if (!target) return;
        if (target != _currentJob) {
            for (const auto& listed : jobqueue) {
                if (listed == target) {
                    listed->SetIgnore(true);
                    return;
                }
            }
            return;
        }
    }
    if (auto* preemptable = dynamic_cast<IPreemptableJob*>(target.get())) preemptable->Preempt();
}

void CyclicalJob::Reset() {
    _running = false;
    Preempt();
    _currentJobIndex = 0;
    ProcessCycleJobs();
}

std::string CyclicalJob::Diagnostics() {
    return ToString() + " with currentjobindex " + ToText(_currentJobIndex) + "  remaining jobs " +
           ToText(NumberOfRemainingJobs());
}

}  // namespace Zyvo::Simulator::Engine
