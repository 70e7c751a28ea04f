#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/vr/PlayerController.hpp"
#include "training/runtime/KeyValuePair.hpp"

namespace Zyvo::Interactions {

// Lets a hand pick things from the floor without the learner bending down: while the hand points within
// _maxAngle of straight down and is at most _maxFloorDistance above the floor, a trigger volume on it is on
// (largest when pointing straight down), and every grabbable inside is offered to the hand's reach.
class GrabExtender : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(GrabExtender, Engine::SceneBehaviour)
public:
    using Offer = KeyValuePair<Engine::Ref<Engine::Collider>, Engine::Ref<Platform::Vr::Grabbable>>;

    GrabExtender() = default;

    float _maxAngle = 50;
    float _maxFloorDistance = 0.4f;
    Engine::Ref<Engine::Collider> _collider;
    // Its height is the floor's.
    Engine::Ref<Platform::Vr::PlayerController> _playerController;
    Engine::Ref<Platform::Vr::GrabReach> ParentGrabber;
    NotCopied<bool> _active;
    // What this extender has offered to ParentGrabber, in entry order.
    NotCopied<std::vector<Offer>> _nearbyGrabbablesKVPList;

    // Withdraws everything it offered.
    void RemoveGrabbables();

    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void SwitchCollider(bool on);
};

}  // namespace Zyvo::Interactions
