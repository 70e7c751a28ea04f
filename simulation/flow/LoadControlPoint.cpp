/*
 * Runs a single-slot station for loads. Accepts asks the filters and either admits the load or
 * puts it on the waiting list; admission stops, inserts and positions it as configured. Releasing
 * the load, or its disposal, empties the slot and then offers it to the waiting loads. While a
 * load is held, the point listens for its disposal, so each path that changes the current load
 * also has to move that subscription.
 */
#include "simulation/flow/LoadControlPoint.hpp"

#include "core/Exceptions.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Model {

namespace {
// Identifies the subscription, together with the point as owner; Add and Remove must use the same
// tag.
constexpr const char* DisposingTag = "LoadControlPoint.ld_OnDisposing";
}

LoadControlPoint::LoadControlPoint(Engine::SimContext* context) : SimWorldObject(context) { Init(); }

LoadControlPoint::LoadControlPoint(Engine::SimContext* context, std::string id)
    : SimWorldObject(context, std::move(id)) {
    Init();
}

// The disposal handler captures this point, so it has to go before the point does.
LoadControlPoint::~LoadControlPoint() {
    if (_currentload) _currentload->OnDisposingEvent().RemoveAll(this);
}

// The occupancy test is registered here, ahead of filters appended later. The lambda calls
// FilterOccupied virtually, so an override in a derived class takes effect.
void LoadControlPoint::Init() {
    _updateLoadPositioning = false;
    _acceptancefilters.push_back(
        [this](const std::shared_ptr<Load::ILoad>& load) { return FilterOccupied(load); });
}

// Needs a live shared owner, so it throws when called from a constructor or for a point on the
// stack.
std::shared_ptr<Load::ILoadControlPoint> LoadControlPoint::Self() {
    std::shared_ptr<SimEntity> owner = weak_from_this().lock();
    if (!owner) {
        throw InvalidOperationException("A control point must be owned by a std::shared_ptr: " + Name());
    }
    // Shares the owner's count; this object is a control point, so no run-time cast is needed.
    return std::shared_ptr<Load::ILoadControlPoint>(std::move(owner), this);
}

std::string LoadControlPoint::ToString() const { return Utils::QualifiedTypeName(*this); }

void LoadControlPoint::Reset() { RemoveLoad(_currentload); }

void LoadControlPoint::CheckPlacement() const {
    if (_alignment == LoadAlignment::FRONT || _alignment == LoadAlignment::TAIL) {
        throw NotSupportedException("PositionLoad not yet implemented for FRONT or TAIL alignment");
    }
}

// Null or disposed loads, and all loads while Ignore() is set, are dropped without joining the
// waiting list.
void LoadControlPoint::Accepts(const std::shared_ptr<Load::ILoad>& load) {
    if (!load || load->Disposed() || Ignore()) return;
    if (WillAccept(load)) {
        AdmitWaiting(load);
    } else {
        _waitingloads.push_back(load);
        WaitingToEnter(load);
    }
}

void LoadControlPoint::AdmitWaiting(const std::shared_ptr<Load::ILoad>& load) {
    // Checked ahead of any change, so an unsupported alignment throws before the load is stopped
    // or inserted.
    if (UpdateLoadPositioning()) CheckPlacement();
    // Stopping comes before insertion, so OnEnter handlers meet a load that has already been told
    // to stop; its position is set after they have run.
    if (StopLoad()) load->Stop();
    InsertLoad(load);
    if (UpdateLoadPositioning()) {
        if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) {
            env->Log("In controlpoint " + Name() + " will updateposition of load " + load->Name() + " to " +
                     Position().ToString());
        }
        PositionLoad(load);
    }
}

void LoadControlPoint::PositionLoad(const std::shared_ptr<Load::ILoad>& load) {
    CheckPlacement();
    load->SetPosition(Position());
}

bool LoadControlPoint::WillAccept(const std::shared_ptr<Load::ILoad>& load) {
    // Goes by index and copies each filter because the list is open to callers: a filter may alter
    // it while being called. Empty filters count as consent.
    for (std::size_t i = 0; i < _acceptancefilters.size(); ++i) {
        Filter filter = _acceptancefilters[i];
        if (filter && !filter(load)) return false;
    }
    return true;
}

// Has a side effect: a current load found disposed is cleared out, and the slot then counts as
// free.
bool LoadControlPoint::FilterOccupied(const std::shared_ptr<Load::ILoad>&) {
    if (!_currentload) return true;
    if (_currentload->Disposed()) {
        if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) {
            env->ErrorLog("Detected Disposed _currentload on controlpoint " + Name());
        }
        UnwatchDisposal(_currentload);
        _currentload = nullptr;
        return true;
    }
    return false;
}

// Admits at most one load per call, the oldest that passes the filters. With A and B waiting and a
// filter that refuses A, B enters and A keeps its place.
void LoadControlPoint::EvaluateWaitingLoads() {
    for (std::size_t i = 0; i < _waitingloads.size(); ++i) {
        std::shared_ptr<Load::ILoad> candidate = _waitingloads[i];
        if (WillAccept(candidate)) {
            // Erased before admission, since the events raised there can call back into this point
            // and change the list.
            _waitingloads.erase(_waitingloads.begin() + static_cast<std::ptrdiff_t>(i));
            AdmitWaiting(candidate);
            return;
        }
    }
}

// Removes the oldest matching entry only; Accepts adds without looking for duplicates.
bool LoadControlPoint::RemoveWaitingLoad(const std::shared_ptr<Load::ILoad>& load) {
    for (auto it = _waitingloads.begin(); it != _waitingloads.end(); ++it) {
        if (*it == load) {
            _waitingloads.erase(it);
            return true;
        }
    }
    return false;
}

bool LoadControlPoint::IsLoadWaiting(const std::shared_ptr<Load::ILoad>& load) const {
    for (const auto& waiting : _waitingloads) {
        if (waiting == load) return true;
    }
    return false;
}

bool LoadControlPoint::RemoveLoad(const std::shared_ptr<Load::ILoad>& load) {
    if (load && load == _currentload) return ReleaseLoad();
    return false;
}

// The slot is emptied before OnLeave is raised, so handlers see a free point and may fill it. The
// waiting loads come last, and the occupancy filter then holds them back if a handler did so. The
// local pointer keeps the load alive throughout.
bool LoadControlPoint::ReleaseLoad() {
    if (!_currentload) return false;
    std::shared_ptr<Load::ILoad> load = std::move(_currentload);
    _currentload = nullptr;
    UnwatchDisposal(load);
    Detach(load);
    LeavingLoad(load);
    EvaluateWaitingLoads();
    return true;
}

// Bypasses the filters and replaces the load in place. The new load is already current when
// OnLeave is raised for the previous one, and OnEnter follows. The waiting list isn't consulted,
// as the slot never becomes free. Null means release, except while Ignore() is set, when nothing
// happens.
void LoadControlPoint::InsertLoad(const std::shared_ptr<Load::ILoad>& newload) {
    if (newload == _currentload || Ignore()) return;
    if (!newload) {
        ReleaseLoad();
        return;
    }
    std::shared_ptr<Load::ILoad> previous = std::move(_currentload);
    _currentload = newload;
    WatchDisposal(newload);
    if (previous) {
        Detach(previous);
        UnwatchDisposal(previous);
        LeavingLoad(previous);
    }
    newload->SetCurrentLoadControlPoint(Self());
    EnteringLoad(newload);
}

void LoadControlPoint::WatchDisposal(const std::shared_ptr<Load::ILoad>& load) {
    // Captured as a raw pointer: a shared one stored in the load's own event would keep the load
    // alive.
    Load::ILoad* raw = load.get();
    load->OnDisposingEvent().Add(this, DisposingTag, [this, raw](SimEntity&) { ld_OnDisposing(raw); });
}

void LoadControlPoint::Detach(const std::shared_ptr<Load::ILoad>& load) {
    // The cast selects this object's control-point base, the type the load's pointer refers to.
    if (load->CurrentLoadControlPoint().get() == static_cast<Load::ILoadControlPoint*>(this)) {
        load->SetCurrentLoadControlPoint(nullptr);
    }
}

void LoadControlPoint::UnwatchDisposal(const std::shared_ptr<Load::ILoad>& load) {
    if (load) load->OnDisposingEvent().Remove(this, DisposingTag);
}

// A disposed load gives up the slot without OnLeave being raised, unlike one that is released.
void LoadControlPoint::ld_OnDisposing(Load::ILoad* load) {
    if (_currentload.get() == load) {
        UnwatchDisposal(_currentload);
        _currentload = nullptr;
    }
    EvaluateWaitingLoads();
}

void LoadControlPoint::WaitingToEnter(const std::shared_ptr<Load::ILoad>& load) {
    OnWaitingToEnter.Raise(*this, load);
}

void LoadControlPoint::EnteringLoad(const std::shared_ptr<Load::ILoad>& load) { OnEnter.Raise(*this, load); }

void LoadControlPoint::LeavingLoad(const std::shared_ptr<Load::ILoad>& load) { OnLeave.Raise(*this, load); }

}  // namespace Zyvo::Simulator::Model
