/*
 * Turns grip and trigger values into animator parameters for one hand, once per Update on the
 * client that drives it. The state lives in the animator: "DisableInput", set by FistEnabled,
 * stops released input from clearing a pose, but pressed input still sets one. The pen, pointing
 * and fist methods write the same parameters from outside the input path.
 */
#include "app/shell/CollabHandsController.hpp"

#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Shell {

bool CollabHandsController::DrivenHere() const {
    const Platform::Room::NetworkView* view = View();
    if (!view) return !Platform::Room::RoomClient::Default().InRoom();
    return view->IsMine() || !view->Client().InRoom();
}

void CollabHandsController::SetPointerCollider(bool active) {
    if (Engine::SceneObject* collider = _pointerCollider.Get()) collider->SetActive(active);
}

void CollabHandsController::Update() {
    Engine::Animator* animator = _handAnimation.Get();
    if (!animator || !animator->GetSceneObject().ActiveInHierarchy() || !DrivenHere()) return;
    const Platform::Vr::ControllerInput* input = Platform::Vr::ControllerInput::Instance();
    if (!input) return;
    const auto side = _HandSide == HandSide::Left ? Platform::Vr::ControllerHand::Left
                                                  : Platform::Vr::ControllerHand::Right;
    const float grip = input->Grip(side), trigger = input->Trigger(side);
    const bool locked = animator->GetBool("DisableInput");
    // A grip of 0.7 closes the fist even while locked; 0.5 or less opens it only when unlocked.
    if (grip > 0.5f) {
        animator->SetBool("Fist", true);
    } else if (!locked) {
        animator->SetBool("Fist", false);
    }
    // Reads the flag after the step above, so a locked fist keeps following the grip strength,
    // while an open hand leaves the last value in place.
    if (animator->GetBool("Fist")) animator->SetFloat("FistGrab", grip);
    if (trigger > 0.5f) {
        animator->SetBool("Pointer", true);
        SetPointerCollider(true);
    } else if (!locked) {
        animator->SetBool("Pointer", false);
        SetPointerCollider(false);
    }
}

void CollabHandsController::PenEnabled() {
    if (Engine::Animator* animator = _handAnimation.Get()) animator->SetBool("Pen", true);
    SetPointerCollider(false);
}

void CollabHandsController::PenDisabled() {
    if (Engine::Animator* animator = _handAnimation.Get()) animator->SetBool("Pen", false);
    SetPointerCollider(true);
}

// Takes no lock: on a driven hand the next Update clears the pose again unless the trigger is
// above 0.5 or "DisableInput" is set.
void CollabHandsController::pointToWatch() {
    if (Engine::Animator* animator = _handAnimation.Get()) animator->SetBool("Pointer", true);
    SetPointerCollider(true);
}

void CollabHandsController::FistEnabled() {
    if (Engine::Animator* animator = _handAnimation.Get()) {
        animator->SetBool("Fist", true);
        // The lock covers the pointer as well, since Update checks the same flag before clearing
        // it.
        animator->SetBool("DisableInput", true);
    }
}

void CollabHandsController::FistDisabled() {
    if (Engine::Animator* animator = _handAnimation.Get()) {
        animator->SetBool("Fist", false);
        animator->SetBool("DisableInput", false);
    }
}

}  // namespace Zyvo::Shell
