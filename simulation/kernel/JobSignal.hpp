#pragma once

#include "core/Event.hpp"

namespace Zyvo::Simulator::Engine {

class IJob;

// A job's notification (JobStarted, JobFinished): a Zyvo::Event to everyone, which also takes the hooks of
// whoever runs jobs. A hook is a long-lived keyed handler attached without being copied; deferred, it is
// attached on the running thread without a lock and committed only when the job outlives the call that runs
// it (the usual job finishes at once). Every other call treats a hook as the (owner, tag) entry it stands
// for.
class JobSignal : public Zyvo::BasicEvent<0, IJob&> {
public:
    using Hook = Zyvo::detail::EventHook<IJob&>;
    using BasicEvent::AddHook;
    using BasicEvent::CommitDeferred;
    using BasicEvent::DeferHook;
    using BasicEvent::RemoveHook;
};

}  // namespace Zyvo::Simulator::Engine
