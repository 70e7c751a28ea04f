/*
 * Keeps the loads between two path segments in _transit, with _currentload following its front
 * element. Accepts either lists a load as waiting or passes it to InsertLoad, which also starts
 * watching for its disposal; Transfer points the load's path info at the next segment and offers
 * the load there. A load leaves through RemoveLoad, or through ld_OnDisposing when it is being
 * disposed, and both then evaluate the waiting loads because room may have appeared.
 */
#include "simulation/flow/BasePathConnector.hpp"

#include <algorithm>

#include "simulation/flow/MovementPathInfo.hpp"

namespace Zyvo::Simulator::PathMovement {

BasePathConnector::BasePathConnector(Engine::SimContext* context, std::string id,
                                     const std::shared_ptr<Model::IPathSegment>& insegm,
                                     const std::shared_ptr<Model::IPathSegment>& outsegm)
    : LoadControlPoint(context, std::move(id)), _insegment(insegm), _outsegment(outsegm) {
    _acceptancefilters.clear();
}

BasePathConnector::~BasePathConnector() {
    // Loads can outlive the connector through other shared references, and their event must not
    // call into a destroyed object.
    for (const auto& load : _transit) load->OnDisposingEvent().RemoveAll(this);
    _currentload = nullptr;
}

bool BasePathConnector::Holds(const std::shared_ptr<ILoad>& load) const {
    return load && std::find(_transit.begin(), _transit.end(), load) != _transit.end();
}

void BasePathConnector::Accepts(const std::shared_ptr<ILoad>& load) {
    if (!load || load->Disposed()) return;
    if (auto info = load->CurrentPathInfo()) info->Tranferring = true;
    // Offered again while it is held or waits here: it is neither taken nor listed twice.
    if (Holds(load) || IsLoadWaiting(load)) return;
    if (!WillAccept(load)) {
        _waitingloads.push_back(load);
        WaitingToEnter(load);
        return;
    }
    InsertLoad(load);
    if (StopLoad()) load->Stop();
}

void BasePathConnector::InsertLoad(const std::shared_ptr<ILoad>& newload) {
    // A null load is a request to let the oldest one go.
    if (!newload) {
        ReleaseLoad();
        return;
    }
    if (Ignore() || Holds(newload)) return;
    // Listed before EnteringLoad raises its events, so a handler that asks Holds finds the load
    // here.
    _transit.push_back(newload);
    _currentload = _transit.front();
    WatchDisposal(newload);
    newload->SetCurrentLoadControlPoint(Self());
    EnteringLoad(newload);
}

bool BasePathConnector::RemoveLoad(const std::shared_ptr<ILoad>& load) {
    auto it = std::find(_transit.begin(), _transit.end(), load);
    if (!load || it == _transit.end()) return false;
    // The list and _currentload are brought up to date before the leave events, and waiting loads
    // come last, when the place is free.
    _transit.erase(it);
    _currentload = _transit.empty() ? nullptr : _transit.front();
    UnwatchDisposal(load);
    Detach(load);
    LeavingLoad(load);
    EvaluateWaitingLoads();
    return true;
}

bool BasePathConnector::ReleaseLoad() {
    if (_transit.empty()) return false;
    // A copy, not a reference to the element: RemoveLoad erases that element and goes on using the
    // load.
    std::shared_ptr<ILoad> oldest = _transit.front();
    return RemoveLoad(oldest);
}

// Matches by raw pointer and, unlike RemoveLoad, raises no leave events.
void BasePathConnector::ld_OnDisposing(ILoad* load) {
    auto it = std::find_if(_transit.begin(), _transit.end(),
                           [load](const auto& held) { return held.get() == load; });
    if (it != _transit.end()) {
        _transit.erase(it);
        _currentload = _transit.empty() ? nullptr : _transit.front();
    }
    EvaluateWaitingLoads();
}

void BasePathConnector::Transfer(const std::shared_ptr<ILoad>& load, double newdist) {
    std::shared_ptr<Model::IPathSegment> in = InSegment();
    auto info = load ? load->CurrentPathInfo() : nullptr;
    // A load is moved on only while its path info still names the incoming segment.
    if (!info || !in || info->MovementPath() != in.get()) return;
    std::shared_ptr<Model::IPathSegment> out = OutSegment();
    info->SetMovementPath(out.get());
    info->SetDistanceOnPath(newdist);
    in->Transfer(*this, load);
    if (!out) return;
    // Asked before Accepts, because taking the load may change the answer.
    bool accepted = out->WillAccept(load);
    out->Accepts(load);
    // Admission normally lets go of the load here already; the leave events are raised once either way.
    if (accepted && Holds(load) && out->ContainsLoad(load)) RemoveLoad(load);
}

void BasePathConnector::EnteringLoad(const std::shared_ptr<ILoad>& load) {
    LoadControlPoint::EnteringLoad(load);
    OnArrivingIn.Raise(*this, load);
}

void BasePathConnector::LeavingLoad(const std::shared_ptr<ILoad>& load) {
    LoadControlPoint::LeavingLoad(load);
    OnLeavingOut.Raise(*this, load);
}

}  // namespace Zyvo::Simulator::PathMovement
