#include "apps/hololens/HololensScenes.hpp"

#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"
#include "app/shell/Spatial_InteractionManager.hpp"
#include "app/shell/ui/HololensUIController.hpp"
#include "apps/common/Devices.hpp"
#include "apps/common/PlayerParts.hpp"
#include "engine/graphics/Camera.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"

namespace Zyvo::Hololens {

using Engine::SceneObject;

void BuildPlayerScene() {
    auto& playspace = SceneObject::Create("MixedRealityPlayspace");
    auto& camera = FrontEnd::Under("Main Camera", playspace);
    camera.AddComponent<Engine::Camera>();
    camera.AddComponent<Platform::Xr::TrackedPoseDriver>();
    playspace.AddComponent<Shell::HololensReferenceAssigner>([&](Shell::HololensReferenceAssigner& r) {
        r._mixedRealityPlayspace = &playspace.GetTransform();
        r._cameraTransform = &camera.GetTransform();
    });

    auto& menu = FrontEnd::AddRootMenu<Shell::WristMenu>("Hololens menu", nullptr);
    FrontEnd::AddUIController<Shell::HololensUIController>([&](Shell::HololensUIController& c) { c._hololensMenu = &menu; });

    SceneObject* pivot = nullptr;
    SceneObject& blueprint = FrontEnd::PlayerBlueprint("HololensPlayer", pivot);
    SceneObject& headMesh = FrontEnd::Under("HeadMesh", *pivot, true);
    blueprint.AddComponent<Shell::CollabHololensPlayer>([&](Shell::CollabHololensPlayer& p) {
        p._pivotTransform = &pivot->GetTransform();
        p._headMeshObject = &headMesh;
    });
    FrontEnd::RegisterBlueprint(blueprint);

    SceneObject::Create("Interactions").AddComponent<Shell::Spatial_InteractionManager>(
        [&](Shell::Spatial_InteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
}

void ConnectDevices() { FrontEnd::ConnectHeadset("HoloLens", 60); }

}  // namespace Zyvo::Hololens
