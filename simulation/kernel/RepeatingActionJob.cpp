/*
 * Repeats an action by chaining timers: each run that is not the last creates a new timer, whose
 * elapsed event leads back into InvokeAction. JobStarted is raised once by Execute and JobFinished
 * once the chain ends.
 */
#include "simulation/kernel/RepeatingActionJob.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"

namespace Zyvo::Simulator::Engine {

namespace {
constexpr const char* ElapsedTag = "RepeatingActionJob.OnTimerElapsed";
}

RepeatingActionJob::RepeatingActionJob(SimContext* context, std::function<void()> action, double repeatDelay,
                                       std::int32_t maxRepeats)
    : _action(std::move(action)), _repeatDelay(repeatDelay), _maxRepeats(maxRepeats), _context(context) {
    // The negated comparison also rejects NaN, which a plain test for less than zero would let
    // through.
    if (!(repeatDelay >= 0)) {
        throw ArgumentOutOfRangeException::For(
            "repeatDelay", "The repeat delay of a repeating action job cannot be negative");
    }
    if (repeatDelay == 0 && maxRepeats < 0) {
        throw ArgumentException::For(
            "repeatDelay",
            "A repeating action job without a bound on its repeats needs a positive repeat delay");
    }
}

RepeatingActionJob::~RepeatingActionJob() { Detach(); }

void RepeatingActionJob::Execute() {
    JobStarted.Raise(*this);
    InvokeAction();
}

void RepeatingActionJob::InvokeAction() {
    // Counting starts at -1, so the first run makes it 0: with maxRepeats 2 the runs see 0, 1 and
    // 2, and the third finishes.
    ++_nbRepeats;
    if (_context != nullptr && _context->Engine()) _context->Engine()->InvokeEvent(_action, false);
    // StopRepeat is read only after a run, so setting it while a timer waits still allows one
    // more.
    if (_nbRepeats != _maxRepeats && !StopRepeat) {
        Detach();
        timer = std::make_shared<SimEngineTimer>(_context, _repeatDelay);
        timer->OnTimerElapsed.Add(this, ElapsedTag, [this](SimEngineTimer&) { InvokeAction(); });
        timer->Start();
    } else {
        JobFinished.Raise(*this);
    }
}

void RepeatingActionJob::Detach() {
    if (timer) timer->OnTimerElapsed.RemoveAll(this);
}

void RepeatingActionJob::Dispose() { Detach(); }

std::string RepeatingActionJob::ToString() const {
    if (!_name.empty()) return _name;
    return "RepeatingActionJob  " + ActionText(_action);
}

}  // namespace Zyvo::Simulator::Engine
