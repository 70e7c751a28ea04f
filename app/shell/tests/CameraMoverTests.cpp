/*
 * Drives the phone, desktop and free-fly camera movers with simulated input, stepping a test world
 * frame by frame and checking where the view ends up. PhoneScene builds the rig, joystick and
 * players that the phone and spectator tests share; the desktop and free-fly tests build their own
 * small worlds. Input is set first and takes effect in a later World::Step, so the order of input
 * calls and steps is part of what each test checks. Expected angles and distances follow from
 * pixels or seconds times a fixed rate.
 */
#include <gtest/gtest.h>

#include "app/shell/CombinedMouseLookAndCameraMove.hpp"
#include "app/shell/DesktopController.hpp"
#include "app/shell/MobileController.hpp"
#include "app/shell/tests/PlayerBlueprints.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Text.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/InputFeed.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Platform::Xr::InputFeed;
using Platform::Xr::KeyCode;

// Brings the angle into -180 to 180, so that looking up reads as negative: 355 becomes -5.
float Pitch(const Engine::Transform& t) {
    const float x = t.EulerAngles().x;
    return x > 180 ? x - 360 : x;
}

// A phone's camera rig with its mover and joystick, and the own standalone player bound to it (outside a
// room every view is the own one).
struct PhoneScene {
    Engine::Testing::World world{OnPlatform(Engine::RuntimePlatform::Android)};
    MobileController* mover = nullptr;
    TouchJoystick* joystick = nullptr;
    Engine::Transform* pivot = nullptr;
    CollabStandalonePlayer* player = nullptr;
    CollabVRPlayer* watched = nullptr;

    explicit PhoneScene(bool arSupported = false) {
        // Set before the world is built, so the mover finds the answer in place from its first
        // frame.
        Platform::Xr::ArFeed::SetSupported(arSupported);
        world.Build([&] {
            SceneObject& rig = world.Create("Rig");
            pivot = &world.Create("Pivot", &rig.GetTransform()).GetTransform();
            auto& camera = world.Create("Camera", pivot).AddComponent<Engine::Camera>();
            joystick = &world.Create("Joystick").AddComponent<TouchJoystick>();
            mover = &world.Create("Mover").AddComponent<MobileController>([&](MobileController& m) {
                m._cameraRigRoot = &rig;
                m._cameraPivot = pivot;
                m._camera = &camera;
                m._movementJoystick = joystick;
            });
        });
        // The players come in a second build, once the rig and mover exist, and the tests rely on
        // the mover then being bound to the first of them.
        world.Build([&] {
            player = Engine::Object::Instantiate(StandalonePlayerBlueprint())
                         .GetComponent<CollabStandalonePlayer>();
            watched = Engine::Object::Instantiate(VRPlayerBlueprint()).GetComponent<CollabVRPlayer>();
        });
        world.Step();
    }
    // The local player is held in a static that outlives the world, so it is cleared here to keep
    // the next test from finding a destroyed player.
    ~PhoneScene() { CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr); }
};

TEST(MobileController, OneFingerOutsideTheMenusTurnsTheViewInTheNextFrame) {
    PhoneScene scene;
    ASSERT_EQ(NonXRController::INSTANCE(), scene.mover);
    ASSERT_EQ(scene.mover->SpectatorBehaviour(), scene.player);
    InputFeed::BeginTouch(1, {100, 100});
    scene.world.Step();
    InputFeed::MoveTouch(1, {140, 120});
    // Two frames, because a drag turns the view in the frame after the one that reads it.
    scene.world.Step(2);
    // 40 px right and 20 px up at 0.25 degrees per pixel.
    EXPECT_NEAR(scene.pivot->EulerAngles().y, 10, 1e-3f);
    EXPECT_NEAR(Pitch(*scene.pivot), -5, 1e-3f);

    // A second finger that begins outside the menus takes over; lifting it stops the turning.
    InputFeed::BeginTouch(2, {500, 500});
    scene.world.Step();
    InputFeed::MoveTouch(1, {400, 120});
    InputFeed::MoveTouch(2, {504, 500});
    scene.world.Step(2);
    // Only finger 2 counts: its 4 px at 0.25 degrees add 1 to the earlier 10. Finger 1's 260 px
    // would have added 65.
    EXPECT_NEAR(scene.pivot->EulerAngles().y, 11, 1e-3f);
    InputFeed::EndTouch(2);
    scene.world.Step();
    // An id of -1 stands for no turning finger. Finger 1 is still down but is not taken up again,
    // so its next 200 px change nothing.
    EXPECT_EQ(scene.mover->CurrentNonUiTouch().fingerId, -1);
    InputFeed::MoveTouch(1, {600, 120});
    scene.world.Step(2);
    EXPECT_NEAR(scene.pivot->EulerAngles().y, 11, 1e-3f);
    InputFeed::EndTouch(1);
    scene.world.Step();

    // The pitch stops at 79 degrees.
    InputFeed::BeginTouch(3, {100, 100});
    scene.world.Step();
    InputFeed::MoveTouch(3, {100, -1000});
    scene.world.Step(2);
    // The 1100 px downward drag is worth 275 degrees, far past the limit.
    EXPECT_NEAR(Pitch(*scene.pivot), 79, 1e-3f);
    InputFeed::EndTouch(3);
}

TEST(MobileController, TheJoystickMovesAlongTheViewWhileAFingerIsDown) {
    PhoneScene scene;
    scene.joystick->ScaledValue = {0, 1};
    // The joystick is fully forward for three frames, yet nothing moves because no finger is down.
    scene.world.Step(3, 0.1);
    EXPECT_NEAR(scene.pivot->Position().z, 0, 1e-4f);
    InputFeed::BeginTouch(1, {10, 10});
    scene.world.Step(1, 0.1);
    // One frame of 0.1 s moves 0.3, so full deflection is worth 3 units a second. The pivot is not
    // rotated, so forward is +z.
    EXPECT_NEAR(scene.pivot->Position().z, 0.3f, 1e-4f);
    InputFeed::EndTouch(1);
}

TEST(MobileController, TheARRigTakesOverWithALoadingScreenUntilItTracks) {
    PhoneScene scene(true);
    Platform::Xr::ArSession* session = nullptr;
    Engine::Camera* arCamera = nullptr;
    SceneObject* button = nullptr;
    SceneObject* loading = nullptr;
    Engine::Text* loadingText = nullptr;
    scene.world.Build([&] {
        SceneObject& arRig = scene.world.Create("ARRig");
        // Starts inactive, so that the later check proves SetUseAR switched it on.
        arRig.SetActive(false);
        session = &arRig.AddComponent<Platform::Xr::ArSession>();
        arCamera = &scene.world.Create("ARCamera", &arRig.GetTransform()).AddComponent<Engine::Camera>();
        button = &scene.world.Create("UseAR");
        loading = &scene.world.Create("Loading");
        loadingText = &loading->AddComponent<Engine::Text>();
        scene.world.Create("UI").AddComponent<FakeUIController>([&](FakeUIController& ui) {
            ui._loadingScreen = loading;
            ui._loadingText = loadingText;
        });
        // PhoneScene leaves the mover's AR references unset, so they are filled in here and Start
        // is called by hand to work with them.
        scene.mover->_arSession = session;
        scene.mover->_arCamera = arCamera;
        scene.mover->_useARButton = button;
    });
    // The button shows once the device is known to support AR.
    scene.mover->Start();
    EXPECT_FALSE(button->ActiveSelf());
    scene.world.Step(3);
    EXPECT_TRUE(button->ActiveSelf());

    std::vector<bool> toggles;
    scene.mover->OnARToggled.Add([&](bool on) { toggles.push_back(on); });
    scene.pivot->SetPositionAndRotation({1, 1.5f, 2}, Quaternion::Euler(30, 90, 0));
    scene.mover->SetUseAR(true);
    EXPECT_EQ(scene.mover->RigRoot(), &session->GetSceneObject());
    EXPECT_TRUE(session->GetSceneObject().ActiveSelf());
    // The pivot's parent is the root of the virtual rig, which must be off while the AR rig is in
    // use.
    EXPECT_FALSE(scene.pivot->GetSceneObject().GetTransform().Parent()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(session->GetTransform().Position(), Vector3(1, 1.5f, 2));
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_EQ(loadingText->GetText(), "Loading AR");
    // The limit of 10 makes a session that does not begin to track fail the test instead of
    // hanging it.
    ASSERT_TRUE(scene.world.StepUntil([&] { return !loading->ActiveSelf(); }, 10));
    EXPECT_EQ(Platform::Xr::ArSession::State(), Platform::Xr::ArSessionState::SessionTracking);
    // The player follows the AR camera now.
    EXPECT_EQ(scene.player->GetTransform().Position(), Vector3(1, 1.5f, 2));

    // In AR a drag does not turn the view.
    InputFeed::BeginTouch(1, {100, 100});
    scene.world.Step();
    InputFeed::MoveTouch(1, {300, 100});
    scene.world.Step(2);
    InputFeed::EndTouch(1);
    // The same 200 px would turn the virtual view by 50 degrees; it keeps the 90 it was given.
    EXPECT_NEAR(scene.pivot->EulerAngles().y, 90, 1e-3f);

    // Moving the AR camera away from the old pivot position shows that leaving AR carries the
    // current viewpoint back, not the one from before.
    arCamera->GetTransform().SetPosition({4, 1.2f, 4});
    scene.mover->SetUseAR(false);
    EXPECT_EQ(scene.mover->RigRoot(), scene.mover->_cameraRigRoot.Get());
    EXPECT_EQ(scene.pivot->Position(), Vector3(4, 1.2f, 4));
    EXPECT_EQ(loadingText->GetText(), "Exiting AR");
    ASSERT_TRUE(scene.world.StepUntil([&] { return !loading->ActiveSelf(); }, 10));
    // Each switch raised the event once, in order.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST(NonXRController, ThirdPersonCyclesTheSpectatorPointsAndFirstPersonRidesInTheHead) {
    PhoneScene scene;
    scene.player->SpectatePlayer(*scene.watched);
    scene.player->SwitchSpectatorMode(SpectatorMode::ThirdPerson);
    scene.world.Step();
    const auto& points = scene.watched->SpectatorPoints();
    EXPECT_EQ(scene.pivot->Position(), points[0]->Position());
    // The key is held for a single frame, so it counts as one press. Left goes from point 0 to
    // point 1, and right goes back.
    InputFeed::SetKey(KeyCode::LeftArrow, true);
    scene.world.Step();
    InputFeed::SetKey(KeyCode::LeftArrow, false);
    EXPECT_EQ(scene.pivot->Position(), points[1]->Position());
    InputFeed::SetKey(KeyCode::RightArrow, true);
    scene.world.Step();
    InputFeed::SetKey(KeyCode::RightArrow, false);
    EXPECT_EQ(scene.pivot->Position(), points[0]->Position());
    // Third person hides the joystick; free flight shows it again.
    EXPECT_FALSE(scene.joystick->GetSceneObject().ActiveSelf());

    scene.player->SwitchSpectatorMode(SpectatorMode::FirstPerson);
    // The head moves after the switch to first person, so the view has to follow its current pose
    // and not one taken at the switch.
    scene.watched->PivotTransform()->SetPositionAndRotation({3, 1.7f, 2}, Quaternion::Euler(0, 90, 0));
    // Outside a room there is no round trip to wait for: the view is on the head's pose within two frames.
    scene.world.Step(2);
    EXPECT_EQ(scene.pivot->Position(), Vector3(3, 1.7f, 2));
    EXPECT_NEAR(Quaternion::Angle(scene.pivot->Rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.1f);

    scene.player->SwitchSpectatorMode(SpectatorMode::Free);
    EXPECT_TRUE(scene.joystick->GetSceneObject().ActiveSelf());
    EXPECT_NEAR(scene.pivot->EulerAngles().z, 0, 1e-3f);
}

TEST(DesktopController, KeysMoveAlongTheCameraAndBothKeySetsAddUp) {
    Engine::Testing::World world;
    DesktopController* mover = nullptr;
    Engine::Transform* pivot = nullptr;
    world.Build([&] {
        SceneObject& rig = world.Create("Rig");
        pivot = &world.Create("Pivot", &rig.GetTransform()).GetTransform();
        auto& camera = world.Create("Camera", pivot).AddComponent<Engine::Camera>();
        mover = &world.Create("Mover").AddComponent<DesktopController>([&](DesktopController& m) {
            m._cameraRigRoot = &rig;
            m._cameraPivot = pivot;
            m._camera = &camera;
        });
        mover->ResetRig();
    });
    // No player is made here, so the mover stays disabled and is not the INSTANCE. The test
    // therefore calls UpdatePosition and UpdateRotation itself after stepping the input.
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(NonXRController::INSTANCE(), nullptr);
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::SetKey(KeyCode::UpArrow, true);
    InputFeed::SetKey(KeyCode::E, true);
    world.Step(1, 0.1);
    mover->UpdatePosition();
    // 5 m/s for 0.1 s, twice forward and once up.
    EXPECT_NEAR(pivot->Position().z, 1, 1e-4f);
    EXPECT_NEAR(pivot->Position().y, 0.5f, 1e-4f);
    InputFeed::SetKey(KeyCode::W, false);
    InputFeed::SetKey(KeyCode::UpArrow, false);
    InputFeed::SetKey(KeyCode::E, false);

    // The mouse turns only while the right button is held.
    InputFeed::SetMousePosition({100, 100});
    world.Step();
    InputFeed::SetMousePosition({110, 100});
    world.Step();
    mover->UpdateRotation();
    EXPECT_NEAR(pivot->EulerAngles().y, 0, 1e-3f);
    InputFeed::SetMouseButton(1, true);
    // The mouse already stood at 110 in the last frame, so this move counts as 10 px and not 20.
    InputFeed::SetMousePosition({120, 100});
    world.Step();
    mover->UpdateRotation();
    // 10 px is a "Mouse X" of 1, at 6 degrees.
    EXPECT_NEAR(pivot->EulerAngles().y, 6, 1e-3f);
    InputFeed::SetMouseButton(1, false);
}

TEST(CombinedMouseLookAndCameraMove, YawIsFreePitchStopsAtNinetyAndKeysFly) {
    Engine::Testing::World world;
    CombinedMouseLookAndCameraMove* look = nullptr;
    world.Build([&] { look = &world.Create("Fly").AddComponent<CombinedMouseLookAndCameraMove>(); });
    world.Step();
    // Gives the mouse a known starting point, so the first move in the loop is 100 px like the
    // others.
    InputFeed::SetMousePosition({0, 0});
    world.Step();
    // Large sideways and upward moves for many frames.
    for (int frame = 1; frame <= 60; ++frame) {
        InputFeed::SetMousePosition({frame * 100.0f, frame * 100.0f});
        world.Step();
    }
    // The clamp acts from the next frame: once the mouse rests, the view looks straight up.
    world.Step(30);
    // Yaw adds up without wrapping at a full turn, while pitch is held at 90.
    EXPECT_GT(look->MouseAbsolute().x, 360);
    EXPECT_FLOAT_EQ(look->MouseAbsolute().y, 90);
    EXPECT_NEAR(Pitch(look->GetTransform()), -90, 0.5f);

    const Vector3 before = look->GetTransform().Position();
    InputFeed::SetKey(KeyCode::W, true);
    world.Step(1, 0.2);
    InputFeed::SetKey(KeyCode::W, false);
    // Measured as a length, since the view points up after many turns and the path need not follow
    // one axis closely. A move of 1 in 0.2 s is 5 units a second.
    EXPECT_NEAR((look->GetTransform().Position() - before).Magnitude(), 1, 1e-3f);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
