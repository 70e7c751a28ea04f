#include "apps/hololens/HololensScenes.hpp"

#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"
#include "app/shell/Spatial_InteractionManager.hpp"
#include "app/shell/ui/HololensUIController.hpp"
#include "apps/common/Devices.hpp"
#include "apps/common/Highlighting.hpp"
#include "apps/common/PlayerBlueprints.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/hololens/AirTap.hpp"
#include "engine/graphics/Camera.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"

namespace Zyvo::Hololens {

using Engine::SceneObject;

namespace {

// Every networked interactable the room holds now can be manipulated; a manipulation selects it.
void BindManipulations(Shell::Spatial_InteractionManager& manager) {
    for (Shell::ICollabInteractableObject* object :
         Engine::Object::FindObjectsOfType<Collaboration::CollabInteractableObjectBase>()) {
        SceneObject* target = Shell::SceneObjectOf(object);
        if (!target || target->GetComponent<Platform::Vr::MixedReality::ObjectManipulator>()) continue;
        auto& manipulator = target->AddComponent<Platform::Vr::MixedReality::ObjectManipulator>();
        manipulator.OnManipulationStarted.Add(
            &manager, "Spatial_SelectObject",
            [&manager](const Platform::Vr::MixedReality::ManipulationEventData& data) {
                manager.Spatial_SelectObject(data);
            });
    }
}

}  // namespace

void BuildPlayerScene() {
    // A few steps back from the model: the environments do not place a HoloLens wearer.
    auto& playspace = SceneObject::Create("MixedRealityPlayspace");
    playspace.GetTransform().SetPosition({0, 0, -4});
    auto& camera = FrontEnd::Under("Main Camera", playspace);
    auto& lens = camera.AddComponent<Engine::Camera>();
    FrontEnd::AddHighlighting(lens);
    camera.AddComponent<Platform::Xr::TrackedPoseDriver>();
    playspace.AddComponent<Shell::HololensReferenceAssigner>([&](Shell::HololensReferenceAssigner& r) {
        r._mixedRealityPlayspace = &playspace.GetTransform();
        r._cameraTransform = &camera.GetTransform();
    });

    // A panel in the room ahead of the wearer; the cursor (the hand's ray) points at it through the headset.
    auto& menu = FrontEnd::AddRootMenu<Shell::WristMenu>(
        "Hololens menu", &playspace, false,
        {.canvas = {.mode = Engine::RenderMode::WorldSpace, .unit = 0.0008f}});
    menu.GetSceneObject().GetTransform().SetLocalPosition({0, 1.75f, 1.4f});
    menu.GetSceneObject().GetComponent<Engine::Canvas>()->SetWorldCamera(&lens);
    FrontEnd::AddEventSystem();
    FrontEnd::AddUIController<Shell::HololensUIController>(
        [&](Shell::HololensUIController& c) { c._hololensMenu = &menu; });

    SceneObject& blueprint = *FrontEnd::RegisterPlayerBlueprints().hololens;

    auto& interactions = SceneObject::Create("Interactions");
    auto& manager = interactions.AddComponent<Shell::Spatial_InteractionManager>(
        [&](Shell::Spatial_InteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
    BindManipulations(manager);
    interactions.AddComponent<AirTap>([&](AirTap& tap) { tap._camera = &lens; });
}

void ConnectDevices() { FrontEnd::ConnectHeadset("HoloLens", 60); }

}  // namespace Zyvo::Hololens
