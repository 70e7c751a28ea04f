/*
 * Each frame ends the running manipulation on a release, then on a press casts a ray from the
 * camera and begins a new one, remembered until the next release.
 */
#include "apps/hololens/AirTap.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Hololens {

using Platform::Vr::MixedReality::ObjectManipulator;
using Platform::Xr::Input;

void AirTap::Update() {
    // Handled before the camera check, so a release ends the manipulation even when the camera is
    // gone.
    if (Input::GetMouseButtonUp(0)) {
        if (ObjectManipulator* manipulated = _manipulated.Get()) manipulated->EndManipulation();
        _manipulated.Reset();
    }
    Engine::Camera* camera = _camera.Get();
    if (!camera || !Input::GetMouseButtonDown(0)) return;
    if (const Engine::EventSystem* events = Engine::EventSystem::current();
        events && events->IsPointerOverGameObject()) {
        return;
    }
    const std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), 10);
    if (!hit) return;
    const Engine::Transform* transform = hit->GetTransform();
    ObjectManipulator* manipulator = nullptr;
    // The climb stops at the first manipulator found, so an object's own wins over one on its
    // parent.
    for (; transform && !manipulator; transform = transform->Parent()) {
        manipulator = transform->GetComponent<ObjectManipulator>();
    }
    if (!manipulator) return;
    _manipulated = manipulator;
    manipulator->BeginManipulation(hit->point);
}

}  // namespace Zyvo::Hololens
