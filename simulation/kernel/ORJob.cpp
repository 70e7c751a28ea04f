/*
 * Runs a set of alternative jobs until one of them finishes. Start attaches Finish to
 * OnProcessingCompleted, and StartJobs then moves jobs one by one from the waiting queue to the
 * started list and executes them. The first call of SubJobFinished sets _decided, hands the
 * preemption of the others to the engine and raises OnProcessingCompleted, which leads to
 * JobFinished. Both lists and _decided are shared under cjlock, which is recursive because locked
 * methods call each other.
 */
#include "simulation/kernel/ORJob.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/TextForm.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/JobText.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
// A tag names one handler of this object, so Remove can take out that one alone; Add and Remove
// must use the same tag.
constexpr const char* StartedTag = "ORJob.JobStarted";
constexpr const char* FinishedTag = "ORJob.JobFinished";
constexpr const char* CompletedTag = "ORJob.OnProcessingCompleted";

// Matches by address and removes the first match; an absent job changes nothing.
void Erase(std::deque<std::shared_ptr<IJob>>& list, const IJob* job) {
    auto it = std::find_if(list.begin(), list.end(), [job](const auto& entry) { return entry.get() == job; });
    if (it != list.end()) list.erase(it);
}
}  // namespace

ORJob::ORJob(SimContext* context) : BasePreemptableJob(context) { id = UniqueNumber(); }

ORJob::ORJob(SimContext* context, std::string name) : BasePreemptableJob(context), _name(std::move(name)) {}

// The handlers capture this object, and a sub-job may outlive it if held elsewhere. The retired
// job has left the started list, so it is detached separately.
ORJob::~ORJob() {
    for (const auto& job : _startedJobqueue) {
        job->JobStarted.RemoveAll(this);
        job->JobFinished.RemoveAll(this);
    }
    if (_retired) {
        _retired->JobStarted.RemoveAll(this);
        _retired->JobFinished.RemoveAll(this);
    }
}

void ORJob::Start() {
    if (_started) return;
    // Raised before _started is set, so a handler can still add alternatives through AddJob.
    JobStarted.Raise(*this);
    // Must be in place before StartJobs, which raises the event at once when the queue is empty.
    OnProcessingCompleted.Add(this, CompletedTag, [this] { Finish(); });
    _started = true;
    StartJobs();
}

void ORJob::StartJobs() {
    std::unique_lock guard(cjlock);
    _startTime = JobText::Now(_ctxt);
    if (jobqueue.empty()) {
        guard.unlock();
        if (KernelLog::Debugging())
            KernelLog::DebugLog("CombinedJobController " + _name + " sends ProcessingCompleted ");
        OnProcessingCompleted.Raise();
        return;
    }
    // Every alternative starts; the first to finish decides. They run without the lock, so that locks along
    // a job tree are never taken in both directions.
    guard.unlock();
    // Execute may finish a job immediately, and the handlers of that finish may destroy this
    // object. The token is held locally so that it can be checked before any member, even the
    // lock, is touched again.
    std::shared_ptr<const bool> alive = _liveness.Token();
    for (;;) {
        if (!*alive) return;
        guard.lock();
        // An alternative that finishes inside its own Execute decides the outcome: with three
        // queued, the second and third then stay in the queue and are not executed.
        if (jobqueue.empty() || _decided) return;
        std::shared_ptr<IJob> job = NextJob();
        // Listed before it executes, because the event handlers look up the shared pointer through
        // Started.
        _startedJobqueue.push_back(job);
        std::size_t remaining = jobqueue.size();
        guard.unlock();
        if (KernelLog::Debugging()) KernelLog::DebugLog(JobText::NextJobLine(_name, *job, _ctxt, remaining));
        job->JobStarted.Add(this, StartedTag, [this](IJob& sender) { SubJobStarted(sender); });
        job->JobFinished.Add(this, FinishedTag, [this](IJob& sender) { SubJobFinished(sender); });
        job->Execute();
    }
}

std::shared_ptr<IJob> ORJob::Started(IJob& job) const {
    std::lock_guard guard(cjlock);
    for (const auto& entry : _startedJobqueue) {
        if (entry.get() == &job) return entry;
    }
    return JobText::NotOwned(job);
}

void ORJob::SubJobStarted(IJob& job) {
    job.JobStarted.Remove(this, StartedTag);
    OnSubJobStarted.Raise(Started(job));
}

void ORJob::SubJobFinished(IJob& job) {
    // Raised while the job is still listed, so that Started finds its owner.
    OnSubJobFinished.Raise(Started(job));
    job.JobFinished.Remove(this, FinishedTag);
    job.JobStarted.Remove(this, StartedTag);
    bool first;
    {
        // Testing and setting _decided under one lock lets exactly one finishing job count as the
        // first.
        std::lock_guard guard(cjlock);
        // This call runs inside the job's own JobFinished event. Erasing the list entry could drop
        // the last reference, so _retired keeps the job alive until another one finishes or this
        // object goes.
        _retired = Started(job);
        Erase(_startedJobqueue, &job);
        first = !_decided;
        _decided = true;
    }
    job.Dispose();
    // Later finishers, such as preempted alternatives, have been cleaned up by now and must not
    // report completion again.
    if (!first) return;
    if (_ctxt != nullptr && _ctxt->Engine())
        _ctxt->Engine()->InvokeEvent([this] { StopRemainingJobs(); }, false);
    // Stays last: its handlers may release this object, so no member may be used afterwards.
    OnProcessingCompleted.Raise();
}

void ORJob::StopRemainingJobs() {
    std::vector<std::shared_ptr<IJob>> started;
    {
        // A copy: a preempted alternative may finish at once and leave the list.
        std::lock_guard guard(cjlock);
        started.assign(_startedJobqueue.begin(), _startedJobqueue.end());
    }
    for (const auto& job : started) {
        // Jobs without preemption support run on; their own finish removes them later.
        if (auto* preemptable = dynamic_cast<IPreemptableJob*>(job.get())) preemptable->Preempt();
    }
}

void ORJob::AddJob(std::shared_ptr<IJob> job) {
    std::lock_guard guard(cjlock);
    if (!_started) jobqueue.push_back(std::move(job));
}

void ORJob::AddAndStartJob(std::shared_ptr<IJob> job) {
    std::lock_guard guard(cjlock);
    jobqueue.push_back(std::move(job));
}

void ORJob::InsertJob(std::shared_ptr<IJob> job) {
    std::lock_guard guard(cjlock);
    jobqueue.push_front(std::move(job));
}

// Takes the job out of the queue; null when the queue is empty.
std::shared_ptr<IJob> ORJob::NextJob() {
    std::lock_guard guard(cjlock);
    if (jobqueue.empty()) return nullptr;
    std::shared_ptr<IJob> job = std::move(jobqueue.front());
    jobqueue.pop_front();
    return job;
}

void ORJob::RemoveJob(const std::shared_ptr<IJob>& job) {
    std::lock_guard guard(cjlock);
    Erase(jobqueue, job.get());
    Erase(_startedJobqueue, job.get());
}

void ORJob::PreemptJob(const std::shared_ptr<IJob>& job) {
    // RemoveJob locks again, which works only because the mutex is recursive.
    std::lock_guard guard(cjlock);
    RemoveJob(job);
}

void ORJob::Reset() {
    std::lock_guard guard(cjlock);
    jobqueue.clear();
    // Waiting jobs have no handlers yet, so only the started ones need detaching.
    for (const auto& job : _startedJobqueue) {
        job->JobStarted.RemoveAll(this);
        job->JobFinished.RemoveAll(this);
    }
    _startedJobqueue.clear();
}

void ORJob::Dispose() {
    // An exception from a sub-job ends the clean-up at that point and is logged instead of
    // reaching the caller.
    try {
        for (const auto& job : jobqueue) job->Dispose();
        jobqueue.clear();
        for (const auto& job : _startedJobqueue) {
            job->JobStarted.RemoveAll(this);
            job->JobFinished.RemoveAll(this);
            job->Dispose();
        }
        _startedJobqueue.clear();
    } catch (const std::exception& error) {
        KernelLog::ErrorLog(std::string("Issue when disposing CombinedJobController") + error.what());
    }
}

std::string ORJob::Diagnostics() const {
    std::string text = "ORJob" + (_name.empty() ? ToString() : _name);
    for (const auto& job : _startedJobqueue) text += "started " + job->ToString();
    return text;
}

std::int32_t ORJob::NumberOfRemainingJobs() const {
    std::lock_guard guard(cjlock);
    return static_cast<std::int32_t>(jobqueue.size());
}

// The default name marks an unnamed job, which is shown by its number.
std::string ORJob::ToString() const { return _name != "NO_NAME" ? _name : ToText(id); }

}  // namespace Zyvo::Simulator::Engine
