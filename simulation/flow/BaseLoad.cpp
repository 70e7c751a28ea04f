/*
 * Keeps a load's size, its link to a control point and its stopped, blocked and queuing flags,
 * raising an event when a flag changes. The link is held on both sides: the load refers weakly to
 * its point, and the point is told to insert or remove the load. Because each side can call the
 * other, the methods update their own field first and return early when nothing changes. Release
 * is the common way out, used when moving to a point that does not stop loads and on disposal.
 */
#include "simulation/flow/BaseLoad.hpp"

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "simulation/flow/EuroPallet.hpp"
#include "simulation/kernel/TypeName.hpp"

namespace Zyvo::Simulator::Load {

BaseLoad::BaseLoad(Engine::SimContext* context) : SimWorldObject(context) {}

BaseLoad::BaseLoad(Engine::SimContext* context, std::string id) : SimWorldObject(context, std::move(id)) {}

std::shared_ptr<BaseLoad> BaseLoad::Create(Engine::SimContext* context, const std::string& loadType) {
    auto load = std::make_shared<BaseLoad>(context);
    load->SetLoadType(loadType);
    return load;
}

// The volume is stored, not computed on reading, so each of the three size setters has to renew
// it.
void BaseLoad::SetLength(double value) {
    _length = value;
    _volume = _length * _width * _height;
}

void BaseLoad::SetWidth(double value) {
    _width = value;
    _volume = _length * _width * _height;
}

void BaseLoad::SetHeight(double value) {
    _height = value;
    _volume = _length * _width * _height;
}

std::shared_ptr<ILoad> BaseLoad::Self() {
    std::shared_ptr<Model::SimEntity> owner = weak_from_this().lock();
    // This also rules out calls from a constructor, where no shared owner exists yet.
    if (!owner) throw InvalidOperationException("A load must be owned by a std::shared_ptr: " + Name());
    // Shares the owner's count; this object is an ILoad, so no run-time cast is needed.
    return std::shared_ptr<ILoad>(std::move(owner), this);
}

void BaseLoad::SetCurrentLoadControlPoint(const std::shared_ptr<ILoadControlPoint>& point) {
    std::shared_ptr<ILoadControlPoint> current = _controlpoint.lock();
    if (point == current) return;
    if (!point) {
        // The current point cannot be null here, since the null argument differs from it.
        current->RemoveLoad(Self());
        Release();
    } else if (!point->StopLoad()) {
        Release();
    } else if (current) {
        // Taken by a point that stops it: the old point lets go as well, and the load stays as it is.
        _controlpoint = point;
        current->RemoveLoad(Self());
    }
    _controlpoint = point;
    // The check ends the exchange between load and point: a point that already holds this load is
    // not asked again. As _controlpoint is set by now, a call back with the same point returns at
    // once.
    if (point && point->CurrentLoad().get() != this) point->InsertLoad(Self());
}

void BaseLoad::SetCurrentPathInfo(std::shared_ptr<MovementPathInfo> info) {
    if (info != _currentpathinfo) _currentpathinfo = std::move(info);
}

void BaseLoad::Release() {
    std::shared_ptr<ILoadControlPoint> point = _controlpoint.lock();
    if (point) {
        // Cleared before the point is told, so a call back with null finds nothing to change.
        _controlpoint.reset();
        // A point that holds several loads lets go of this one, not only of its oldest; a point that does
        // not hold it refuses.
        point->RemoveLoad(Self());
    }
    if (_stopped) {
        // Cleared before the event, so a handler may stop the load again. The event carries the
        // point just left, or null if there was none.
        _stopped = false;
        OnReleased.Raise(*this, LoadReleasedEventArgs{point});
    }
}

void BaseLoad::Stop() {
    if (_stopped) return;
    _stopped = true;
    OnStopped.Raise(*this);
}

// Stores the head of the queue, not the direct neighbour: if C queues behind B and B's head is A,
// C records A. The walk also ends when the next head would be this load.
void BaseLoad::Queue(const std::shared_ptr<ILoad>& loadinfront) {
    if (!loadinfront) return;
    SetQueuing(true);
    if (!_currentpathinfo) _currentpathinfo = std::make_shared<MovementPathInfo>();
    std::shared_ptr<ILoad> head = loadinfront;
    // The chain of heads ends at a load without one; a chain that loops back stops where it started.
    while (true) {
        std::shared_ptr<MovementPathInfo> info = head->CurrentPathInfo();
        std::shared_ptr<ILoad> next = info ? info->FrontOfQueue.lock() : nullptr;
        if (!next || next == loadinfront || next.get() == this) break;
        head = std::move(next);
    }
    _currentpathinfo->FrontOfQueue = head;
}

void BaseLoad::SetBlocked(bool value) {
    if (value == _blocked) return;
    _blocked = value;
    OnBlockedChanged.Raise(*this);
}

void BaseLoad::SetQueuing(bool value) {
    // Repeating a value raises no event. Ending the queue leaves FrontOfQueue in place, which is
    // why GetFrontQueueLoad looks at the flag first.
    if (value == _queuing) return;
    _queuing = value;
    if (value) {
        StartQueuing();
    } else {
        EndQueuing();
    }
}

void BaseLoad::StartQueuing() { OnQueuing.Raise(*this); }

void BaseLoad::EndQueuing() { OnEndQueuing.Raise(*this); }

void BaseLoad::Dispose() {
    if (Disposed() || _disposing) return;
    // Release raises events and calls the control point, either of which may lead back here; the
    // flag makes that second call return. The load lets go of its point before the base class
    // disposes of it.
    _disposing = true;
    Release();
    SimEntity::Dispose();
}

std::shared_ptr<ILoad> BaseLoad::GetFrontQueueLoad() const {
    if (_queuing && _currentpathinfo) return _currentpathinfo->FrontOfQueue.lock();
    return nullptr;
}

std::string BaseLoad::Diagnostics() {
    std::string text = Name();
    if (_currentjob) text += "\tJob:" + _currentjob->ToString();
    if (std::shared_ptr<ILoadControlPoint> point = _controlpoint.lock()) text += "\tCP:" + point->ToString();
    return text;
}

// Without a load type the name of the run-time type stands in, with no ID.
std::string BaseLoad::ToString() const {
    if (!_loadType.empty()) return _loadType + "_" + Zyvo::ToText(SimID());
    return Utils::QualifiedTypeName(*this);
}

EuroPallet::EuroPallet(Engine::SimContext* context, int nblayers) : BaseLoad(context) {
    SetNumberOfLayers(nblayers);
    ApplyEuroSizes(*this);
}

void EuroPallet::ApplyEuroSizes(ILoad& load) {
    load.SetLength(EuroLength);
    load.SetWidth(EuroWidth);
    load.SetHeight(EuroHeight);
}

}  // namespace Zyvo::Simulator::Load
