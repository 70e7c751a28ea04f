/*
 * Feeds the controller's trigger state into the hand each frame: touch sets the fist animation,
 * and the pull sets the radius of the grab sphere.
 */
#include "app/shell/HandsController.hpp"

#include <algorithm>

namespace Zyvo::Shell {

void HandsController::Update() {
    Engine::Animator* animator = Hand_Animation.Get();
    const Platform::Vr::Toolkit::ControllerEvents* events = ControllerEvents.Get();
    if (!animator || !animator->GetSceneObject().ActiveInHierarchy() || !events) return;
    animator->SetBool("Fist", events->triggerTouched);
}

// Stays set until PenDisabled; Update writes only "Fist".
void HandsController::PenEnabled() {
    if (Engine::Animator* animator = Hand_Animation.Get()) animator->SetBool("Pen", true);
}

void HandsController::PenDisabled() {
    if (Engine::Animator* animator = Hand_Animation.Get()) animator->SetBool("Pen", false);
}

void HandGrabCollisionController::Update() {
    Engine::SphereCollider* sphere = SphereInteractionCollider.Get();
    const Platform::Vr::Toolkit::ControllerEvents* events = _ControllerEvents.Get();
    if (!sphere || !events) return;
    // With sizes (0.1, 0.02), a trigger at 0 gives 0.08, at 0.5 gives 0.03, and at 1 the negative
    // product yields to 0.02.
    sphere->SetRadius(std::max(MinMaxSpheresize.y, (0.8f - events->GetTriggerAxis()) * MinMaxSpheresize.x));
}

}  // namespace Zyvo::Shell
