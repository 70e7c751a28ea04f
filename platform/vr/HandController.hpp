#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Platform::Vr {

// Poses a hand model from its controller: each frame the grip, point and thumb amounts (0..1) follow the
// input bridge for the grabber's side, then UpdateAnimationStates hands them on (to an animator, in a
// subclass). Without an active grabber the amounts are 0.
class HandController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HandController, Engine::SceneBehaviour)
public:
    HandController() = default;

    // The hand; the first grabber below this object at start when not set.
    Engine::Ref<Grabber> grabber;
    // The hand pose the animator reads; a copy starts relaxed.
    NotCopied<float> gripAmount;
    NotCopied<float> pointAmount;
    NotCopied<float> thumbAmount;

    void Start() override;
    void Update() override;
    virtual void UpdateAnimationStates() {}
    // Keeps the hand model on the controller; the rig's tracked pose does that here.
    virtual void UpdateControllerPosition() {}
};

}  // namespace Zyvo::Platform::Vr
