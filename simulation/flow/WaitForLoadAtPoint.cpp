/*
 * Implements a job that waits until a load is at a control point. Execute announces the start,
 * arms the optional timer, and then either finishes at once or subscribes to the point's OnEnter
 * event. A matching entry and the time-out both end in Finish, which lets only the first of them
 * through and raises JobFinished. The event handlers capture this, so Dispose has to detach them
 * before the object goes away.
 */
#include "simulation/flow/WaitForLoadAtPoint.hpp"

#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/SimEngineTimer.hpp"

namespace Zyvo::Simulator::MovementContoller {

namespace {
constexpr const char* EnterTag = "WaitForLoadAtPoint.OnEnter";
constexpr const char* TimeoutTag = "WaitForLoadAtPoint.OnTimerElapsed";

void Debug(const std::string& line) {
    if (Utils::Environment::DebugEnabled()) Utils::Environment::CurrentEnvironment()->DebugLog(line);
}
}  // namespace

WaitForLoadAtPoint::WaitForLoadAtPoint(Engine::SimContext* context, std::shared_ptr<Load::ILoad> load,
                                       std::shared_ptr<Model::LoadControlPoint> point)
    : _loaddest(std::move(point)), _load(std::move(load)), _context(context) {}

// Leaves _load null, which makes the job accept whatever load is at the point.
WaitForLoadAtPoint::WaitForLoadAtPoint(Engine::SimContext* context,
                                       std::shared_ptr<Model::LoadControlPoint> point)
    : _loaddest(std::move(point)), _context(context) {}

WaitForLoadAtPoint::~WaitForLoadAtPoint() { WaitForLoadAtPoint::Dispose(); }

void WaitForLoadAtPoint::Execute() {
    Debug("Starting WaitForLoadAtPoint " + (_loaddest ? _loaddest->Name() : std::string()));
    JobStarted.Raise(*this);
    // The timer is set up before the point is checked, so that Finish can stop it even when the
    // load is already there.
    if (maxwaittime > 0) {
        timer = std::make_shared<Engine::SimEngineTimer>(_context, static_cast<double>(maxwaittime));
        timer->OnTimerElapsed.Add(this, TimeoutTag, [this](Engine::SimEngineTimer&) { TimedOut(); });
        timer->Start();
    }
    // Without a point only the timer can still finish the job.
    if (!_loaddest) return;
    if (Awaited()) {
        Debug("Finishing WaitForLoadAtPoint " + _loaddest->Name());
        Finish();
        return;
    }
    _loaddest->OnEnter.Add(
        this, EnterTag, [this](Load::ILoadControlPoint&, const std::shared_ptr<Load::ILoad>&) { Entered(); });
}

// The point's current load decides, not the entering one.
bool WaitForLoadAtPoint::Awaited() const {
    std::shared_ptr<Load::ILoad> current = _loaddest->CurrentLoad();
    return _load ? current == _load : current != nullptr;
}

void WaitForLoadAtPoint::Entered() {
    // With no particular load requested, the entry alone is enough.
    if (_load && _loaddest->CurrentLoad() != _load) return;
    Debug("Finishing WaitForLoadAtPoint " + _loaddest->Name());
    Finish();
}

void WaitForLoadAtPoint::TimedOut() {
    if (_loaddest) _loaddest->OnEnter.Remove(this, EnterTag);
    Finish();
}

void WaitForLoadAtPoint::Finish() {
    // An entry and a time-out may both arrive; JobFinished must be raised once only.
    if (_finished) return;
    _finished = true;
    if (timer) {
        // The local pointer keeps the timer alive until its handler is removed, while the member
        // is already null.
        std::shared_ptr<Engine::SimEngineTimer> running = std::move(timer);
        timer = nullptr;
        running->Preempt();
        running->OnTimerElapsed.Remove(this, TimeoutTag);
    }
    JobFinished.Raise(*this);
}

void WaitForLoadAtPoint::Dispose() {
    // RemoveAll drops what was registered under this owner, whatever the tag. No JobFinished is
    // raised.
    if (_loaddest) _loaddest->OnEnter.RemoveAll(this);
    if (timer) timer->OnTimerElapsed.RemoveAll(this);
}

std::string WaitForLoadAtPoint::ToString() const {
    if (!_load || !_loaddest) return "WaitForLoadAtPoint Empty";
    return "WaitForLoadAtPoint " + _load->Name() + " waiting at " + _loaddest->Name();
}

}  // namespace Zyvo::Simulator::MovementContoller
