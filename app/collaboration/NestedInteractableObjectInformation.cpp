/*
 * Carries a part's state between its record and its scene object: owner, shown state, start offset
 * and server pose. The server pose is stored first and then written to the transform; OnStart goes
 * the other way and seeds the record from the transform. Owner and start offset spread down the
 * subtree by looking child ids up in the root's table, so they reach descendants only when the
 * record is bound to a part that has a root. With no part bound, values are still stored and the
 * scene step is skipped.
 */
#include "app/collaboration/NestedInteractableObjectInformation.hpp"

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/collaboration/NestedObjectRoot.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Collaboration {

void NestedInteractableObjectInformation::BindPart(NestedInteractableObject* part) { _Object = part; }

NestedObjectRoot* NestedInteractableObjectInformation::Root() const {
    NestedInteractableObject* part = _Object.Get();
    return part ? part->_RootObject.Get() : nullptr;
}

Engine::Transform* NestedInteractableObjectInformation::PartTransform() const {
    NestedInteractableObject* part = _Object.Get();
    return part ? &part->GetTransform() : nullptr;
}

void NestedInteractableObjectInformation::SetOwner(const Platform::Room::RoomMember* player) {
    std::unordered_set<int32_t> visited;
    SetOwner(player, visited);
}

// The walks over child ids carry a visited set: ids come from a model file and must not loop.
void NestedInteractableObjectInformation::SetOwner(const Platform::Room::RoomMember* player,
                                                   std::unordered_set<int32_t>& visited) {
    if (!visited.insert(_ID).second) return;
    if (player) {
        // The member is copied into the record, so the caller's object may go away afterwards.
        // Owner() points at this copy.
        _owner = *player;
    } else {
        _owner.reset();
    }
    // Raised before the walk below goes down, so a handler must not count on the descendants
    // having the new owner yet.
    OnOwnerChanged.Raise(Owner());
    NestedObjectRoot* root = Root();
    if (!root) return;
    for (int32_t childId : _ChildObjectInformationIndex) {
        if (NestedInteractableObjectInformation* child = root->GetInfoFromID(childId))
            child->SetOwner(player, visited);
    }
}

void NestedInteractableObjectInformation::SetStartLocalPosition(Engine::Vector3 value) {
    std::unordered_set<int32_t> visited;
    SetStartLocalPosition(value, visited);
}

void NestedInteractableObjectInformation::SetStartLocalPosition(Engine::Vector3 value,
                                                                std::unordered_set<int32_t>& visited) {
    if (!visited.insert(_ID).second) return;
    _startLocalPosition = value;
    NestedObjectRoot* root = Root();
    Engine::Transform* own = PartTransform();
    if (!root || !own) return;
    for (int32_t childId : _ChildObjectInformationIndex) {
        NestedInteractableObjectInformation* child = root->GetInfoFromID(childId);
        Engine::Transform* childTransform = child ? child->PartTransform() : nullptr;
        if (!childTransform) continue;
        // The offset is the world distance turned into this part's local axes: an unrotated,
        // unscaled part at (1,0,0) with a child at (3,0,0) gives (2,0,0). It reads the present
        // positions, so the parts must stand in their assembled places when this runs.
        child->SetStartLocalPosition(
            own->InverseTransformVector(childTransform->Position() - own->Position()), visited);
    }
}

void NestedInteractableObjectInformation::SetObjectIsActive(bool value) {
    _objectIsActive = value;
    if (NestedInteractableObject* part = _Object.Get()) part->GetSceneObject().SetActive(value);
}

void NestedInteractableObjectInformation::OnStart(const Engine::Transform& trans) {
    _serverTransform.FromTransform(trans);
    // Only a top-level part starts the offset walk, which covers its whole subtree. A child part
    // keeps the shown state its record already has.
    if (_ParentObjectInformationIndex < 0) {
        SetStartLocalPosition(trans.LocalPosition());
        SetObjectIsActive(true);
    }
    _resetPosition = trans.LocalPosition();
    _resetRotation = trans.LocalRotation();
    _resetScale = trans.LocalScale();
}

void NestedInteractableObjectInformation::UpdateServerTransform(Engine::Vector3 pos, Engine::Quaternion rot,
                                                                Engine::Vector3 sca) {
    _serverTransform.Set(pos, rot, sca);
    UpdateLocalTransform();
}

void NestedInteractableObjectInformation::UpdateServerTransform(Engine::Vector3 pos) {
    // Only the position is new, but the stored rotation and scale are applied with it and
    // overwrite local changes to them.
    _serverTransform.Position = pos;
    UpdateLocalTransform();
}

void NestedInteractableObjectInformation::UpdateServerTransform(Engine::Quaternion rot) {
    _serverTransform.Rotation = rot;
    UpdateLocalTransform();
}

void NestedInteractableObjectInformation::UpdateLocalTransform() {
    Engine::Transform* t = PartTransform();
    if (!t) return;
    t->SetLocalPosition(_serverTransform.Position);
    t->SetLocalRotation(_serverTransform.Rotation);
    t->SetLocalScale(_serverTransform.Scale);
}

bool NestedInteractableObjectInformation::CheckIfChanged(const NestedInteractableObjectInformation& info) {
    const Engine::Transform* t = info.PartTransform();
    // An unbound record counts as unchanged, so a true result also tells the caller that the part
    // exists.
    if (!t) return false;
    return !info._serverTransform.CompareTransform(*t) ||
           info._objectIsActive != t->GetSceneObject().ActiveSelf();
}

}  // namespace Zyvo::Collaboration
