#pragma once

#include <string>

#include "engine/Bounds.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/Grabbable.hpp"

namespace Zyvo::Interactions {

// A box that items must stay in. Its centre is authored relative to the object and made a world position at
// creation; the object's rotation and scale play no part.
class ItemBoundaries : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ItemBoundaries, Engine::SceneBehaviour)
public:
    ItemBoundaries() = default;
    ItemBoundaries(const ItemBoundaries& other) = default;

    Engine::Bounds _bounds;

    const Engine::Bounds& Boundaries() const { return _bounds; }
    void SetBoundaries(const Engine::Bounds& bounds) { _bounds = bounds; }

    void Awake() override;
};

// Puts an item that no hand holds back at its respawn pose whenever it lies outside its box.
class StayInItemBoundaries : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(StayInItemBoundaries, Engine::SceneBehaviour)
public:
    StayInItemBoundaries() = default;
    StayInItemBoundaries(const StayInItemBoundaries& other) = default;

    Engine::Ref<ItemBoundaries> _bounds;
    std::string _boundsDocentraID;
    Engine::Ref<Engine::Transform> _respawnTransform;
    std::string _respawnPointDocentraID;
    // The item's grabbable (the training's or the framework's); its own one when empty.
    Engine::Ref<Platform::Vr::Grabbable> _grabbable;

    ItemBoundaries* Bounds() const { return _bounds.Get(); }
    Engine::Vector3 RespawnPosition() const { return _respawnPosition; }

    void CheckBounds();
    void RespawnInBounds();

    void Start() override;
    void Update() override { CheckBounds(); }

private:
    Engine::Vector3 _respawnPosition;
    Engine::Quaternion _respawnRotation = Engine::Quaternion::Identity();
    Engine::Ref<Engine::Rigidbody> _rigid;
};

}  // namespace Zyvo::Interactions
