#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/collaboration/StoreableTransform.hpp"
#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "platform/room/RoomMember.hpp"

namespace Zyvo::Engine {
class Transform;
}

namespace Zyvo::Collaboration {

class NestedInteractableObject;
class NestedObjectRoot;

// The record of one part of a nested model: its ids within its root, its owner (the application's own, set
// by the room), whether it is shown, its reset pose and the last pose agreed over the network. The root's
// table and the part component share it.
class NestedInteractableObjectInformation {
public:
    int32_t _ID = -1;
    Engine::Ref<NestedInteractableObject> _Object;
    // Part ids of the child parts and of the parent part (negative for a top-level part).
    std::vector<int32_t> _ChildObjectInformationIndex;
    int32_t _ParentObjectInformationIndex = -1;

    // Raised with the new owner (null for none) whenever the owner is set.
    Zyvo::Event<const Platform::Room::RoomMember*> OnOwnerChanged;

    // The owner, or null for none.
    const Platform::Room::RoomMember* Owner() const { return _owner ? &*_owner : nullptr; }
    // Stores the owner, raises OnOwnerChanged, and sets the same owner on every descendant.
    void SetOwner(const Platform::Room::RoomMember* player);
    // The owner's actor number; 0 for none.
    int OwnerActorNumber() const { return _owner ? _owner->actorNumber : 0; }

    const StoreableTransform& ServerTransform() const { return _serverTransform; }

    // The offset from the parent part in the parent part's local axes (a top-level part's local position).
    // Setting it recomputes the offsets of the whole subtree from the parts' current world positions.
    Engine::Vector3 StartLocalPosition() const { return _startLocalPosition; }
    void SetStartLocalPosition(Engine::Vector3 value);

    Engine::Vector3 ResetPosition() const { return _resetPosition; }
    void SetResetPosition(Engine::Vector3 value) { _resetPosition = value; }
    Engine::Quaternion ResetRotation() const { return _resetRotation; }
    void SetResetRotation(Engine::Quaternion value) { _resetRotation = value; }
    Engine::Vector3 ResetScale() const { return _resetScale; }
    void SetResetScale(Engine::Vector3 value) { _resetScale = value; }

    // Whether the part is shown; setting it shows or hides the part's scene object.
    bool ObjectIsActive() const { return _objectIsActive; }
    void SetObjectIsActive(bool value);

    // The start-up of the part: server pose and reset pose from the transform; a top-level part also fills
    // the offsets of its subtree and is shown.
    void OnStart(const Engine::Transform& trans);

    // Store a new server pose (all of it, or only the position or only the rotation) and apply it.
    void UpdateServerTransform(Engine::Vector3 pos, Engine::Quaternion rot, Engine::Vector3 sca);
    void UpdateServerTransform(Engine::Vector3 pos);
    void UpdateServerTransform(Engine::Quaternion rot);
    // Sets the part's local pose to the server pose.
    void UpdateLocalTransform();

    // The part's pose differs from the server pose, or its shown state from its scene object's.
    static bool CheckIfChanged(const NestedInteractableObjectInformation& info);

    // A new record from the model file's record of a part (anything with `_ID`, `_ParentID` and a list of
    // int32 `_NestedChildrenID`), bound to the part.
    template <class SerializableRecord>
    static std::shared_ptr<NestedInteractableObjectInformation> FromSerializableNestedObjectInformation(
        const SerializableRecord& snoi, NestedInteractableObject* vrnio);

    // The root of the part, or null while the record is not bound to a part with a root.
    NestedObjectRoot* Root() const;

    void BindPart(NestedInteractableObject* part);

private:
    void SetOwner(const Platform::Room::RoomMember* player, std::unordered_set<int32_t>& visited);
    void SetStartLocalPosition(Engine::Vector3 value, std::unordered_set<int32_t>& visited);
    Engine::Transform* PartTransform() const;

    std::optional<Platform::Room::RoomMember> _owner;
    StoreableTransform _serverTransform;
    Engine::Vector3 _resetPosition;
    Engine::Quaternion _resetRotation = Engine::Quaternion::Identity();
    Engine::Vector3 _resetScale = Engine::Vector3::One();
    Engine::Vector3 _startLocalPosition;
    bool _objectIsActive = false;
};

template <class SerializableRecord>
std::shared_ptr<NestedInteractableObjectInformation>
NestedInteractableObjectInformation::FromSerializableNestedObjectInformation(
    const SerializableRecord& snoi, NestedInteractableObject* vrnio) {
    auto info = std::make_shared<NestedInteractableObjectInformation>();
    info->_ID = snoi._ID;
    info->_ParentObjectInformationIndex = snoi._ParentID;
    const auto& children = snoi._NestedChildrenID;
    info->_ChildObjectInformationIndex.assign(std::begin(children), std::end(children));
    info->BindPart(vrnio);
    return info;
}

}  // namespace Zyvo::Collaboration
