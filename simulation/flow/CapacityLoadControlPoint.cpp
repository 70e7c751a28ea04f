/*
 * Keeps the loads held at a control point in arrival order, with the free room recomputed after
 * each insertion and removal. An accepted load passes through AdmitWaiting into InsertLoad and is
 * then positioned; a refused one joins the waiting list. Removal frees room first and then
 * evaluates the waiting loads, so a departure can lead to the next admission. The queue variant
 * changes only the capacity and the positioning.
 */
#include "simulation/flow/CapacityLoadControlPoint.hpp"

#include <limits>

#include "core/Exceptions.hpp"

namespace Zyvo::Simulator::Model {

void CapacityLoadControlPoint::Reset() {
    _currentloads.clear();
    _remainingcapacity = _capacity;
}

void CapacityLoadControlPoint::Accepts(const std::shared_ptr<Load::ILoad>& load) {
    if (WillAccept(load)) {
        AdmitWaiting(load);
    } else {
        _waitingloads.push_back(load);
    }
}

void CapacityLoadControlPoint::AdmitWaiting(const std::shared_ptr<Load::ILoad>& load) {
    CheckPlacement();
    InsertLoad(load);
    // Positioning follows insertion because a stacking LoadQueue places what is in _currentloads,
    // which must already include this load.
    PositionLoad(load);
}

bool CapacityLoadControlPoint::FilterOccupied(const std::shared_ptr<Load::ILoad>&) {
    return _remainingcapacity > 0;
}

bool CapacityLoadControlPoint::Holds(const std::shared_ptr<Load::ILoad>& load) const {
    for (const auto& held : _currentloads) {
        if (held == load) return true;
    }
    return false;
}

void CapacityLoadControlPoint::InsertLoad(const std::shared_ptr<Load::ILoad>& newload) {
    if (!newload) throw ArgumentException("In CapacityControlPoint.InsertNewLoad  newload cannot be null");
    if (Holds(newload)) return;
    // A full point gives up its oldest load instead of refusing: with capacity 2, A and B held and
    // none waiting, inserting C leaves B and C.
    if (_remainingcapacity == 0) ReleaseLoad();
    _currentloads.push_back(newload);
    Recompute();
    newload->SetCurrentLoadControlPoint(Self());
    EnteringLoad(newload);
}

bool CapacityLoadControlPoint::RemoveLoad(const std::shared_ptr<Load::ILoad>& load) {
    auto it = std::find(_currentloads.begin(), _currentloads.end(), load);
    if (it == _currentloads.end() || !load) return false;
    _currentloads.erase(it);
    Recompute();
    Detach(load);
    LeavingLoad(load);
    EvaluateWaitingLoads();
    return true;
}

bool CapacityLoadControlPoint::ReleaseLoad() {
    if (_currentloads.empty()) return false;
    // This copy keeps the load alive: RemoveLoad takes a reference and erases the deque's element
    // before it has finished with the load.
    std::shared_ptr<Load::ILoad> oldest = _currentloads.front();
    return RemoveLoad(oldest);
}

std::shared_ptr<Load::ILoad> CapacityLoadControlPoint::CurrentLoad() const {
    return _currentloads.empty() ? nullptr : _currentloads.front();
}

void CapacityLoadControlPoint::SetCapacity(std::int32_t value) {
    if (value == _capacity) return;
    _capacity = value;
    Recompute();
    // Going from 3 to 1 with three loads held gives -2, so two are released; the empty test ends
    // the loop for a negative capacity.
    while (_remainingcapacity < 0 && !_currentloads.empty()) {
        ReleaseLoad();
        Recompute();
    }
    OnCapacityChanged.Raise();
}

LoadQueue::LoadQueue(Engine::SimContext* context) : CapacityLoadControlPoint(context) {
    _capacity = std::numeric_limits<std::int32_t>::max();
}

void LoadQueue::PositionLoad(const std::shared_ptr<Load::ILoad>& load) {
    switch (_alignment) {
        case LoadAlignment::CENTER:
            load->SetPosition(Position());
            return;
        case LoadAlignment::FRONT:
        case LoadAlignment::TAIL:
            CheckPlacement();
            return;
    }
    // The whole stack is laid again from the base, each load centred half its height up: heights 2
    // and 4 on base 0 give 1 and 4.
    Mathematics::Vector3 base = Position();
    double height = base.Y;
    for (const auto& held : _currentloads) {
        float h = static_cast<float>(held->Height());
        float half = h / 2.0f;
        held->SetPosition({base.X, height + static_cast<double>(half), base.Z});
        height += static_cast<double>(h);
    }
}

}  // namespace Zyvo::Simulator::Model
