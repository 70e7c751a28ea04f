#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;

// Runs one action through its context's engine: only while the engine runs (an action dropped while it is
// paused is not run later), and not at all while Ignore is set. It finishes within Execute in every case.
class ActionJob : public virtual IJob {
public:
    // The action is built in place from whatever makes a std::function<void()>.
    template <class Action>
    requires std::constructible_from<std::function<void()>, Action> ActionJob(SimContext* context,
                                                                              Action&& work)
        : action(std::forward<Action>(work)), _context(context) {}

    const std::function<void()>& Action() const { return action; }
    const std::string& Name() const;
    void SetName(std::string name);
    SimContext* Context() const { return _context; }
    void SetContext(SimContext* context) { _context = context; }

    void Execute() override;
    virtual void Started();
    virtual void Finished();
    void Dispose() override {}
    // Name, or "ActionJob  " and the action's text form.
    std::string ToString() const override;

protected:
    // Passes the action to the engine; a dropped action is noted on the debug log.
    void PassToEngine(const std::function<void()>& work) const;

    std::function<void()> action;
    // Held only once set: most action jobs are never named, and a short job is cheaper to make and to warm.
    std::unique_ptr<std::string> _name;
    SimContext* _context;
};

// The text form of an action: the name of its callable type, or "" when it holds none.
std::string ActionText(const std::function<void()>& action);

}  // namespace Zyvo::Simulator::Engine
