#include "apps/common/PlayerBlueprints.hpp"

#include "app/collaboration/CollabPointerBehaviour.hpp"
#include "app/collaboration/PointerBehaviour.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/common/SceneContent.hpp"
#include "engine/RectTransform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Canvas.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::FrontEnd {
namespace {

using Engine::SceneObject;

// The wrist menu in canvas units.
constexpr Engine::Vector2 WristSize{1000, 700};

// The beam of the shared pointer: a line along its z axis, stretched to the hit, and the spot at its end.
Collaboration::PointerBehaviour& PointerBeamBlueprint() {
    SceneObject& beam = SceneObject::CreateBlueprint("Pointer beam");
    beam.AddComponent<Platform::Room::NetworkView>();
    SceneObject& line = Under("Line", beam, true);
    Engine::MeshRenderer& ray = AddBody(line, "Ray", {0.006f, 0.006f, 1}, false, true);
    ray.GetTransform().SetLocalPosition({0, 0, 0.5f});
    SceneObject& point = Under("Point", beam, true);
    Engine::MeshRenderer& spot = AddBody(point, "Spot", {0.03f, 0.03f, 0.03f}, true, true);
    return beam.AddComponent<Collaboration::PointerBehaviour>([&](Collaboration::PointerBehaviour& p) {
        p._line = &line.GetTransform();
        p._point = &point.GetTransform();
        p._renderers = {&ray, &spot};
    });
}

// The avatar: pivot with the head mesh, two hands and two spectator points behind and beside it.
SceneObject& VRPlayerBlueprint() {
    SceneObject* pivot = nullptr;
    SceneObject& player = PlayerBlueprint("VRPlayer", pivot);
    SceneObject& headMesh = Under("HeadMesh", *pivot, true);
    SceneObject& left = Under("LeftHand", player, true);
    SceneObject& right = Under("RightHand", player, true);
    FollowOwner(left);
    FollowOwner(right);
    auto& leftHand = left.AddComponent<Shell::CollabHandsController>(
        [](Shell::CollabHandsController& h) { h._HandSide = Shell::HandSide::Left; });
    auto& rightHand = right.AddComponent<Shell::CollabHandsController>(
        [](Shell::CollabHandsController& h) { h._HandSide = Shell::HandSide::Right; });
    SceneObject& behind = Under("Spectator behind", player, true);
    SceneObject& beside = Under("Spectator beside", player, true);
    behind.GetTransform().SetLocalPosition({0, 2, -3});
    beside.GetTransform().SetLocalPosition({3, 2, 0});
    // The wrist menu rides on the left hand, a panel in the world the laser points at (its collider is what
    // the pointer's ray finds); the VR UI controller takes the local player's one on a join, another
    // player's copy hides it.
    auto& wrist = AddRootMenu<Shell::WristMenu>(
        "Wrist menu", &left, true,
        {.canvas = {.mode = Engine::RenderMode::WorldSpace, .size = WristSize, .unit = 0.0004f}});
    SceneObject& wristObject = wrist.GetSceneObject();
    wristObject.GetTransform().SetLocalPosition({0.15f, 0.25f, 0.25f});
    wristObject.AddComponent<Engine::BoxCollider>().SetSize({WristSize.x, WristSize.y, 10});
    wrist._canvas = wristObject.GetComponent<Engine::Canvas>();
    wrist._canvasHeightNormal = WristSize.y;
    wrist._canvasHeightSubmenu = WristSize.y;
    player.AddComponent<Shell::CollabVRPlayer>([&](Shell::CollabVRPlayer& p) {
        p._wristMenu = &wrist;
        p._pivotTransform = &pivot->GetTransform();
        p._headMeshObject = &headMesh;
        p._leftControllerObject = &left;
        p._rightControllerObject = &right;
        p._leftHandsController = &leftHand;
        p._rightHandsController = &rightHand;
        p._spectatorPoints = {&behind.GetTransform(), &beside.GetTransform()};
    });
    // The right hand points: the trigger selects what its ray hits, trigger and grip pull it closer.
    Collaboration::PointerBehaviour& beam = PointerBeamBlueprint();
    auto& pointer = player.AddComponent<Collaboration::CollabPointerBehaviour>(
        [&](Collaboration::CollabPointerBehaviour& p) {
            p._pointerBlueprint = &beam;
            p._directionPointerTransform = &right.GetTransform();
            p._normalColor = {0.85f, 0.88f, 0.95f, 1};
            p._hitColor = {0.35f, 0.75f, 0.95f, 1};
        });
    // The wrist menu turns translucent while that pointer is away from it.
    wrist._playerPointer = &pointer;
    wrist._canvasRect = dynamic_cast<Engine::RectTransform*>(&wristObject.GetTransform());
    RegisterBlueprint(player);
    return player;
}

SceneObject& HololensPlayerBlueprint() {
    SceneObject* pivot = nullptr;
    SceneObject& player = PlayerBlueprint("HololensPlayer", pivot);
    SceneObject& headMesh = Under("HeadMesh", *pivot, true);
    player.AddComponent<Shell::CollabHololensPlayer>([&](Shell::CollabHololensPlayer& p) {
        p._pivotTransform = &pivot->GetTransform();
        p._headMeshObject = &headMesh;
    });
    RegisterBlueprint(player);
    return player;
}

}  // namespace

PlayerBlueprints RegisterPlayerBlueprints() {
    return {.desktop = &StandalonePlayerBlueprint("DesktopPlayer"),
            .vr = &VRPlayerBlueprint(),
            .mobile = &StandalonePlayerBlueprint("MobilePlayer"),
            .hololens = &HololensPlayerBlueprint()};
}

}  // namespace Zyvo::FrontEnd
