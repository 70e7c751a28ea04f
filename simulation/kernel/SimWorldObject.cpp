#include "simulation/kernel/SimWorldObject.hpp"

#include <algorithm>

namespace Zyvo::Simulator::Model {

namespace {
constexpr const char* PositionTag = "obj_OnPositionChanged";
constexpr const char* OrientationTag = "obj_OnOrientationChanged";
}  // namespace

SimWorldObject::SimWorldObject(Engine::SimContext* context) : SimEntity(context) {}

SimWorldObject::SimWorldObject(Engine::SimContext* context, std::string name)
    : SimEntity(context, std::move(name)) {}

SimWorldObject::~SimWorldObject() {
    for (const std::weak_ptr<SimWorldObject>& followed : _following) {
        if (std::shared_ptr<SimWorldObject> obj = followed.lock()) {
            obj->IPositionedEntity::OnPositionChanged.RemoveAll(this);
            obj->ITransform::OnOrientationChanged.RemoveAll(this);
        }
    }
}

void SimWorldObject::SetPosition(const Mathematics::Vector3& position) {
    if (position == _position) return;
    const Mathematics::Vector3 previous = _position;
    _position = position;
    IPositionedEntity::OnPositionChanged.Raise(*this,
                                               PositionChangedEventArgs<Mathematics::Vector3>{previous});
}

void SimWorldObject::ChangeOrientation(const Mathematics::Vector3& orientation) {
    const Mathematics::Vector3 previous = _orientation;
    _orientation = orientation;
    OnOrientationChanged.Raise(*this, OrientationChangedEventArgs{previous});
}

void SimWorldObject::SetOrientation(const Mathematics::Vector3& orientation) {
    if (orientation != _orientation) ChangeOrientation(orientation);
}

void SimWorldObject::SetYaw(double yaw) {
    if (yaw != _orientation.Y) ChangeOrientation({_orientation.X, yaw, _orientation.Z});
}

void SimWorldObject::SetPitch(double pitch) {
    if (pitch != _orientation.X) ChangeOrientation({pitch, _orientation.Y, _orientation.Z});
}

void SimWorldObject::SetRoll(double roll) {
    if (roll != _orientation.Z) ChangeOrientation({_orientation.X, _orientation.Y, roll});
}

void SimWorldObject::SetLocalOrientation(const Mathematics::Vector3& orientation) {
    if (orientation == _localorientation) return;
    const Mathematics::Vector3 previous = _localorientation;
    _localorientation = orientation;
    OnOrientationChanged.Raise(*this, OrientationChangedEventArgs{previous});
}

bool SimWorldObject::AttachTo(const std::shared_ptr<SimWorldObject>& obj) {
    if (!obj) return false;
    SetPosition(obj->Position());
    SetOrientation(obj->Orientation());
    obj->IPositionedEntity::OnPositionChanged.Add(
        this, PositionTag, [this](IPositionedEntity& sender, const auto&) { obj_OnPositionChanged(sender); });
    obj->OnOrientationChanged.Add(
        this, OrientationTag, [this](ITransform& sender, const auto&) { obj_OnOrientationChanged(sender); });
    _following.push_back(obj);
    return true;
}

bool SimWorldObject::DetachFrom(const std::shared_ptr<SimWorldObject>& obj) {
    if (!obj) return false;
    obj->IPositionedEntity::OnPositionChanged.Remove(this, PositionTag);
    obj->OnOrientationChanged.Remove(this, OrientationTag);
    auto entry =
        std::find_if(_following.begin(), _following.end(),
                     [&](const std::weak_ptr<SimWorldObject>& followed) { return followed.lock() == obj; });
    if (entry != _following.end()) _following.erase(entry);
    return true;
}

void SimWorldObject::obj_OnPositionChanged(IPositionedEntity& sender) { SetPosition(sender.Position()); }

void SimWorldObject::obj_OnOrientationChanged(ITransform& sender) { SetOrientation(sender.Orientation()); }

void SimWorldObject::SetParent(std::shared_ptr<SimWorldObject> parent) {
    if (parent == _parent) return;
    if (_parent) DetachFrom(_parent);
    if (parent) AttachTo(parent);
    _parent = std::move(parent);
}

}  // namespace Zyvo::Simulator::Model
