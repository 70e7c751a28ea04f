/*
 * Shows or hides a controller model through activeRefs, which Awake fills with a copy of the
 * Oculus parts, so later changes to _oculusController do not reach it.
 */
#include "app/shell/ControllerMeshHandler.hpp"

namespace Zyvo::Shell {

Platform::Vr::ControllerHand ControllerMeshHandler::Handside() const {
    const Platform::Vr::Grabber* hand = grabber.Get();
    return hand ? hand->handSide : Platform::Vr::ControllerHand::None;
}

bool ControllerMeshHandler::IsVisible() const {
    // Reads the root's own flag, so an inactive parent does not count.
    const Engine::SceneObject* root = activeRefs.MeshRoot.Get();
    return root && root->ActiveSelf();
}

void ControllerMeshHandler::ToggleController(bool visible) {
    if (Engine::SceneObject* root = activeRefs.MeshRoot.Get()) root->SetActive(visible);
}

void ControllerMeshHandler::Awake() {
    // Has to come before ToggleController, which works on activeRefs.
    activeRefs = _oculusController;
    if (Engine::SceneObject* pico = _picoController.MeshRoot.Get()) pico->SetActive(false);
    ToggleController(!_hideControllerMeshOnStart);
    if (!grabber) grabber = GetComponentInChildren<Platform::Vr::Grabber>(true);
}

}  // namespace Zyvo::Shell
