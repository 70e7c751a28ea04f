/*
 * Turns the controller's state into hand-pose amounts once per frame. Update moves the hand, finds
 * a usable grabber for the side, derives grip, point and thumb amounts from the input, and ends in
 * UpdateAnimationStates, which hands over to the base class and then sets the pose.
 */
#include "app/shell/ZyvoHandController.hpp"

namespace Zyvo::Shell {

using Platform::Vr::ControllerHand;

void ZyvoHandController::Start() {
    HandController::Start();
    if (!controllerMeshHandler) controllerMeshHandler = GetComponent<ControllerMeshHandler>();
    proxyInput = Platform::Vr::ControllerInput::Instance();
    if (!HandAnimator) HandAnimator = GetComponentInChildren<Engine::Animator>(true);
}

void ZyvoHandController::Update() {
    UpdateControllerPosition();
    Platform::Vr::Grabber* hand = grabber.Get();
    if (!hand || !hand->IsActiveAndEnabled()) {
        // The grabber found here is first used on the next Update; until then the hand stays open.
        grabber = GetComponentInChildren<Platform::Vr::Grabber>();
        gripAmount = pointAmount = thumbAmount = 0;
        return;
    }
    const Platform::Vr::ControllerInput* input = proxyInput.Get();
    const ControllerHand side = hand->handSide;
    if (!input || side == ControllerHand::None) {
        UpdateAnimationStates();
        return;
    }
    const bool right = side == ControllerHand::Right;
    const float trigger = input->Trigger(side);
    gripAmount = input->Grip(side);
    // With the trigger at 0.4 the finger points 0.6, or 0.15 under SteamVR.
    pointAmount = (1 - trigger) * (input->inputSource == Platform::Vr::InputSource::SteamVR ? 0.25f : 1.0f);
    const bool indexTouch = right ? input->rightSupportsIndexTouch : input->leftSupportsIndexTouch;
    // Without index touch a released trigger counts as full pointing, which also replaces
    // SteamVR's 0.25.
    if (!indexTouch && trigger == 0) pointAmount = 1;

    Engine::Animator* animator = HandAnimator.Get();
    // Reads the pose an earlier UpdateAnimationStates left, so the buttons follow one pass after
    // the meshes appear.
    const bool holding = animator && animator->GetInteger("Pose") == HoldingControllerPose;
    if (!holding) {
        const bool thumbNear = right ? input->rightThumbNear : input->leftThumbNear;
        thumbAmount = thumbNear ? 0.0f : 1.0f;
    } else {
        thumbAmount = 1;
        animator->SetBool("ThumbBtn",
                          right ? (input->aButton || input->bButton) : (input->xButton || input->yButton));
        animator->SetBool("ThumbGrip", input->Grip(side) > 0);
        animator->SetBool("ThumbJoystick", right ? input->rightThumbstick : input->leftThumbstick);
    }
    UpdateAnimationStates();
}

void ZyvoHandController::UpdateAnimationStates() {
    HandController::UpdateAnimationStates();
    const ControllerMeshHandler* meshes = controllerMeshHandler.Get();
    Engine::Animator* animator = HandAnimator.Get();
    // Set after the base class has run, so that this is the last write to "Pose" here.
    if (meshes && animator && meshes->IsVisible()) animator->SetInteger("Pose", HoldingControllerPose);
}

}  // namespace Zyvo::Shell
