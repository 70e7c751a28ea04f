#include "apps/common/PlayerBlueprints.hpp"

#include <vector>

#include "app/collaboration/CollabPointerBehaviour.hpp"
#include "app/collaboration/PointerBehaviour.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/common/SceneContent.hpp"
#include "apps/common/WristParts.hpp"
#include "engine/RectTransform.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/SphereCollider.hpp"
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

// A hand of the avatar on its controller's pose: the palm with the animator the hand's controller poses, and
// the pointing finger, shown while the hand points, whose tip touches what it points at (rays pass through
// it). Adds palm and finger to the renderers that take the player's colour.
void AddHandModel(SceneObject& hand, Shell::HandSide side,
                  std::vector<Engine::Ref<Engine::Renderer>>& coloured) {
    SceneObject& model = Under("Hand model", hand, true);
    Engine::MeshRenderer& palm = AddBody(model, "Palm", {0.07f, 0.025f, 0.1f}, false, true);
    palm.GetTransform().SetLocalPosition({0, 0, -0.02f});
    auto& animator = model.AddComponent<Engine::Animator>([](Engine::Animator& a) {
        using Type = Engine::AnimatorControllerParameterType;
        for (const char* pose : {"Fist", "Pointer", "Pen", "DisableInput"}) a.AddParameter(pose, Type::Bool);
        a.AddParameter("FistGrab", Type::Float);
    });
    SceneObject& finger = Under("Finger", model, true);
    finger.GetTransform().SetLocalPosition({0, 0, 0.055f});
    Engine::MeshRenderer& fingerMesh = AddBody(finger, "Finger mesh", {0.015f, 0.015f, 0.07f}, false, true);
    SceneObject& tip = Under("Finger tip", finger, true);
    tip.GetTransform().SetLocalPosition({0, 0, 0.035f});
    tip.SetLayer(Engine::Physics::IgnoreRaycastLayer);
    auto& touch = tip.AddComponent<Engine::SphereCollider>();
    touch.SetRadius(0.01f);
    touch.SetIsTrigger(true);
    finger.SetActive(false);
    hand.AddComponent<Shell::CollabHandsController>([&](Shell::CollabHandsController& h) {
        h._HandSide = side;
        h._handAnimation = &animator;
        h._pointerCollider = &finger;
    });
    coloured.emplace_back(&palm);
    coloured.emplace_back(&fingerMesh);
}

// The avatar: pivot with the head mesh, two hands and two spectator points behind and beside it; head and
// palms take the player's colour.
SceneObject& VRPlayerBlueprint() {
    SceneObject* pivot = nullptr;
    SceneObject& player = PlayerBlueprint("VRPlayer", pivot);
    SceneObject& headMesh = Under("HeadMesh", *pivot, true);
    std::vector<Engine::Ref<Engine::Renderer>> coloured{
        &AddBody(headMesh, "Head", {0.2f, 0.24f, 0.22f}, true, true)};
    SceneObject& left = Under("LeftHand", player, true);
    SceneObject& right = Under("RightHand", player, true);
    FollowOwner(left);
    FollowOwner(right);
    AddHandModel(left, Shell::HandSide::Left, coloured);
    AddHandModel(right, Shell::HandSide::Right, coloured);
    auto* leftHand = left.GetComponent<Shell::CollabHandsController>();
    auto* rightHand = right.GetComponent<Shell::CollabHandsController>();
    SceneObject& behind = Under("Spectator behind", player, true);
    SceneObject& beside = Under("Spectator beside", player, true);
    behind.GetTransform().SetLocalPosition({0, 2, -3});
    beside.GetTransform().SetLocalPosition({3, 2, 0});
    // The wrist menu rides on the left hand, a panel in the world the laser points at (its collider is what
    // the pointer's ray finds); the VR UI controller takes the local player's one on a join, another
    // player's copy hides it.
    // It holds the keyboard and the placement editor's controls too.
    WristParts wristParts;
    auto& wrist = AddRootMenu<Shell::WristMenu>(
        "Wrist menu", &left, true,
        {.canvas = {.mode = Engine::RenderMode::WorldSpace, .size = WristSize, .unit = 0.0004f}},
        [&](Shell::WristMenu& menu, const RootMenuParts& parts) {
            // The menu's object, which carries its fade group.
            wristParts = WristParts::Create(parts.group->GetSceneObject());
            wristParts.AssignTo(menu);
        });
    wristParts.LayOut();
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
        p._leftHandsController = leftHand;
        p._rightHandsController = rightHand;
        p._spectatorPoints = {&behind.GetTransform(), &beside.GetTransform()};
        p._playerColorRendererList = coloured;
    });
    // The right hand points: the trigger selects what its ray hits, trigger and grip pull it closer.
    Collaboration::PointerBehaviour& beam = PointerBeamBlueprint();
    auto& pointer = player.AddComponent<Collaboration::CollabPointerBehaviour>(
        [&](Collaboration::CollabPointerBehaviour& p) {
            p._pointerBlueprint = &beam;
            p._directionPointerTransform = &right.GetTransform();
            // Through the own finger and the hands' reach.
            p._pointerLayerMask = Engine::Physics::DefaultRaycastLayers;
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
    // The others see the wearer's head in its colour.
    Engine::MeshRenderer& head = AddBody(headMesh, "Head", {0.2f, 0.24f, 0.22f}, true, true);
    player.AddComponent<Shell::CollabHololensPlayer>([&](Shell::CollabHololensPlayer& p) {
        p._pivotTransform = &pivot->GetTransform();
        p._headMeshObject = &headMesh;
        p._playerColorRendererList = {&head};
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
