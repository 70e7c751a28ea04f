/*
 * Builds a learner who works with mouse and keyboard: a camera rig with its mover, and a separate
 * hand object that carries a grabber. Each frame the MouseHand on the camera turns the mouse
 * position into a ray, places the hand along it and tells the grabber when to take or release. The
 * rig has to exist first, because MouseHand needs its camera.
 */
#include "apps/desktop/DesktopTraining.hpp"

#include "app/shell/DesktopController.hpp"
#include "apps/common/PlayerParts.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/xr/Input.hpp"
#include "training/interactions/ZyvoGrabber.hpp"

namespace Zyvo::Desktop {
namespace {

using Engine::SceneObject;
using Platform::Xr::Input;

// The shell's desktop mover, on in a training: there is no room player whose spectator mode drives it.
class TrainingDesktopController : public Shell::DesktopController {
    ZYVO_COMPONENT(TrainingDesktopController, Shell::DesktopController)
public:
    void Awake() override { ResetRig(); }
    void Update() override {
        UpdateRotation();
        UpdatePosition();
    }
};

// The left mouse button's hand.
class MouseHand : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MouseHand, Engine::SceneBehaviour)
public:
    static constexpr float Reach = 4;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Interactions::ZyvoGrabber> _hand;

    void Update() override {
        Engine::Camera* camera = _camera.Get();
        Interactions::ZyvoGrabber* hand = _hand.Get();
        if (!camera || !hand) return;
        const Engine::Ray ray = camera->ScreenPointToRay(Input::MousePosition());
        if (Input::GetMouseButtonDown(0)) {
            const auto hit = Engine::Physics::Raycast(ray, Reach, Engine::Physics::DefaultRaycastLayers,
                                                      Engine::QueryTriggerInteraction::Ignore);
            Engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
            auto* grabbable = collider ? collider->GetComponentInParent<Platform::Vr::Grabbable>() : nullptr;
            if (grabbable && grabbable->Enabled()) {
                // The distance along the ray is kept so that dragging holds the item at the same
                // depth: taken at 1.5, it follows GetPoint(1.5) of each later frame's ray,
                // whatever else the pointer passes over.
                _distance = hit->distance;
                // The hand goes to the hit point first, so the grab starts where the pointer
                // touched the item.
                hand->GetTransform().SetPosition(hit->point);
                hand->GrabGrabbable(*grabbable);
            }
        } else if (hand->HoldingItem()) {
            hand->GetTransform().SetPosition(ray.GetPoint(_distance));
        }
        // Tested apart from the branches above, so a press and a release that arrive in the same
        // frame still let the item go.
        if (Input::GetMouseButtonUp(0) && hand->HoldingItem()) hand->TryRelease();
    }

private:
    float _distance = 0;
};

}  // namespace

Engine::Transform& BuildTrainingRig() {
    const FrontEnd::CameraRig rig = FrontEnd::CameraRig::Create();
    rig.root->GetTransform().SetPosition({0, 0, -0.6f});
    rig.pivot->SetLocalPosition({0, 1.6f, 0});
    rig.pivot->SetLocalEulerAngles({30, 0, 0});
    rig.root->AddComponent<TrainingDesktopController>([&](TrainingDesktopController& c) { rig.AssignTo(c); });

    SceneObject& hand = SceneObject::Create("Mouse hand");
    // Kinematic, so gravity and collisions do not move the hand away from where MouseHand puts it.
    hand.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& grabber = hand.AddComponent<Interactions::ZyvoGrabber>();
    rig.camera->GetSceneObject().AddComponent<MouseHand>([&](MouseHand& m) {
        m._camera = rig.camera;
        m._hand = &grabber;
    });
    return rig.camera->GetTransform();
}

}  // namespace Zyvo::Desktop
