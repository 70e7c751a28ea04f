#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "simulation/kernel/IJob.hpp"

namespace Zyvo::Simulator::Engine {

class SimContext;
class SimEngineTimer;

// Runs its action maxRepeats + 1 times, repeatDelay simulated seconds apart, and finishes right after the
// last run. A negative maxRepeats repeats until StopRepeat is set. A negative delay, or a delay of 0 with
// no bound on the repeats, fails with an argument error: it would never finish, or loop at one time.
class RepeatingActionJob : public virtual IJob {
public:
    RepeatingActionJob(SimContext* context, std::function<void()> action, double repeatDelay,
                       std::int32_t maxRepeats);
    ~RepeatingActionJob() override;

    const std::function<void()>& Action() const { return _action; }
    double NextRepeatDelay() const { return _repeatDelay; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    SimContext* Context() const { return _context; }
    void SetContext(SimContext* context) { _context = context; }
    bool StopRepeat = false;

    void Execute() override;
    void Dispose() override;
    std::string ToString() const override;

private:
    void InvokeAction();
    void Detach();

    std::function<void()> _action;
    double _repeatDelay;
    std::int32_t _maxRepeats;
    std::int32_t _nbRepeats = -1;
    std::shared_ptr<SimEngineTimer> timer;
    std::string _name;
    SimContext* _context;
};

}  // namespace Zyvo::Simulator::Engine
