#include "simulation/flow/BasePathConnector.hpp"

#include "simulation/flow/MovementPathInfo.hpp"

namespace Zyvo::Simulator::PathMovement {

BasePathConnector::BasePathConnector(Engine::SimContext* context, std::string id,
                                     const std::shared_ptr<Model::IPathSegment>& insegm,
                                     const std::shared_ptr<Model::IPathSegment>& outsegm)
    : LoadControlPoint(context, std::move(id)), _insegment(insegm), _outsegment(outsegm) {
    _acceptancefilters.clear();
}

void BasePathConnector::Accepts(const std::shared_ptr<ILoad>& load) {
    if (!load || load->Disposed()) return;
    if (auto info = load->CurrentPathInfo()) info->Tranferring = true;
    if (!WillAccept(load)) {
        _waitingloads.push_back(load);
        WaitingToEnter(load);
        return;
    }
    LoadControlPoint::InsertLoad(load);
    if (StopLoad()) load->Stop();
}

void BasePathConnector::Transfer(const std::shared_ptr<ILoad>& load, double newdist) {
    std::shared_ptr<Model::IPathSegment> in = InSegment();
    auto info = load ? load->CurrentPathInfo() : nullptr;
    if (!info || !in || info->MovementPath() != in.get()) return;
    std::shared_ptr<Model::IPathSegment> out = OutSegment();
    info->SetMovementPath(out.get());
    info->SetDistanceOnPath(newdist);
    in->Transfer(*this, load);
    if (!out) return;
    bool held = CurrentLoad() == load;
    bool accepted = out->WillAccept(load);
    out->Accepts(load);
    // Taking the load off the connector already raised the leave events; they are raised once.
    if (accepted && !(held && CurrentLoad() != load)) LeavingLoad(load);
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
