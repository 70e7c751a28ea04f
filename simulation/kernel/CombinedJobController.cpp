/*
 * Runs queued sub-jobs in turn. Start subscribes the controller to its own OnProcessingCompleted
 * and enters ProcessJobs, which takes the next job, attaches to it and executes it. When that job
 * finishes, SubJobFinished retires and disposes it and calls Continue, which re-enters ProcessJobs
 * at once or when the engine next runs. An empty queue raises OnProcessingCompleted instead, which
 * finishes the controller if it was set up so. The flags _processing and _again turn a nested call
 * into another turn of the running loop.
 */
#include "simulation/kernel/CombinedJobController.hpp"

#include <exception>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/JobText.hpp"
#include "simulation/kernel/KernelLog.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
constexpr const char* StartedTag = "CombinedJobController.JobStarted";
constexpr const char* FinishedTag = "CombinedJobController.JobFinished";
constexpr const char* CompletedTag = "CombinedJobController.OnProcessingCompleted";
constexpr const char* ResumeTag = "CombinedJobController.OnRun";
constexpr const char* ForcedTag = "CombinedJobController.ForcedPreempt";
}  // namespace

std::string JobText::NextJobLine(const std::string& name, const IJob& job, const SimContext* context,
                                 std::size_t remaining) {
    return "CombinedJobController " + name + " will execute next job [" + job.ToString() + "] now at " +
           ToText(Now(context)) + "\nJobs remaining: " + ToText(static_cast<std::int64_t>(remaining));
}

CombinedJobController::CombinedJobController(SimContext* context, bool finishAfterProcessingCompleted)
    : BasePreemptableJob(context),
      id(context != nullptr ? context->GetUniqueNumber() : 0),
      _finishAfterProcessingCompleted(finishAfterProcessingCompleted) {}

CombinedJobController::CombinedJobController(SimContext* context, std::string name)
    : BasePreemptableJob(context), _name(std::move(name)) {}

CombinedJobController::CombinedJobController(SimContext* context, std::string name,
                                             bool finishAfterProcessingCompleted)
    : BasePreemptableJob(context),
      _name(std::move(name)),
      _finishAfterProcessingCompleted(finishAfterProcessingCompleted) {}

// These subscriptions hold a raw pointer to the controller, and the jobs, engine and timer may
// outlive it, so they are withdrawn here.
CombinedJobController::~CombinedJobController() {
    if (currentJob) DetachFrom(*currentJob);
    if (_retired) DetachFrom(*_retired);
    if (_waitingForRun && _ctxt != nullptr && _ctxt->Engine()) _ctxt->Engine()->OnRun.RemoveAll(this);
    if (_forcedPreemptTimer) _forcedPreemptTimer->OnTimerElapsed.RemoveAll(this);
}

void CombinedJobController::Start() {
    if (started) return;
    JobStarted.Raise(*this);
    OnProcessingCompleted.Add(this, CompletedTag, [this] { ProcessingCompletedHandler(); });
    // Set after JobStarted is raised, so a job its handlers pass to AddJob is only queued, and
    // ProcessJobs below runs it.
    started = true;
    ProcessJobs();
}

// Called each time the queue runs dry, not just the first: with the flag set, a job added later
// leads to JobFinished being raised again.
void CombinedJobController::ProcessingCompletedHandler() {
    if (_finishAfterProcessingCompleted) Finish();
}

void CombinedJobController::Attach(IJob& job) {
    job.JobStarted.Add(this, StartedTag, [this](IJob& sender) { SubJobStarted(sender); });
    job.JobFinished.Add(this, FinishedTag, [this](IJob& sender) { SubJobFinished(sender); });
}

void CombinedJobController::DetachFrom(IJob& job) const {
    job.JobStarted.RemoveAll(this);
    job.JobFinished.RemoveAll(this);
}

// Say A and B finish inside Execute and C finishes later. A's finish calls back in here, sees
// _processing, sets _again and returns, so the loop moves on to B and then to C. C leaves _again
// false and the loop ends; its later finish starts a new one, which finds the queue empty and
// raises OnProcessingCompleted.
void CombinedJobController::ProcessJobs() {
    // The lock guards the controller's own state only; sub-jobs run and notifications go out without it, so
    // that locks along a job tree are never taken in both directions.
    std::unique_lock guard(cjlock);
    if (_processing) {
        _again = true;
        return;
    }
    _processing = true;
    std::shared_ptr<const bool> alive = _liveness.Token();
    try {
        for (;;) {
            _again = false;
            if (jobqueue.empty()) {
                currentJob.reset();
                guard.unlock();
                if (KernelLog::Debugging())
                    KernelLog::DebugLog("CombinedJobController " + _name + " sends ProcessingCompleted ");
                OnProcessingCompleted.Raise();
                // The lock is not held here, so if a handler destroyed the controller, the method
                // can leave without touching its members or mutex.
                if (!*alive) return;
                guard.lock();
                if (_again) continue;
                break;
            }
            std::shared_ptr<IJob> job = NextJob();
            // Set before Execute, since the job may finish inside it and SubJobFinished recognises
            // its job by this pointer.
            currentJob = job;
            std::size_t remaining = jobqueue.size();
            guard.unlock();
            if (KernelLog::Debugging())
                KernelLog::DebugLog(JobText::NextJobLine(_name, *job, _ctxt, remaining));
            Attach(*job);
            job->Execute();
            if (!*alive) return;
            guard.lock();
            if (!_again) break;
        }
    } catch (...) {
        // Once the controller is gone, none of its state may be touched; otherwise _processing
        // must be cleared, or later calls would merely set _again and run no job.
        if (!*alive) throw;
        if (!guard.owns_lock()) guard.lock();
        _processing = false;
        throw;
    }
    _processing = false;
}

// While the engine is paused, one subscription to OnRun stands for any number of calls and removes
// itself when it fires. Without an engine the call does nothing.
void CombinedJobController::Continue() {
    if (_ctxt == nullptr || !_ctxt->Engine()) return;
    ISimEngine& engine = *_ctxt->Engine();
    if (engine.Running()) {
        ProcessJobs();
        return;
    }
    if (_waitingForRun) return;
    _waitingForRun = true;
    engine.OnRun.Add(this, ResumeTag, [this, &engine] {
        engine.OnRun.Remove(this, ResumeTag);
        _waitingForRun = false;
        ProcessJobs();
    });
}

void CombinedJobController::SubJobStarted(IJob& job) {
    job.JobStarted.Remove(this, StartedTag);
    OnSubJobStarted.Raise(&job == currentJob.get() ? currentJob : JobText::NotOwned(job));
}

void CombinedJobController::SubJobFinished(IJob& job) {
    // Raised while currentJob is still set, so handlers can read the finished job from CurrentJob.
    OnSubJobFinished.Raise(&job == currentJob.get() ? currentJob : JobText::NotOwned(job));
    bool current = false;
    {
        std::lock_guard guard(cjlock);
        if (&job == currentJob.get()) {
            current = true;
            // The job is still raising JobFinished and is used below, so _retired keeps it alive;
            // the job retired before it is let go here.
            _retired = std::move(currentJob);
            currentJob.reset();
        }
    }
    if (current) {
        job.JobFinished.Remove(this, FinishedTag);
        job.JobStarted.Remove(this, StartedTag);
    } else {
        KernelLog::Log("CombinedJobController " + _name + " wrong job finished " + job.ToString());
    }
    job.Dispose();
    Continue();
}

void CombinedJobController::AddJob(std::shared_ptr<IJob> job) {
    {
        std::lock_guard guard(cjlock);
        jobqueue.push_back(job);
        if (jobqueue.size() != 1 || currentJob || !started) return;
        // Marks the controller busy until ProcessJobs takes the job from the queue: while the
        // engine is paused, a second AddJob finds currentJob set and only queues.
        currentJob = std::move(job);
    }
    Continue();
}

void CombinedJobController::InsertJob(std::shared_ptr<IJob> job) {
    {
        std::lock_guard guard(cjlock);
        jobqueue.push_front(job);
        if (jobqueue.size() != 1 || currentJob) return;
        currentJob = std::move(job);
    }
    Continue();
}

std::shared_ptr<IJob> CombinedJobController::NextJob() {
    std::lock_guard guard(cjlock);
    if (jobqueue.empty()) return nullptr;
    std::shared_ptr<IJob> job = std::move(jobqueue.front());
    jobqueue.pop_front();
    return job;
}

// Index 0 is the next job to run; the queue does not count the one under way. With an empty queue
// the message gives the range as 0..-1.
std::shared_ptr<IJob> CombinedJobController::GetNthJob(std::int32_t index) const {
    std::lock_guard guard(cjlock);
    if (index < 0 || static_cast<std::size_t>(index) >= jobqueue.size()) {
        throw ArgumentOutOfRangeException::For("GetNthJob(" + ToText(index) +
                                               ") index should be between 0.." +
                                               ToText(static_cast<std::int64_t>(jobqueue.size()) - 1));
    }
    return jobqueue[static_cast<std::size_t>(index)];
}

void CombinedJobController::RemoveJob(const std::shared_ptr<IJob>& job) {
    std::lock_guard guard(cjlock);
    for (auto it = jobqueue.begin(); it != jobqueue.end(); ++it) {
        if (*it == job) {
            jobqueue.erase(it);
            return;
        }
    }
}

std::int32_t CombinedJobController::NumberOfRemainingJobs() const {
    std::lock_guard guard(cjlock);
    return static_cast<std::int32_t>(jobqueue.size());
}

// Null stands for the current job. A job still waiting is just taken out of the queue, and one
// neither waiting nor current is ignored. The current job is preempted if it supports that and
// disposed either way, outside the lock because both calls run its own code.
void CombinedJobController::PreemptJob(const std::shared_ptr<IJob>& job) {
    std::shared_ptr<IJob> target;
    {
        std::lock_guard guard(cjlock);
        target = job ? job : currentJob;
        if (!target) return;
        if (job) {
            for (auto it = jobqueue.begin(); it != jobqueue.end(); ++it) {
                if (*it == job) {
                    jobqueue.erase(it);
                    return;
                }
            }
            if (job != currentJob) return;
        }
    }
    if (auto* preemptable = dynamic_cast<IPreemptableJob*>(target.get())) {
        if (KernelLog::Debugging()) KernelLog::DebugLog("Preempting job " + target->ToString());
        preemptable->Preempt();
    } else if (job) {
        if (KernelLog::Debugging()) KernelLog::DebugLog("Preempting job " + target->ToString());
    }
    target->Dispose();
    std::lock_guard guard(cjlock);
    // Preempting may have finished the job and brought in the next one, which must stay current.
    if (currentJob == target) currentJob.reset();
}

void CombinedJobController::Preempt() {
    std::shared_ptr<IJob> current;
    {
        std::lock_guard guard(cjlock);
        // Emptied first, so that a finish caused by the preemption finds no further job to start.
        jobqueue.clear();
        current = currentJob;
    }
    if (current && dynamic_cast<IPreemptableJob*>(current.get()) != nullptr) PreemptJob(current);
}

void CombinedJobController::PreemptCurrentJob() {
    auto* preemptable = dynamic_cast<IPreemptableJob*>(currentJob.get());
    if (preemptable == nullptr) return;
    // With a delay of 5 the job has that much time to finish by itself; with 0 or the default of
    // -1 it is preempted at once. A new delayed request silences the timer of the one before.
    if (DelayBeforeForcedPreempt <= 0) {
        preemptable->Preempt();
        return;
    }
    job2Preempt = currentJob;
    if (_forcedPreemptTimer) _forcedPreemptTimer->OnTimerElapsed.RemoveAll(this);
    _forcedPreemptTimer = std::make_shared<SimEngineTimer>(_ctxt, DelayBeforeForcedPreempt);
    _forcedPreemptTimer->OnTimerElapsed.Add(this, ForcedTag, [this](SimEngineTimer&) { ForcedPreempt(); });
    _forcedPreemptTimer->Start();
}

void CombinedJobController::ForcedPreempt() {
    // job2Preempt keeps the job alive, so an equal pointer does mean the same job; if another has
    // taken its place, nothing is preempted.
    if (!currentJob || currentJob != job2Preempt) return;
    if (auto* preemptable = dynamic_cast<IPreemptableJob*>(currentJob.get())) preemptable->Preempt();
}

void CombinedJobController::Reset() {
    std::shared_ptr<IJob> job;
    {
        std::lock_guard guard(cjlock);
        jobqueue.clear();
        job = std::move(currentJob);
        currentJob.reset();
    }
    if (job) {
        // Unsubscribed first, so a finish raised during Dispose does not set off SubJobFinished.
        job->JobFinished.Remove(this, FinishedTag);
        job->Dispose();
    }
}

void CombinedJobController::Dispose() {
    try {
        for (const auto& job : jobqueue) job->Dispose();
        jobqueue.clear();
        if (currentJob) {
            currentJob->JobFinished.Remove(this, FinishedTag);
            currentJob->Dispose();
        }
    } catch (const std::exception& error) {
        KernelLog::ErrorLog(std::string("Issue when disposing CombinedJobController") + error.what());
    }
}

std::string CombinedJobController::ToString() const { return _name != NoName ? _name : ToText(id); }

std::string CombinedJobController::Diagnostics() {
    const std::string n = _name.empty() ? ToString() : _name;
    if (!currentJob) return "\nController " + n + " has no current job ";
    std::string text = "\nController " + n + " current job is:" + currentJob->ToString();
    // A nested controller adds its own current job and queue, and so on down the tree.
    if (auto* inner = dynamic_cast<ICombinedJobController*>(currentJob.get()))
        text += "\n\t" + inner->Diagnostics();
    if (!jobqueue.empty()) {
        text += "\n jobs in queue for " + n + " :";
        for (const auto& job : jobqueue) text += "\n " + job->ToString();
    }
    if (DelayBeforeForcedPreempt >= 0) PreemptCurrentJob();
    return text;
}

}  // namespace Zyvo::Simulator::Engine
