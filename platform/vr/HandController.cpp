/*
 * Derives three pose amounts from one controller's input each frame and then calls the animation
 * hook.
 */
#include "platform/vr/HandController.hpp"

namespace Zyvo::Platform::Vr {

void HandController::Start() {
    if (!grabber) grabber = GetComponentInChildren<Grabber>();
}

void HandController::Update() {
    UpdateControllerPosition();
    Grabber* hand = grabber.Get();
    ControllerInput* input = ControllerInput::Instance();
    if (!hand || !hand->IsActiveAndEnabled() || !input) {
        gripAmount = pointAmount = thumbAmount = 0;
        return;
    }
    ControllerHand side = hand->handSide;
    gripAmount = input->Grip(side);
    // Inverted: a trigger pulled to 0.25 gives a point amount of 0.75, and a released one points
    // fully.
    pointAmount = 1 - input->Trigger(side);
    bool thumbNear = side == ControllerHand::Left ? input->leftThumbNear : input->rightThumbNear;
    thumbAmount = thumbNear ? 0.0f : 1.0f;
    UpdateAnimationStates();
}

}  // namespace Zyvo::Platform::Vr
