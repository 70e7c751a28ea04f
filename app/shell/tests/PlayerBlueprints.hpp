/*
 * Builds the networked player templates for the VR, standalone and HoloLens front ends, and a live
 * VR rig for the local user. Each blueprint function creates the root with its network view, then
 * the children, and adds the player component last, because its fields point at those children.
 * The caller registers the returned roots under their names so that room clients can instantiate
 * them. The rig is separate from the VR player: the player copies the poses of the rig's head and
 * controllers and moves the rig when it teleports.
 */
#pragma once

// The player blueprints of the front ends and the VR rig, as a player scene would hold them.

#include <string>

#include "app/shell/CollabHololensPlayer.hpp"
#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/vr/Grabber.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Shell::Testing {

// Stands for the wrist menu on a VR player.
class WristMarker : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(WristMarker, Engine::SceneBehaviour)
public:
    WristMarker() = default;
};

// The flag picks between a template and a live object. The player functions pass true for children
// of a template, the rig passes false.
inline Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name, bool blueprint) {
    Engine::SceneObject& child = blueprint ? Engine::SceneObject::CreateBlueprint(std::move(name))
                                           : Engine::SceneObject::Create(std::move(name));
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// Each call creates its own mesh and material, so recolouring one renderer's material leaves those
// of the others alone.
inline Engine::MeshRenderer& ColourRenderer(Engine::SceneObject& object) {
    object.AddComponent<Engine::MeshFilter>().SetSharedMesh(
        &Engine::Assets::Create<Engine::Mesh>(Engine::Mesh::CreateCube()));
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(&Engine::Assets::Create<Engine::Material>("Standard"));
    return renderer;
}

// "VRPlayer": a view, a pivot with the head mesh, the wrist menu, two hands, two spectator points and a body
// that shows the player colour.
inline Engine::SceneObject& VRPlayerBlueprint() {
    Engine::SceneObject& root = Engine::SceneObject::CreateBlueprint("VRPlayer");
    root.AddComponent<Platform::Room::NetworkView>();
    Engine::SceneObject& pivot = Child(root, "Pivot", true);
    // The head mesh is a child of the pivot, so it moves with the pivot and can be hidden without
    // hiding the pivot.
    Engine::SceneObject& head = Child(pivot, "HeadMesh", true);
    Engine::SceneObject& wrist = Child(root, "Wrist", true);
    auto& marker = wrist.AddComponent<WristMarker>();
    Engine::SceneObject& left = Child(root, "LeftHand", true);
    Engine::SceneObject& right = Child(root, "RightHand", true);
    // The hand sides are left unset here; the tests expect the spawned player to assign Left and
    // Right itself.
    auto& leftHand = left.AddComponent<CollabHandsController>();
    auto& rightHand = right.AddComponent<CollabHandsController>();
    Engine::SceneObject& spotA = Child(root, "SpotA", true);
    Engine::SceneObject& spotB = Child(root, "SpotB", true);
    spotA.GetTransform().SetLocalPosition({0, 2, -3});
    spotB.GetTransform().SetLocalPosition({3, 2, 0});
    Engine::SceneObject& body = Child(root, "Body", true);
    auto& renderer = ColourRenderer(body);
    // These fields point at objects inside the template. The tests rely on a spawned player having
    // its own head, menu and hands, since they hide the head on one copy while it shows on
    // another.
    root.AddComponent<CollabVRPlayer>([&](CollabVRPlayer& p) {
        p._pivotTransform = &pivot.GetTransform();
        p._headMeshObject = &head;
        p._wristMenu = &marker;
        p._leftControllerObject = &left;
        p._rightControllerObject = &right;
        p._leftHandsController = &leftHand;
        p._rightHandsController = &rightHand;
        // The order is the index order: SpotA is 0 and SpotB is 1. Two points are enough to test
        // wrapping in both directions.
        p._spectatorPoints = {&spotA.GetTransform(), &spotB.GetTransform()};
        p._playerColorRendererList = {&renderer};
    });
    return root;
}

// "StandalonePlayer": a view and the pivot (the camera rig's stand-in on other clients).
inline Engine::SceneObject& StandalonePlayerBlueprint() {
    Engine::SceneObject& root = Engine::SceneObject::CreateBlueprint("StandalonePlayer");
    root.AddComponent<Platform::Room::NetworkView>();
    Engine::SceneObject& pivot = Child(root, "Pivot", true);
    // There is no head mesh, colour renderer or spectator point here, so tests that need those use
    // the VR player.
    root.AddComponent<CollabStandalonePlayer>(
        [&](CollabStandalonePlayer& p) { p._pivotTransform = &pivot.GetTransform(); });
    return root;
}

// "HololensPlayer": a view, the pivot and a colour marker.
inline Engine::SceneObject& HololensPlayerBlueprint() {
    Engine::SceneObject& root = Engine::SceneObject::CreateBlueprint("HololensPlayer");
    root.AddComponent<Platform::Room::NetworkView>();
    Engine::SceneObject& pivot = Child(root, "Pivot", true);
    // The renderer sits on a child of its own, so the marker can be deactivated while the player
    // stays active.
    auto& renderer = ColourRenderer(Child(root, "Marker", true));
    root.AddComponent<CollabHololensPlayer>([&](CollabHololensPlayer& p) {
        p._pivotTransform = &pivot.GetTransform();
        p._playerColorRendererList = {&renderer};
    });
    return root;
}

// The VR rig: a play area with the head 1.6 m up, two controllers with their grabbers and the teleporter.
struct VRRig {
    // All pointers are null until Create has run. They refer to scene objects and do not own them.
    Engine::SceneObject* playArea = nullptr;
    Engine::SceneObject* head = nullptr;
    Engine::SceneObject* left = nullptr;
    Engine::SceneObject* right = nullptr;
    Platform::Vr::Grabber* leftGrabber = nullptr;
    Platform::Vr::Grabber* rightGrabber = nullptr;
    Interactions::ZyvoTeleporter* teleporter = nullptr;
    VRReferenceAssigner* references = nullptr;

    // Call inside World::Build.
    void Create() {
        playArea = &Engine::SceneObject::Create("PlayArea");
        head = &Child(*playArea, "Head", false);
        // The play area stands at the origin, so the head's world height is 1.6 as well; the
        // teleport tests use this number as the user's eye height.
        head->GetTransform().SetLocalPosition({0, 1.6f, 0});
        left = &Child(*playArea, "LeftController", false);
        right = &Child(*playArea, "RightController", false);
        // The two controllers differ in the sign of x, so a mix-up of left and right shows in the
        // positions.
        left->GetTransform().SetLocalPosition({-0.3f, 1.2f, 0.3f});
        right->GetTransform().SetLocalPosition({0.3f, 1.2f, 0.3f});
        leftGrabber = &left->AddComponent<Platform::Vr::Grabber>(
            [](Platform::Vr::Grabber& g) { g.handSide = Platform::Vr::ControllerHand::Left; });
        rightGrabber = &right->AddComponent<Platform::Vr::Grabber>(
            [](Platform::Vr::Grabber& g) { g.handSide = Platform::Vr::ControllerHand::Right; });
        teleporter =
            &playArea->AddComponent<Interactions::ZyvoTeleporter>([&](Interactions::ZyvoTeleporter& t) {
                // The teleporter gets both transforms: moving the play area moves the user, while
                // the head tells where the eyes are inside it.
                t._player = &playArea->GetTransform();
                t._headTransform = &head->GetTransform();
            });
        // This comes last, as it hands out the controllers, grabbers and teleporter created above;
        // earlier, those pointers would still be null.
        references = &playArea->AddComponent<VRReferenceAssigner>([&](VRReferenceAssigner& r) {
            r._leftController = left;
            r._rightController = right;
            r._playArea = playArea;
            r._headTransform = head;
            r._leftGrabber = leftGrabber;
            r._rightGrabber = rightGrabber;
            r._teleporter = teleporter;
        });
    }
};

}  // namespace Zyvo::Shell::Testing
