#pragma once

#include <memory>
#include <unordered_map>

#include "core/Event.hpp"
#include "simulation/kernel/IJobInvoker.hpp"
#include "simulation/kernel/JobSignal.hpp"

namespace Zyvo::Simulator::Engine {

class ISimEngine;
class SimContext;

// Executes jobs: hooks the job's started and finished notifications, re-raises them as OnAnyJobStarted and
// OnAnyJobFinished, and disposes the job once it finished. A job that is still running when Execute
// returns is kept alive here until it finishes.
class JobInvoker : public IJobInvoker {
public:
    explicit JobInvoker(SimContext* context);
    ~JobInvoker() override;
    JobInvoker(const JobInvoker&) = delete;
    JobInvoker& operator=(const JobInvoker&) = delete;

    // Forwarded to the engine.
    void InvokeJob(std::shared_ptr<IJob> job) override;
    virtual void ExecuteJob(const std::shared_ptr<IJob>& job);

    // Events raised before this invoker's own, as its first subscribers would be: the engine re-raises the
    // job events this way without a handler call of its own.
    void ForwardTo(Zyvo::Event<const std::shared_ptr<IJob>&>* started,
                   Zyvo::Event<const std::shared_ptr<IJob>&>* finished) {
        _forwardStarted = started;
        _forwardFinished = finished;
    }

    // Jobs executed here that have not finished yet.
    std::size_t JobsInFlight() const { return _inFlight.size(); }

    Zyvo::Event<const std::shared_ptr<IJob>&> OnAnyJobStarted;
    Zyvo::Event<const std::shared_ptr<IJob>&> OnAnyJobFinished;

protected:
    virtual void JobStartedHandler(IJob& job);
    virtual void JobFinishedHandler(IJob& job);
    // Drops the invoker's (and the engine's) handlers from a job that will not be run.
    void Detach(IJob& job) const;

    static constexpr const char* StartedTag = "JobInvoker.JobStarted";
    static constexpr const char* FinishedTag = "JobInvoker.JobFinished";
    // The invoker's two handlers, keyed (this, StartedTag) and (this, FinishedTag): attached to every job it
    // executes and detached by themselves.
    const JobSignal::Hook _startedHook{
        this, StartedTag, [](const JobSignal::Hook& hook, IJob& job) {
            static_cast<JobInvoker*>(const_cast<void*>(hook.owner))->JobStartedHandler(job);
        }};
    const JobSignal::Hook _finishedHook{
        this, FinishedTag, [](const JobSignal::Hook& hook, IJob& job) {
            static_cast<JobInvoker*>(const_cast<void*>(hook.owner))->JobFinishedHandler(job);
        }};

    SimContext* _context;
    ISimEngine* _engine;

private:
    // One job whose Execute is under way; the frames form a stack on the call stack.
    struct Frame {
        const std::shared_ptr<IJob>* job;
        bool finished;
        Frame* below;
    };
    const std::shared_ptr<IJob>* Find(IJob& job, Frame** frame);

    void RaiseStarted(const std::shared_ptr<IJob>& job) const;
    void RaiseFinished(const std::shared_ptr<IJob>& job) const;

    Zyvo::Event<const std::shared_ptr<IJob>&>* _forwardStarted = nullptr;
    Zyvo::Event<const std::shared_ptr<IJob>&>* _forwardFinished = nullptr;
    Frame* _executing = nullptr;
    std::unordered_map<IJob*, std::shared_ptr<IJob>> _inFlight;
    // The in-flight job that finished last, kept until the next one: its own code may still be running.
    std::shared_ptr<IJob> _retired;
};

}  // namespace Zyvo::Simulator::Engine
