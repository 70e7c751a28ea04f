/*
 * Checks a VR UI controller in three situations: a loading screen that is shown, faded and hidden,
 * a room that is joined, and a panel that opens on the VR canvas. The scene struct builds the
 * objects the controller works with and sets its fields. The first two tests call Initialize
 * themselves and then drive the controller by direct calls or by raising the room's joined event.
 * The canvas test steps the world instead, because the canvas is shown and placed during a frame.
 * The local player is a static shared by the whole process, so the test that sets it also clears
 * it.
 */
#include <gtest/gtest.h>

#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/ShellFakes.hpp"
#include "app/shell/ui/VR_UIController.hpp"
#include "engine/Assets.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Engine::Testing::World;

// A VR player scene: the toolkit's rig with its headset, the rig references with the play area, the room
// manager, a VR UI controller with its loading screen, main panel, VR canvas and dark-room template.
struct VRScene {
    World world;
    FakeRoomManager* room = nullptr;
    VR_UIController* ui = nullptr;
    SceneObject *headset = nullptr, *playArea = nullptr, *canvas = nullptr;
    Engine::RectTransform* mainPanel = nullptr;
    Engine::Material* sharedMaterial = nullptr;

    VRScene() {
        world.Build([&] {
            room = &SceneObject::Create("Room").AddComponent<FakeRoomManager>();
            auto& rig = SceneObject::Create("Rig");
            // The headset is reached through the manager's list of setups, and each link has to be
            // filled in: manager, setup, headset. The dark room is expected to end up under this
            // object.
            headset = &world.Create("Headset", &rig.GetTransform());
            auto& setup =
                rig.AddComponent<Platform::Vr::Toolkit::SdkSetup>([&](auto& s) { s.headset = headset; });
            SceneObject::Create("Sdk").AddComponent<Platform::Vr::Toolkit::SdkManager>(
                [&](auto& m) { m.setups = {&setup}; });
            playArea = &SceneObject::Create("PlayArea");
            // Holds the play area whose position and rotation decide where the canvas goes.
            SceneObject::Create("References").AddComponent<VRReferenceAssigner>([&](auto& r) {
                r._playArea = playArea;
            });

            auto& blueprint = SceneObject::CreateBlueprint("DarkRoom");
            // An offset other than zero, so the test can tell that the copy keeps the template's
            // local position once it is parented to the headset.
            blueprint.GetTransform().SetLocalPosition({0, 0, 0.1f});
            // Kept in a field so that a test can check that the tint was not written to the
            // material the template shares.
            sharedMaterial = &Engine::Assets::Create<Engine::Material>();
            auto& renderer = blueprint.AddComponent<Engine::MeshRenderer>();
            renderer.SetSharedMaterial(sharedMaterial);
            auto& darkroom = blueprint.AddComponent<DarkRoom>([&](DarkRoom& d) {
                d._renderer = &renderer;
                d._colorPropertyName = "_Tint";
            });

            auto& screen = SceneObject::Create("Loading");
            auto& group = screen.AddComponent<Engine::CanvasGroup>();
            mainPanel = &SceneObject::Create("Main").AddComponent<Engine::RectTransform>();
            // Both panels start inactive, so a new scene has no open panel and the canvas is
            // hidden on the first frame.
            for (const char* name : {"PanelA", "PanelB"}) {
                world.Create(name, &mainPanel->GetTransform()).SetActive(false);
            }
            canvas = &SceneObject::Create("VRCanvas");
            ui = &SceneObject::Create("UI").AddComponent<VR_UIController>([&](VR_UIController& c) {
                c._loadingScreen = &screen;
                c._loadingScreenCanvasGroup = &group;
                c._mainUIPanel = mainPanel;
                c._vrCanvasParentTransform = &canvas->GetTransform();
                // One unit up and half a unit forward, measured in the play area's own axes.
                c._vrCanvasPositionOnPlayer = {0, 1, 0.5f};
                c._darkroomBlueprint = &darkroom;
            });
        });
    }
};

TEST(VR_UIController, DarkRoomUnderTheHeadsetFollowsTheLoadingScreen) {
    VRScene scene;
    scene.ui->Initialize();
    DarkRoom* darkroom = scene.ui->_darkroom.Get();
    // An assertion and not an expectation, because the pointer is dereferenced in the lines below.
    ASSERT_NE(darkroom, nullptr);
    EXPECT_EQ(darkroom->GetTransform().Parent(), &scene.headset->GetTransform());
    EXPECT_EQ(darkroom->GetTransform().LocalPosition(), (Vector3{0, 0, 0.1f}));

    scene.ui->ShowHideLoadingScreen(true);
    EXPECT_TRUE(darkroom->GetSceneObject().ActiveSelf());
    // One call sets two values: the alpha of the loading screen's canvas group and the alpha of
    // the dark room's tint. The colour channels stay at zero, so the room fades as black.
    scene.ui->FadeInitializeScreen(0.25f);
    EXPECT_FLOAT_EQ(scene.ui->_loadingScreenCanvasGroup->alpha, 0.25f);
    Engine::Color tint = darkroom->_material->GetColor("_Tint");
    EXPECT_FLOAT_EQ(tint.a, 0.25f);
    EXPECT_FLOAT_EQ(tint.r + tint.g + tint.b, 0);
    EXPECT_FALSE(
        scene.sharedMaterial->HasProperty("_Tint"));  // its own instance, not the template's material
    scene.ui->ShowHideLoadingScreen(false);
    EXPECT_FALSE(darkroom->GetSceneObject().ActiveSelf());
    // Hiding puts the alpha back to 1, although the fade left it at 0.25. The next loading screen
    // therefore starts opaque.
    EXPECT_FLOAT_EQ(scene.ui->_loadingScreenCanvasGroup->alpha, 1);
}

TEST(VR_UIController, JoinMakesTheLocalVRPlayersWristMenuTheRoot) {
    VRScene scene;
    scene.ui->Initialize();
    scene.room->joined.Raise();  // no local VR player (a replay): nothing assigned
    EXPECT_EQ(scene.ui->RootMenu(), nullptr);
    EXPECT_TRUE(scene.world.Console().Contains(Engine::LogType::Error, "not a VR player"));

    CollabVRPlayer* player = nullptr;
    WristMenu* wrist = nullptr;
    // The player is created after the first join, so the second raise of the same event is what
    // assigns the menu.
    scene.world.Build([&] {
        wrist = &MakePanel<WristMenu>("Wrist");
        player = &SceneObject::Create("Me").AddComponent<CollabVRPlayer>(
            [&](CollabVRPlayer& p) { p._wristMenu = wrist; });
    });
    CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(player);
    scene.room->joined.Raise();
    EXPECT_EQ(scene.ui->RootMenu(), wrist);
    EXPECT_EQ(scene.ui->GetWristMenu(), wrist);
    // Cleared while the player still exists, so later tests in this process don't find a pointer
    // to a destroyed object.
    CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr);

    Engine::Object::Destroy(scene.ui->GetSceneObject());
    // The frame lets the destruction take effect. The room outlives the controller, and a handler
    // left in its event would be called for an object that is gone.
    scene.world.Step();
    EXPECT_TRUE(scene.room->joined.Empty());
}

TEST(VR_UIController, CanvasShowsAtThePlayAreaWhileAPanelIsOpen) {
    VRScene scene;
    scene.playArea->GetTransform().SetPositionAndRotation({1, 0, 2}, Quaternion::Euler({20, 90, 0}));
    // A place unrelated to the play area, so that a move would show while the canvas is hidden.
    scene.canvas->GetTransform().SetPosition({5, 5, 5});
    scene.world.Step();
    EXPECT_FALSE(scene.canvas->ActiveSelf());
    EXPECT_EQ(scene.canvas->GetTransform().Position(), (Vector3{5, 5, 5}));  // hidden and not moved

    // The second panel is opened, so a check that looked at the first child alone would miss it.
    scene.mainPanel->GetChild(1).GetSceneObject().SetActive(true);
    scene.world.Step();
    EXPECT_TRUE(scene.canvas->ActiveSelf());
    // The offset is turned by the play area's full rotation, pitch included. The canvas itself
    // takes over the yaw of 90 degrees without the pitch of 20, and that yaw turns +z into +x.
    Vector3 expected = Vector3{1, 0, 2} + Quaternion::Euler({20, 90, 0}) * Vector3{0, 1, 0.5f};
    EXPECT_EQ(scene.canvas->GetTransform().Position(), expected);
    EXPECT_EQ(scene.canvas->GetTransform().Forward(),
              Vector3::Right());  // level, whatever the play area's pitch
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
