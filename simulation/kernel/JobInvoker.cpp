/*
 * Runs a job between two hooks and turns its notifications into events that carry the owning
 * shared pointer. The handlers get only a reference, so Find looks the owner up, first among the
 * frames of jobs inside Execute, then in _inFlight, where a job goes if it is unfinished when its
 * frame ends. Finishing raises the events first and disposes the job afterwards, so subscribers
 * see it before Dispose.
 */
#include "simulation/kernel/JobInvoker.hpp"

#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::Engine {

JobInvoker::JobInvoker(SimContext* context)
    : _context(context), _engine(context != nullptr ? context->Engine().get() : nullptr) {}

JobInvoker::~JobInvoker() {
    for (auto& [raw, job] : _inFlight) Detach(*raw);
}

void JobInvoker::InvokeJob(std::shared_ptr<IJob> job) {
    if (_engine != nullptr) _engine->InvokeJob(std::move(job));
}

void JobInvoker::ExecuteJob(const std::shared_ptr<IJob>& job) {
    IJob& target = *job;
    // Most jobs start and finish within Execute: their handlers stay deferred on this thread, without a lock,
    // and are attached for real only when the job is still under way afterwards.
    target.JobFinished.DeferHook(_finishedHook);
    target.JobStarted.DeferHook(_startedHook);
    // Stores the address of the caller's shared pointer, not a copy, so that pointer must stay
    // unchanged until Execute returns.
    Frame frame{&job, false, _executing};
    _executing = &frame;
    struct Pop {
        JobInvoker& invoker;
        Frame& frame;
        // Runs on a throw too: a job that threw before finishing is kept in _inFlight, and the
        // catch block has already committed its hooks.
        ~Pop() {
            invoker._executing = frame.below;
            if (!frame.finished) invoker._inFlight.emplace(frame.job->get(), *frame.job);
        }
    } pop{*this, frame};
    try {
        target.Execute();
    } catch (...) {
        target.JobFinished.CommitDeferred();
        target.JobStarted.CommitDeferred();
        throw;
    }
    // A job that finished took both hooks off already.
    if (!frame.finished) {
        target.JobFinished.CommitDeferred();
        target.JobStarted.CommitDeferred();
    }
}

const std::shared_ptr<IJob>* JobInvoker::Find(IJob& job, Frame** frame) {
    // Searches from the innermost Execute outwards. If job A executes job B and A finishes
    // meanwhile, A is found in the second frame.
    for (Frame* f = _executing; f != nullptr; f = f->below) {
        if (f->job->get() == &job && !f->finished) {
            *frame = f;
            return f->job;
        }
    }
    *frame = nullptr;
    auto it = _inFlight.find(&job);
    return it == _inFlight.end() ? nullptr : &it->second;
}

void JobInvoker::JobStartedHandler(IJob& job) {
    // Taken off first, so one execution reports a start once, even if the job raises JobStarted
    // again.
    job.JobStarted.RemoveHook(_startedHook);
    Frame* frame = nullptr;
    const std::shared_ptr<IJob>* owner = Find(job, &frame);
    if (owner == nullptr) return;
    RaiseStarted(*owner);
}

void JobInvoker::JobFinishedHandler(IJob& job) {
    job.JobFinished.RemoveHook(_finishedHook);
    // A job that finished without starting must not keep a handler that points here.
    job.JobStarted.RemoveHook(_startedHook);
    Frame* frame = nullptr;
    const std::shared_ptr<IJob>* owner = Find(job, &frame);
    if (owner == nullptr) {
        job.Dispose();
        return;
    }
    if (frame != nullptr) {
        // Set before the events are raised, and read again when Execute returns: it keeps the job
        // out of _inFlight and its hooks from being committed.
        frame->finished = true;
        RaiseFinished(*owner);
        job.Dispose();
        return;
    }
    // Moved out and erased before raising, so subscribers no longer find the job counted in
    // JobsInFlight, while this local pointer keeps it alive through Dispose.
    std::shared_ptr<IJob> finished = std::move(_inFlight.find(&job)->second);
    _inFlight.erase(&job);
    RaiseFinished(finished);
    job.Dispose();
    _retired = std::move(finished);
}

void JobInvoker::RaiseStarted(const std::shared_ptr<IJob>& job) const {
    if (_forwardStarted != nullptr) _forwardStarted->Raise(job);
    OnAnyJobStarted.Raise(job);
}

void JobInvoker::RaiseFinished(const std::shared_ptr<IJob>& job) const {
    if (_forwardFinished != nullptr) _forwardFinished->Raise(job);
    OnAnyJobFinished.Raise(job);
}

void JobInvoker::Detach(IJob& job) const {
    job.JobStarted.RemoveAll(this);
    job.JobFinished.RemoveAll(this);
    if (_engine != nullptr) job.JobFinished.RemoveAll(_engine);
}

}  // namespace Zyvo::Simulator::Engine
