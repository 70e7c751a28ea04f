/*
 * Runs all sub-jobs side by side and finishes when as many have finished as were added. Execute
 * attaches handlers to each sub-job and either executes it directly or starts its delay timer,
 * whose handler executes it later. The started and finished handlers move jobs through the running
 * and finished lists, and the last finish raises OnProcessingCompleted before calling Finish.
 * Events pass plain references, so _owners maps each address back to its shared pointer.
 */
#include "simulation/kernel/ParallelCombinedJobController.hpp"

#include <algorithm>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/kernel/IPreemptableJob.hpp"
#include "simulation/kernel/JobText.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
// Each tag identifies one handler of this controller, so it can be removed without touching the
// others.
constexpr const char* StartedTag = "ParallelCombinedJobController.JobStarted";
constexpr const char* FinishedTag = "ParallelCombinedJobController.JobFinished";
constexpr const char* TimerTag = "ParallelCombinedJobController.OnTimerElapsed";
}  // namespace

ParallelCombinedJobController::~ParallelCombinedJobController() {
    for (const auto& job : _allJobs) {
        job->JobStarted.RemoveAll(this);
        job->JobFinished.RemoveAll(this);
    }
    // Reset and Dispose empty _allJobs but leave _owners, so jobs they dropped are still detached
    // here.
    for (const auto& [raw, job] : _owners) {
        job->JobStarted.RemoveAll(this);
        job->JobFinished.RemoveAll(this);
    }
    for (const auto& [job, timer] : _delayedJobs) timer->OnTimerElapsed.RemoveAll(this);
}

void ParallelCombinedJobController::AddJob(std::shared_ptr<IJob> job) { _allJobs.push_back(std::move(job)); }

void ParallelCombinedJobController::AddJob(std::shared_ptr<IJob> job, double delay) {
    // Written as a negation so that NaN is rejected along with negative delays.
    if (!(delay >= 0)) {
        throw ArgumentOutOfRangeException::For("delay",
                                               "The start delay of a parallel sub-job cannot be negative");
    }
    if (_delayedJobs.contains(job.get()))
        throw ArgumentException("An item with the same key has already been added.");
    auto timer = std::make_shared<SimEngineTimer>(_context, delay);
    timer->OnTimerElapsed.Add(this, TimerTag,
                              [this](SimEngineTimer& sender) { Timer_OnTimerElapsed(sender); });
    // The timer carries a shared pointer to its job, which the elapsed handler reads back with
    // exactly this type. The copy must come before job is moved into _allJobs below.
    timer->UserData = job;
    _delayedJobs.emplace(job.get(), std::move(timer));
    _allJobs.push_back(std::move(job));
}

void ParallelCombinedJobController::InsertJob(std::shared_ptr<IJob> job) {
    _allJobs.push_front(std::move(job));
}

void ParallelCombinedJobController::Execute() {
    // Set before anything starts, so RemoveJob refuses from here on.
    _running = true;
    Start();
    if (_allJobs.empty()) {
        Finish();
        return;
    }
    // Filled before the first job executes, since a job may start and finish inside that call and
    // its handlers need the owner.
    for (const auto& job : _allJobs) _owners.emplace(job.get(), job);
    // A copy: a sub-job may finish, and the controller with it, while the loop runs.
    const std::deque<std::shared_ptr<IJob>> runOrder = _allJobs;
    for (const auto& job : runOrder) {
        job->JobStarted.Add(this, StartedTag, [this](IJob& sender) { Job_JobStarted(sender); });
        job->JobFinished.Add(this, FinishedTag, [this](IJob& sender) { Job_JobFinished(sender); });
        auto delayed = _delayedJobs.find(job.get());
        // A delayed job, even one with delay 0, goes through its timer and is not executed in this
        // loop.
        if (delayed != _delayedJobs.end()) {
            delayed->second->Start();
        } else {
            job->Execute();
        }
    }
}

std::shared_ptr<IJob> ParallelCombinedJobController::Owner(IJob& job) const {
    auto it = _owners.find(&job);
    return it != _owners.end() ? it->second : JobText::NotOwned(job);
}

void ParallelCombinedJobController::Job_JobStarted(IJob& job) {
    std::shared_ptr<IJob> owner = Owner(job);
    _runningJobs.push_back(owner);
    // The stored iterator allows removal without a search. It relies on a container whose
    // iterators survive changes to other elements, as those of std::list do.
    _runningIndex[&job] = std::prev(_runningJobs.end());
    job.JobStarted.Remove(this, StartedTag);
    OnSubJobStarted.Raise(owner);
}

void ParallelCombinedJobController::Job_JobFinished(IJob& job) {
    // The local shared pointer keeps the job alive while this handler drops it from the lists.
    std::shared_ptr<IJob> owner = Owner(job);
    job.JobFinished.Remove(this, FinishedTag);
    OnSubJobFinished.Raise(owner);
    // A job that finishes without having raised JobStarted has no entry here and still counts as
    // finished.
    if (auto running = _runningIndex.find(&job); running != _runningIndex.end()) {
        _runningJobs.erase(running->second);
        _runningIndex.erase(running);
    }
    _finishedJobs.push_back(owner);
    // With three sub-jobs, the first two finishes only add to the list and the third completes the
    // controller.
    if (_finishedJobs.size() == _allJobs.size()) {
        OnProcessingCompleted.Raise();
        Finish();
    }
}

void ParallelCombinedJobController::Timer_OnTimerElapsed(SimEngineTimer& timer) {
    timer.OnTimerElapsed.Remove(this, TimerTag);
    if (const auto* job = std::any_cast<std::shared_ptr<IJob>>(&timer.UserData)) {
        // Executing the job may lead to clearDelayedJobs, which can release the timer and the
        // pointer inside it; the copy keeps the job alive until Execute returns.
        std::shared_ptr<IJob> keep = *job;
        keep->Execute();
    }
}

void ParallelCombinedJobController::clearDelayedJobs() {
    for (const auto& [job, timer] : _delayedJobs) {
        // Detached before Preempt, so the timer can no longer start its job through this
        // controller.
        timer->OnTimerElapsed.Remove(this, TimerTag);
        timer->Preempt();
    }
    _delayedJobs.clear();
}

void ParallelCombinedJobController::RemoveJob(const std::shared_ptr<IJob>& job) {
    if (_running)
        throw InvalidOperationException("Operation is not valid due to the current state of the object.");
    auto it = std::find(_allJobs.begin(), _allJobs.end(), job);
    if (it == _allJobs.end()) throw KeyNotFoundException("The given key was not present in the dictionary.");
    _allJobs.erase(it);
}

// Removes nothing. While running it gives the most recently started job, otherwise the first one
// added.
std::shared_ptr<IJob> ParallelCombinedJobController::NextJob() {
    if (_running) return _runningJobs.empty() ? nullptr : _runningJobs.back();
    return _allJobs.empty() ? nullptr : _allJobs.front();
}

// The longest-running job: if A and then B have started, this gives A while NextJob gives B.
std::shared_ptr<IJob> ParallelCombinedJobController::CurrentJob() const {
    if (!_running || _runningJobs.empty()) return nullptr;
    return _runningJobs.front();
}

std::int32_t ParallelCombinedJobController::NumberOfRemainingJobs() const {
    // Counts running and still delayed jobs too: three added and one finished leaves 2.
    return static_cast<std::int32_t>(_allJobs.size()) - static_cast<std::int32_t>(_finishedJobs.size());
}

std::shared_ptr<IJob> ParallelCombinedJobController::GetNthJob(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _allJobs.size()) return nullptr;
    return _allJobs[static_cast<std::size_t>(index)];
}

void ParallelCombinedJobController::PreemptJob(const std::shared_ptr<IJob>& job) {
    if (!_running || !job) return;
    // A job still waiting for its timer, or already finished, is not in the index and is left
    // alone.
    if (!_runningIndex.contains(job.get())) return;
    if (auto* preemptable = dynamic_cast<IPreemptableJob*>(job.get())) preemptable->Preempt();
}

void ParallelCombinedJobController::Reset() {
    _runningJobs.clear();
    _runningIndex.clear();
    _allJobs.clear();
    clearDelayedJobs();
}

// Releases the lists and timers without disposing the sub-jobs.
void ParallelCombinedJobController::Dispose() {
    _runningJobs.clear();
    _runningIndex.clear();
    _finishedJobs.clear();
    _allJobs.clear();
    clearDelayedJobs();
}

std::string ParallelCombinedJobController::ToString() const {
    return _name != "NO_NAME" ? _name : ToText(id);
}

std::string ParallelCombinedJobController::Diagnostics() {
    const std::string n = _name.empty() ? ToString() : _name;
    std::shared_ptr<IJob> current = CurrentJob();
    if (!current) return "\nParallelCombinedJobController " + n + " has no current job ";
    std::string text = "\nParallelCombinedJobController " + n + " number of remaining jobs " +
                       ToText(NumberOfRemainingJobs()) + " current job is:" + current->ToString();
    // A nested controller appends its own report on an indented line, so the text follows the
    // current job down through the levels.
    if (auto* inner = dynamic_cast<ICombinedJobController*>(current.get()))
        text += "\n\t" + inner->Diagnostics();
    return text;
}

}  // namespace Zyvo::Simulator::Engine
