/*
 * Carries loads along a path from an in-point at 0 to an out-point at its end. A load comes in
 * through Accepts or the in-point; one that the filters refuse waits and is offered again when the
 * space at the entrance changes. Positions are brought up to date on demand: UpdateAllLoadsPos
 * moves the running loads by the time since _lastUpdateTime. _loadsOnPath keeps the order,
 * _loadset an entry per load and _stoppedloadsOnPath the standing ones; Forget clears a load from
 * all three, and its callers give back the capacity units.
 */
#include "simulation/flow/MovementPath.hpp"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/MathHelper.hpp"
#include "simulation/flow/MovementPathInfo.hpp"
#include "simulation/kernel/ActionJob.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/ISimEngine.hpp"
#include "simulation/kernel/SimContext.hpp"

namespace Zyvo::Simulator::PathMovement {

namespace {
// An event handler is found again by its owner and its tag, so Remove has to use the same tag as
// Add.
constexpr const char* StoppedTag = "MovementPath.ld_OnStopped";
constexpr const char* ReleasedTag = "MovementPath.ld_OnReleased";
constexpr const char* DisposingTag = "MovementPath.ld_OnDisposing";

void Log(const std::string& line) {
    if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) env->Log(line);
}
void Debug(const std::string& line) {
    if (Utils::Environment::DebugEnabled()) Utils::Environment::CurrentEnvironment()->DebugLog(line);
}
Util::Collections::Comparer<MovementPath::Tuple> TupleOrder() { return TuplePathControlPointComparer(); }

// Lengths plus spacing rounded half to even, as capacity units.
std::int32_t Units(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }
}  // namespace

MovementPath::MovementPath(Engine::SimContext* context, double length)
    : SimWorldObject(context),
      _controlpoints(TupleOrder()),
      _leadingedgecontrolpoints(TupleOrder()),
      _trailingedgecontrolpoints(TupleOrder()) {
    // Differs from any length of 0 or more, so that SetLength takes the new length as a change and
    // also sets the free space. _outPoint is still null then and is skipped; Build creates it at
    // _length, which is why Build comes last.
    _length = -1;
    SetLength(length);
    Build("MovementPath" + Zyvo::ToText(SimID()));
}

MovementPath::MovementPath(Engine::SimContext* context, std::string id, double length)
    : SimWorldObject(context, id),
      _controlpoints(TupleOrder()),
      _leadingedgecontrolpoints(TupleOrder()),
      _trailingedgecontrolpoints(TupleOrder()) {
    _length = -1;
    SetLength(length);
    Build(id);
}

void MovementPath::Build(const std::string& pointBase) {
    // The path's own filter asks the in-point, and the spacing filter sits on the in-point. A load
    // offered to the path and one offered directly to the point therefore meet the same spacing
    // rule.
    _acceptancefilters.push_back([this](const LoadPtr& load) { return FilterInPointAvailable(load); });
    _inPoint = std::make_shared<PathControlPoint>(Context(), this, 0);
    AddControlPoint(_inPoint);
    _inPoint->AcceptanceFilters().push_back(
        [this](const LoadPtr& load) { return FilterAvailableSpacing(load); });
    _inPoint->SetName(pointBase + "_IN");
    _inPoint->OnEnter.Add(
        this, "InPoint_OnEnter",
        [this](Load::ILoadControlPoint& sender, const LoadPtr& load) { InPoint_OnEnter(sender, load); });
    // A load the in-point refuses waits there; it is offered again once the spacing allows.
    _inPoint->OnWaitingToEnter.Add(
        this, "InPoint_OnWaitingToEnter",
        [this](Load::ILoadControlPoint&, const LoadPtr&) { ScheduleWaitingRetry(); });
    _outPoint = std::make_shared<PathControlPoint>(Context(), this, _length);
    AddControlPoint(_outPoint);
    _outPoint->SetName(pointBase + "_OUT");
    _outPoint->OnLeave.Add(
        this, "OutPoint_OnLeave",
        [this](Load::ILoadControlPoint& sender, const LoadPtr& load) { OutPoint_OnLeave(sender, load); });
}

// Loads and control points are shared and may outlive the path. The handlers on them capture this,
// and their path info and points refer back to it, so these ties are cut here. _subscribed holds
// weak pointers, and a load that no longer exists is skipped. A load that has already moved to
// another path keeps its path info, since only info still naming this path is cleared.
MovementPath::~MovementPath() {
    for (auto& [raw, weak] : _subscribed) {
        if (LoadPtr load = weak.lock()) {
            load->OnStopped.RemoveAll(this);
            load->OnReleased.RemoveAll(this);
            load->OnDisposingEvent().RemoveAll(this);
        }
    }
    for (const LoadPtr& load : _loadsOnPath) {
        if (auto info = load ? load->CurrentPathInfo() : nullptr; info && info->MovementPath() == this) {
            info->SetMovementPath(nullptr);
        }
    }
    for (auto* list : {&_controlpoints, &_leadingedgecontrolpoints, &_trailingedgecontrolpoints}) {
        for (const Tuple& entry : *list) {
            if (entry.second && entry.second->Path() == this) entry.second->DetachPath();
        }
    }
    if (_inPoint) _inPoint->OnEnter.RemoveAll(this);
    if (_inPoint) _inPoint->OnWaitingToEnter.RemoveAll(this);
    if (_outPoint) _outPoint->OnLeave.RemoveAll(this);
}

double MovementPath::Now() const {
    Engine::SimContext* context = Context();
    // Without a context or an engine the time is 0, so no time passes and no load moves.
    return context != nullptr && context->Engine() ? context->Engine()->SimulatedTime() : 0;
}

// ---- loads ------------------------------------------------------------------------------------------

MovementPath::LoadPtr MovementPath::Find(const ILoad* ld) const {
    // Event handlers receive a plain reference; this gives back the shared pointer the path stored
    // for it, or nullptr when the load is not listed here.
    if (auto it = _loadset.find(ld); it != _loadset.end()) return *it->second.node;
    if (auto it = _stoppedloadsOnPath.find(ld); it != _stoppedloadsOnPath.end()) return it->second.first;
    return nullptr;
}

double MovementPath::DistanceOf(const LoadPtr& ld) const {
    auto info = ld->CurrentPathInfo();
    return info ? info->DistanceOnPath() : 0;
}

void MovementPath::Subscribe(const LoadPtr& ld) {
    ILoad* raw = ld.get();
    // Removed before being added, so that subscribing a load twice does not run the handlers
    // twice.
    ld->OnStopped.Remove(this, StoppedTag);
    ld->OnDisposingEvent().Remove(this, DisposingTag);
    ld->OnStopped.Add(this, StoppedTag, [this](ILoad& load) { ld_OnStopped(load); });
    // The event passes a SimEntity, not an ILoad, so the handler keeps the raw pointer.
    // ld_OnDisposing uses it only as a key for Find.
    ld->OnDisposingEvent().Add(this, DisposingTag, [this, raw](Model::SimEntity&) { ld_OnDisposing(raw); });
    _subscribed[raw] = ld;
}

void MovementPath::WatchRelease(const LoadPtr& ld) {
    ld->OnReleased.Remove(this, ReleasedTag);
    ld->OnReleased.Add(this, ReleasedTag, [this](ILoad& load, const Load::LoadReleasedEventArgs& args) {
        ld_OnReleased(load, args);
    });
    _subscribed[ld.get()] = ld;
}

void MovementPath::Unsubscribe(const LoadPtr& ld) {
    ld->OnStopped.Remove(this, StoppedTag);
    ld->OnReleased.Remove(this, ReleasedTag);
    ld->OnDisposingEvent().Remove(this, DisposingTag);
    _subscribed.erase(ld.get());
}

void MovementPath::Forget(const LoadPtr& ld) {
    _stoppedloadsOnPath.erase(ld.get());
    if (auto it = _loadset.find(ld.get()); it != _loadset.end()) {
        // The list node goes first, through the position kept in the entry; once the entry is
        // erased, that position is lost.
        _loadsOnPath.erase(it->second.node);
        _loadset.erase(it);
    }
    Unsubscribe(ld);
}

void MovementPath::Accepts(const LoadPtr& load) {
    if (!load || load->Disposed()) return;
    if (WillAccept(load)) {
        // Refused loads are queued at most once, so offering the same load again does not let it
        // in twice later.
        InsertLoad(load);
    } else if (std::find(_waitingloads.begin(), _waitingloads.end(), load) == _waitingloads.end()) {
        _waitingloads.push_back(load);
        ScheduleWaitingRetry();
    }
}

bool MovementPath::WillAccept(const LoadPtr& load) {
    for (std::size_t i = 0; i < _acceptancefilters.size(); ++i) {
        // Walks by index and calls a copy, so a filter that changes the filter list while it runs
        // does not pull the current one away. One refusal is enough to reject the load; with no
        // filters, it is accepted.
        Filter filter = _acceptancefilters[i];
        if (filter && !filter(load)) return false;
    }
    return true;
}

bool MovementPath::FilterInPointAvailable(const LoadPtr& load) {
    // A load the in-point already holds is let through without asking the point's filters again.
    // Otherwise the spacing test could turn it away halfway through its entry.
    if (load == _inPoint->CurrentLoad()) return true;
    return _inPoint->WillAccept(load);
}

bool MovementPath::FilterAvailableSpacing(const LoadPtr& load) {
    // Half the load's length must fit into the free space and still leave the spacing, less a
    // tolerance for rounding. With 3 free, length 2 and spacing 0.5, 3 - 1 = 2 is enough; with 1.2
    // free only 0.2 remains, and the load is refused unless the tolerance exceeds 0.3.
    return _availableSpaceOnEnter - load->Length() / 2 > _spacing - _distancetolerance;
}

bool MovementPath::FilterCapacityAvailable(const LoadPtr&) { return _remainingcapacity != 0; }

void MovementPath::InsertLoad(const LoadPtr& newload) { AcceptLoadOnPath(newload); }

void MovementPath::InsertLoadAtActionPoint(const LoadPtr& newload, const PathControlPointPtr& pcp) {
    if (!newload || newload->Disposed() || !pcp || pcp->Path() != this) return;
    // A point at distance 0 is the entrance, so the load goes through the normal admission, which
    // also books its capacity.
    if (pcp->Distance() == 0) {
        InsertLoad(newload);
        return;
    }
    if (!pcp->CurrentLoad()) pcp->Accepts(newload);
    InsertLoadAtDistance(newload, pcp->Distance());
}

void MovementPath::AcceptLoadOnPath(const LoadPtr& ld) {
    // A load already on the path is not taken twice.
    if (!ld || ld->Disposed() || ContainsLoad(ld)) return;
    // UpdateAllLoadsPos ends in UpdateAvailableSpaceOnEnter, which may admit a waiting load. The
    // flag holds that back, so that no other load slips in ahead of the one being taken in.
    _admitting = true;
    UpdateAllLoadsPos();
    _admitting = false;
    // Listed before the hand-over to the in-point: if that raises InPoint_OnEnter, the handler
    // finds the load on the path and does not offer it a second time.
    _loadsOnPath.push_back(ld);
    LoadEntry& entry = _loadset[ld.get()];
    entry.node = std::prev(_loadsOnPath.end());
    if (ld->CurrentLoadControlPoint() != _inPoint) ld->SetCurrentLoadControlPoint(_inPoint);
    if (!ContainsLoad(ld)) return;  // the hand-over took it off again
    // Rounds halves to the even number: length 2 with spacing 0.5 gives 2.5 and takes 2 units,
    // while length 3 gives 3.5 and takes 4. The result is kept in the entry, so that removal
    // returns exactly this amount even if the length or spacing has changed since.
    std::int32_t units = Units(ld->Length() + _spacing);
    // Looked up afresh, because the hand-over may have removed and re-added the load, which would
    // leave the reference entry dangling.
    _loadset[ld.get()].units = units;
    _remainingcapacity -= units;
    _usedcapacity += units;
    if (auto info = ld->CurrentPathInfo()) {
        info->SetMovementPath(this);
        info->SetDistanceOnPath(0);
        info->Tranferring = false;  // the hand-over is complete
    } else {
        ld->SetCurrentPathInfo(std::make_shared<Load::MovementPathInfo>(this, 0));
    }
    _availableSpaceOnEnter = DistanceOf(ld) - GetOccupyingLengthOnPath(ld);
    if (_stopped) {
        // Stopped before Subscribe, so the path's own ld_OnStopped is not called for it. The
        // record and the release watch which that handler would set up are therefore made here,
        // and WatchStanding then finds the load already listed.
        ld->Stop();
        _stoppedloadsOnPath[ld.get()] = {ld, 0.0};
        WatchRelease(ld);
    }
    Subscribe(ld);
    WatchStanding(ld);
    EnteringLoad(ld);
    OnUpdated.Raise(*this);
    ScheduleNextUpdateEventForLoad(ld);
    // Loads still waiting now wait for this one to move on.
    ScheduleWaitingRetry();
}

void MovementPath::InsertLoadAtDistance(const LoadPtr& ld, double distance) {
    if (!ld || ld->Disposed() || ContainsLoad(ld)) return;
    auto position = _loadsOnPath.begin();
    for (; position != _loadsOnPath.end(); ++position) {
        if (!*position || DistanceOf(*position) > distance) break;
    }
    if (position != _loadsOnPath.end() && !*position) position = _loadsOnPath.end();
    LoadEntry& entry = _loadset[ld.get()];
    entry.node = _loadsOnPath.insert(position, ld);
    if (!ld->CurrentPathInfo())
        ld->SetCurrentPathInfo(std::make_shared<Load::MovementPathInfo>(this, distance));
    ld->CurrentPathInfo()->SetMovementPath(this);
    ld->CurrentPathInfo()->SetDistanceOnPath(distance);
    ld->CurrentPathInfo()->Tranferring = false;
    if (_stopped) {
        ld->Stop();
        _stoppedloadsOnPath[ld.get()] = {ld, distance};
        WatchRelease(ld);
    }
    Subscribe(ld);
    WatchStanding(ld);
    EnteringLoad(ld);
    ScheduleNextUpdateEventForLoad(ld);
}

void MovementPath::RemoveLoadFromPath(const LoadPtr& ld) {
    auto it = _loadset.find(ld.get());
    if (it == _loadset.end()) return;
    // Read before Forget, which erases the entry. Unlike TakeOff, this removal does not call
    // LeavingLoad; it serves loads that are being disposed.
    std::int32_t units = it->second.units;
    Forget(ld);
    _usedcapacity -= units;
    _remainingcapacity += units;
    UpdateAvailableSpaceOnEnter();
    OnUpdated.Raise(*this);
}

MovementPath::LoadPtr MovementPath::RemoveFirstLoad() {
    Debug("MovementPath " + Name() + "  should remove first load");
    if (_loadsOnPath.empty() || !_loadsOnPath.front()) return nullptr;
    // A copy, not a reference: TakeOff erases the list node, and a reference into it would dangle
    // before the load is returned.
    LoadPtr ld = _loadsOnPath.front();
    Debug("MovementPath  " + Name() + " removes first load" + ld->Name());
    TakeOff(ld);
    return ld;
}

void MovementPath::TakeOff(const LoadPtr& ld) {
    auto it = _loadset.find(ld.get());
    if (it == _loadset.end()) return;
    // Both values are read before Forget erases the entry that holds them. LeavingLoad comes last,
    // when the load is off the lists and its units are free again, and is skipped if the out-point
    // has already reported the leave.
    std::int32_t units = it->second.units;
    bool left = it->second.left;
    Forget(ld);
    _remainingcapacity += units;
    _usedcapacity -= units;
    OnUpdated.Raise(*this);
    if (!left) LeavingLoad(ld);
}

void MovementPath::Transfer(Model::IPathConnector&, const LoadPtr& load) {
    Debug("Transfer of load" + (load ? load->Name() : std::string()) +
          "  will result in  removing first load");
    // Taken off wherever it stands, so that a handed-over load is never listed on two paths.
    if (!load || !ContainsLoad(load)) return;
    TakeOff(load);
    // Runs after the load is off, so the new free space is worked out without it and a waiting
    // load can take its place.
    UpdateAvailableSpaceOnEnter();
}

void MovementPath::EvaluateWaitingLoads() {
    if (_waitingloads.empty()) {
        _inPoint->EvaluateWaitingLoads();
        return;
    }
    // Takes the first load that fits, not necessarily the first in the queue: with 2 free and
    // spacing 0.5, a load of length 4 leaves 0 and keeps waiting, while one of length 2 behind it
    // leaves 1 and goes in. One load is admitted per call, since it uses up the free space. It is
    // erased from the queue before admission, because the nested calls may look at the queue
    // again.
    for (std::size_t i = 0; i < _waitingloads.size(); ++i) {
        LoadPtr candidate = _waitingloads[i];
        if (WillAccept(candidate)) {
            _waitingloads.erase(_waitingloads.begin() + static_cast<std::ptrdiff_t>(i));
            AcceptLoadOnPath(candidate);
            return;
        }
    }
}

void MovementPath::InPoint_OnEnter(Load::ILoadControlPoint& sender, const LoadPtr& load) {
    Log("Load " + load->Name() + " entered inpoint of path " + Name());
    // A load that came straight to the in-point is not on the path yet; one put there by
    // AcceptLoadOnPath already is.
    if (!ContainsLoad(load)) Accepts(load);
    // A running load frees the in-point at once for the next one. A stopped load keeps it
    // occupied.
    if (!load->Stopped()) sender.RemoveLoad(load);
}

void MovementPath::OutPoint_OnLeave(Load::ILoadControlPoint&, const LoadPtr& load) {
    // A load that is no longer on the path had its leave raised when it was taken off.
    auto it = _loadset.find(load.get());
    if (it == _loadset.end() || it->second.left) return;
    // Set before LeavingLoad, so that a handler which takes the load off the path does not make
    // TakeOff report the same leave again.
    it->second.left = true;
    LeavingLoad(load);
}

// Neighbours follow the list order: with A, B and C listed, A is in front of B and C is behind it.
// The first load has none in front, and a load not on the path gives nullptr.
MovementPath::LoadPtr MovementPath::GetLoadInFront(const LoadPtr& ld) const {
    auto it = _loadset.find(ld.get());
    if (it == _loadset.end() || it->second.node == _loadsOnPath.begin()) return nullptr;
    return *std::prev(it->second.node);
}

MovementPath::LoadPtr MovementPath::GetLoadInBack(const LoadPtr& ld) const {
    auto it = _loadset.find(ld.get());
    if (it == _loadset.end()) return nullptr;
    auto next = std::next(it->second.node);
    return next == _loadsOnPath.end() ? nullptr : *next;
}

double MovementPath::GetDistanceOfLoadCenter(const LoadPtr& ld) const {
    return ContainsLoad(ld) ? DistanceOf(ld) : 0;
}

bool MovementPath::IsLoadInRange(const LoadPtr& ld, double min, double max) const {
    if (!ld || !ld->CurrentPathInfo() || ld->CurrentPathInfo()->MovementPath() != this) return false;
    double d = ld->CurrentPathInfo()->DistanceOnPath();
    return min <= d && d <= max;
}

bool MovementPath::IsLoadOutRange(const LoadPtr& ld, double min, double max) const {
    // Not the opposite of IsLoadInRange: a load that is not on this path is neither in nor out of
    // range. The limits belong to the range, so with 3 to 5 a load at 3 is in.
    if (!ld || !ld->CurrentPathInfo() || ld->CurrentPathInfo()->MovementPath() != this) return false;
    double d = ld->CurrentPathInfo()->DistanceOnPath();
    return d < min || d > max;
}

std::vector<MovementPath::LoadPtr> MovementPath::Loads() const {
    // Returns a copy, so callers can walk it while events add or remove loads.
    return {_loadsOnPath.begin(), _loadsOnPath.end()};
}

void MovementPath::UpdateAllLoadsPos() {
    double now = Now();
    double dt = now - _lastUpdateTime;
    // Moved forward even when nothing runs, so that standing time is not added to a load later. At
    // speed 0.5, a call after 4 time units moves the running loads by 2; a second call at the same
    // instant finds dt 0 and moves nothing.
    _lastUpdateTime = now;
    if (dt > 0) {
        for (const LoadPtr& ld : _loadsOnPath) {
            if (ld && !ld->Stopped()) {
                auto info = ld->CurrentPathInfo();
                if (info) info->SetDistanceOnPath(info->DistanceOnPath() + dt * _speed);
            }
        }
    }
    UpdateAvailableSpaceOnEnter();
}

void MovementPath::UpdateAllLoadsPosExcept(const LoadPtr& skip) {
    double now = Now();
    double dt = now - _lastUpdateTime;
    if (dt > 0) {
        for (const LoadPtr& ld : _loadsOnPath) {
            if (ld && ld != skip && !ld->Stopped()) {
                auto info = ld->CurrentPathInfo();
                if (info) info->SetDistanceOnPath(info->DistanceOnPath() + dt * _speed);
            }
        }
    }
    // The elapsed time counts as used for the skipped load too. No later update makes up its
    // distance, so the caller has to place that load itself.
    _lastUpdateTime = now;
    UpdateAvailableSpaceOnEnter();
}

void MovementPath::UpdateAvailableSpaceOnEnter() {
    double value = _length;
    if (!_loadsOnPath.empty() && _loadsOnPath.back()) {
        const LoadPtr& last = _loadsOnPath.back();
        // Measured from the last load in the list: at distance 5 with length 2 it leaves 3. An
        // empty path offers its whole length.
        value = DistanceOf(last) - last->Length();
    }
    double previous = _availableSpaceOnEnter;
    // Stored before a waiting load is admitted, so that a nested call which finds the same space
    // returns at once instead of admitting again.
    _availableSpaceOnEnter = value;
    if (value == previous || _admitting) return;
    if (!_waitingloads.empty()) {
        // Only the head of the queue is tried here. If it still does not fit, an update is
        // scheduled for it; the in-point's waiting loads get their turn only when the path's own
        // queue is empty.
        LoadPtr first = _waitingloads.front();
        if (WillAccept(first)) {
            _waitingloads.erase(_waitingloads.begin());
            InsertLoad(first);
        } else {
            ScheduleNextUpdateEventForWaitingLoad(first);
        }
    } else {
        _inPoint->EvaluateWaitingLoads();
        if (!_inPoint->WaitingLoads().empty()) {
            ScheduleNextUpdateEventForWaitingLoad(_inPoint->WaitingLoads().front());
        }
    }
}

// ---- capacity, geometry, running state ---------------------------------------------------------------

void MovementPath::SetCapacity(std::int32_t value) {
    if (value == _capacity) return;
    _capacity = value;
    _remainingcapacity = _capacity - _usedcapacity;
    // Drops loads from the front until the rest fit. With 8 units in use and a new capacity of 6,
    // 2 are missing; removing a load of 3 units leaves 5 in use and 1 free.
    while (_remainingcapacity < 0 && !_loadsOnPath.empty()) {
        RemoveFirstLoad();
        _remainingcapacity = _capacity - _usedcapacity;
    }
    OnCapacityChanged.Raise(*this);
}

void MovementPath::SetLength(double value) {
    if (value == _length) return;
    _length = value;
    _availableSpaceOnEnter = value;
    if (_outPoint) _outPoint->MoveToEndOfPathSegment();
}

void MovementPath::SetSpeed(double value) {
    if (value == _speed) return;
    double previous = _speed;
    _speed = value;
    OnSpeedChanged.Raise(*this, previous);
}

void MovementPath::Reset() {
    // Walks a copy, because Unsubscribe erases from _subscribed. The loads are dropped without
    // LeavingLoad or OnUpdated, while the control points and the _stopped flag stay as they are.
    for (auto& [raw, weak] : std::unordered_map<const ILoad*, std::weak_ptr<ILoad>>(_subscribed)) {
        if (LoadPtr load = weak.lock()) Unsubscribe(load);
    }
    _waitingloads.clear();
    _loadsOnPath.clear();
    _stoppedloadsOnPath.clear();
    _loadset.clear();
    _waitingRetry = -1;
    _usedcapacity = 0;
    _remainingcapacity = _capacity;
    _availableSpaceOnEnter = _length;
}

void MovementPath::Stop() {
    // Set first: stopping a load can lead back to ld_OnStopped, which would otherwise call Stop
    // again. The loads are copied because handlers may change the list during the loop.
    _stopped = true;
    std::vector<LoadPtr> loads(_loadsOnPath.begin(), _loadsOnPath.end());
    for (const LoadPtr& ld : loads) {
        if (ld) ld->Stop();
    }
}

void MovementPath::Start() {
    _stopped = false;
    // Collected first and released afterwards, since handlers of a release may change
    // _loadsOnPath.
    std::vector<LoadPtr> stopped;
    for (const LoadPtr& ld : _loadsOnPath) {
        if (ld && ld->Stopped()) stopped.push_back(ld);
    }
    for (const LoadPtr& ld : stopped) ld->Release();
    // An in-point set to stop loads keeps its load. Otherwise the load it holds is released, or,
    // when it is empty, its waiting loads are looked at again.
    if (!_inPoint->StopLoad()) {
        if (_inPoint->CurrentLoad()) {
            _inPoint->ReleaseLoad();
        } else {
            _inPoint->EvaluateWaitingLoads();
        }
    }
}

void MovementPath::ld_OnStopped(ILoad& load) {
    LoadPtr ld = Find(&load);
    if (!ld) return;
    // Without accumulation, one stopped load halts the whole path. With it, the others run on and
    // only the load behind gets a new update event.
    if (!_accumulating && !_stopped) Stop();
    _stoppedloadsOnPath[ld.get()] = {ld, DistanceOf(ld)};
    WatchRelease(ld);
    // The load behind closes up on it.
    if (_accumulating) {
        if (LoadPtr behind = GetLoadInBack(ld)) ScheduleNextUpdateEventForLoad(behind);
    }
}

void MovementPath::WatchStanding(const LoadPtr& ld) {
    // A load that arrives standing (kept by a stopping in-point, say) counts as stopping here.
    if (ld->Stopped() && !_stoppedloadsOnPath.contains(ld.get())) ld_OnStopped(*ld);
}

void MovementPath::ld_OnDisposing(ILoad* ld) {
    if (LoadPtr load = Find(ld)) RemoveLoadFromPath(load);
}

// ---- control points ----------------------------------------------------------------------------------

Util::Collections::SkipList<MovementPath::Tuple>& MovementPath::ListOf(const PathControlPoint& pcp) {
    // A point is filed by its dynamic type, so adding, moving and removing it reach the same list.
    if (dynamic_cast<const LeadingEdgePathControlPoint*>(&pcp)) return _leadingedgecontrolpoints;
    if (dynamic_cast<const TrailingEdgePathControlPoint*>(&pcp)) return _trailingedgecontrolpoints;
    return _controlpoints;
}

void MovementPath::AddControlPoint(const PathControlPointPtr& pcp) {
    if (!pcp) return;
    // The distance is part of the key. A point whose distance changes must be refiled through
    // ControlPointMoved, or RemoveControlPoint would look for it under a key it was not stored
    // with.
    ListOf(*pcp).Add({pcp->Distance(), pcp});
    pcp->SetIgnore(false);
    _dirty = true;
    OnControlPointAdded.Raise(*this, pcp);
    ScheduleNextUpdateEvent();
}

void MovementPath::RemoveControlPoint(const PathControlPointPtr& pcp) {
    if (!pcp) return;
    ListOf(*pcp).Remove({pcp->Distance(), pcp});
    _dirty = true;
    pcp->SetIgnore(true);
    OnControlPointRemoved.Raise(*this, pcp);
}

void MovementPath::ControlPointMoved(PathControlPoint& pcp, double) {
    Util::Collections::SkipList<Tuple>& list = ListOf(pcp);
    // The point already has its new distance here, so its old entry is searched by identity. The
    // copied entry also keeps the point alive while it is in no list.
    Tuple previous;
    for (const Tuple& entry : list) {
        if (entry.second.get() == &pcp) previous = entry;
    }
    if (!previous.second) return;  // not filed here
    list.Remove(previous);
    try {
        list.Add({pcp.Distance(), previous.second});
    } catch (...) {
        // If the new entry cannot be added, the point goes back under its old distance, so it is
        // not lost from the path, and the caller gets the exception.
        list.Add(previous);
        throw;
    }
    _dirty = true;
    for (const LoadPtr& ld : Loads()) {
        // Events of running loads were worked out with the old position of the point and are
        // scheduled anew.
        if (ld && !ld->Stopped()) ScheduleNextUpdateEventForLoad(ld);
    }
}

void MovementPath::UpdateControlPoints() {
    auto rebuild = [](Util::Collections::SkipList<Tuple>& list, std::vector<PathControlPointPtr>& array) {
        array.clear();
        for (const Tuple& entry : list) array.push_back(entry.second);
        // Index counts within one list, so the first point of each list has 0. It follows
        // additions, moves and removals only after a rebuild, which the getters below run when
        // _dirty is set.
        for (std::size_t i = 0; i < array.size(); ++i) array[i]->Index = static_cast<int>(i);
    };
    rebuild(_controlpoints, _controlpointsArray);
    rebuild(_leadingedgecontrolpoints, _leadingedgecontrolpointsArray);
    rebuild(_trailingedgecontrolpoints, _trailingedgecontrolpointsArray);
    _dirty = false;
}

std::vector<MovementPath::PathControlPointPtr> MovementPath::ControlPoints() {
    if (_dirty) UpdateControlPoints();
    return _controlpointsArray;
}

std::vector<MovementPath::PathControlPointPtr> MovementPath::LeadingEdgeControlPoints() {
    if (_dirty) UpdateControlPoints();
    return _leadingedgecontrolpointsArray;
}

std::vector<MovementPath::PathControlPointPtr> MovementPath::TrailingEdgeControlPoints() {
    if (_dirty) UpdateControlPoints();
    return _trailingedgecontrolpointsArray;
}

MovementPath::PathControlPointPtr MovementPath::Next(Util::Collections::SkipList<Tuple>& list,
                                                     double distance) {
    Tuple found;
    // The search key has a null point, so the comparer must cope with entries that carry only a
    // distance. With no successor the result is nullptr.
    return list.TrySuccessor({distance, nullptr}, found) ? found.second : nullptr;
}

MovementPath::PathControlPointPtr MovementPath::GetNextControlPoint(double distance) {
    return Next(_controlpoints, distance);
}

MovementPath::PathControlPointPtr MovementPath::GetNextLeadingEdgeControlPoint(double distance) {
    return Next(_leadingedgecontrolpoints, distance);
}

MovementPath::PathControlPointPtr MovementPath::GetNextTrailingEdgeControlPoint(double distance) {
    return Next(_trailingedgecontrolpoints, distance);
}

MovementPath::PathControlPointPtr MovementPath::GetNextControlPoint(const PathControlPointPtr& pcp) {
    // Only the distance of pcp enters the search, so pcp need not belong to this path.
    return pcp ? GetNextControlPoint(pcp->Distance()) : nullptr;
}

MovementPath::PathControlPointPtr MovementPath::GetPreviousControlPoint(double distance) {
    Tuple found;
    // Looks in the plain control points alone; the leading and trailing edge lists are not
    // searched.
    return _controlpoints.TryPredecessor({distance, nullptr}, found) ? found.second : nullptr;
}

MovementPath::PathControlPointPtr MovementPath::GetPreviousControlPoint(const PathControlPointPtr& pcp) {
    return pcp ? GetPreviousControlPoint(pcp->Distance()) : nullptr;
}

}  // namespace Zyvo::Simulator::PathMovement
