/*
 * Plays a VR user's input into the interaction manager and checks what it selects, raises and
 * passes on. A scene is built with a rig, a local player, a pointer and three targets, and then a
 * room join binds the manager to that player. Tests choose a target with PointAt, set controller
 * values and step the world, since input is seen frame by frame. Results are read from the
 * manager's selection and events and from the call lists of the fake menu, pointer, beam and
 * highlight helper. The local player is static state, so it is set before the join and cleared
 * when the scene ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/CurvedUIInputModule.hpp"
#include "app/shell/VRInteractionManager.hpp"
#include "app/shell/tests/Controllers.hpp"
#include "app/shell/tests/PlayerBlueprints.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::SceneObject;
using Platform::Xr::CommonUsages;
using Platform::Xr::XrFeed;

// The VR front end after a room join: the rig, the local VR player with its pointer, the room's services,
// the UI controller with its root menu, and three things to point at.
struct VRScene {
    Engine::Testing::World world;
    // Built from the world, so the world has to be declared first.
    ShellTests::Controllers controllers{world};
    // Registers itself when it is constructed, so the highlight helper is in place before the
    // scene is built.
    FakeHighlightLibrary highlights;
    VRRig rig;
    FakeRoomManager* room = nullptr;
    FakeCollabInteractionManager* beam = nullptr;
    FakeRootMenu* menu = nullptr;
    VRInteractionManager* manager = nullptr;
    CollabVRPlayer* player = nullptr;
    FakePointer* pointer = nullptr;
    FakeInteractable* cube = nullptr;
    CollabVRPlayer* other = nullptr;
    Engine::Collider *cubeHit = nullptr, *otherHit = nullptr, *canvasHit = nullptr;

    VRScene() {
        world.Build([&] {
            rig.Create();
            room = &world.Create("Room").AddComponent<FakeRoomManager>();
            beam = &world.Create("Beam").AddComponent<FakeCollabInteractionManager>();
            auto& ui = world.Create("UI").AddComponent<FakeUIController>();
            menu = &world.Create("RootMenu").AddComponent<FakeRootMenu>();
            // The root menu is set by hand because the fake controller does not assign one at the
            // join.
            ui.SetRootMenu(menu);
            manager = &world.Create("Manager").AddComponent<VRInteractionManager>();
            SceneObject& self = world.Create("Me");
            player = &self.AddComponent<CollabVRPlayer>();
            SceneObject& ray = world.Create("Ray", &self.GetTransform());
            // The player stands at the origin, so this height is also the world height of the
            // ray's start, which the curved menu test checks.
            ray.GetTransform().SetPosition({0, 1.2f, 0});
            pointer =
                &self.AddComponent<FakePointer>([&](FakePointer& p) { p.direction = &ray.GetTransform(); });
            SceneObject& cubeObject = world.Create("Cube");
            cube = &cubeObject.AddComponent<FakeInteractable>();
            cubeHit = &cubeObject.AddComponent<Engine::BoxCollider>();
            SceneObject& otherObject = world.Create("Other");
            other = &otherObject.AddComponent<CollabVRPlayer>();
            // The collider sits on a child and the player component on its parent, so a hit has to
            // be traced upwards to find the player.
            otherHit =
                &world.Create("OtherBody", &otherObject.GetTransform()).AddComponent<Engine::BoxCollider>();
            SceneObject& panel = world.Create("Panel");
            // The canvas marks this panel as a menu for the pointer; the cube and the other player
            // have none.
            panel.AddComponent<Engine::Canvas>();
            canvasHit = &panel.AddComponent<Engine::BoxCollider>();
        });
        world.Step();
        // Has to come before the join, because the manager looks for the local player and its
        // pointer when the join is raised.
        CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(player);
        room->joined.Raise();
    }
    // The player goes away with this scene's world, and the static pointer would otherwise still
    // refer to it in the next test.
    ~VRScene() { CollabConnectedEntityBase::Set_LOCALPLAYERINSTANCE(nullptr); }

    // Null stands for empty space. The hit is reset as a whole, so a test that needs a distance
    // sets it after this call.
    void PointAt(Engine::Collider* collider) {
        pointer->isHit = collider != nullptr;
        pointer->hit = {};
        pointer->hit.collider = collider;
    }
    // One call is one frame with both values set. Leaving out the grip lets it go, and a full
    // click takes two calls: Right(1), then Right(0).
    void Right(float trigger, float grip = 0) {
        ShellTests::Controllers::Set(controllers.right, CommonUsages::trigger, trigger);
        ShellTests::Controllers::Set(controllers.right, CommonUsages::grip, grip);
        world.Step();
    }
};

TEST(VRInteractionManager, TakesTheInstanceAndBindsTheLocalPlayerOnEveryJoin) {
    VRScene scene;
    EXPECT_EQ(InteractionManager::INSTANCE(), scene.manager);
    EXPECT_TRUE(scene.manager->InputEnabled());
    EXPECT_EQ(scene.manager->PlayerPointer(), scene.pointer);
    // A second join binds again but adds the handlers only once: one release, one selection.
    scene.room->joined.Raise();
    int selections = 0;
    // Handlers bound twice by the second join would count 2 here and open the object menu twice.
    scene.manager->OnObjectSelected.Add([&](ICollabInteractableObject&) { ++selections; });
    scene.PointAt(scene.cubeHit);
    scene.Right(1);
    scene.Right(0);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(scene.menu->calls, (std::vector<std::string>{"TryOpenObjectMenu"}));

    scene.manager->DisableInput();
    // Disabling input that is already disabled has to be harmless.
    scene.manager->DisableInput();
    // The cube is still selected from before. With the selection cleared, a release that got
    // through would have to select it again and raise the count.
    scene.manager->DeselectObject();
    scene.Right(1);
    scene.Right(0);
    EXPECT_EQ(selections, 1);
}

// Selection happens on release, not on press. The four targets in turn cover an object, a player,
// a menu and nothing at all, and the events and menu calls are compared as whole lists at the end,
// so an extra or misplaced one fails the test.
TEST(VRInteractionManager, TheTriggerReleaseSelectsWhatThePointerHits) {
    VRScene scene;
    std::vector<std::string> events;
    scene.manager->OnObjectSelected.Add(
        [&](ICollabInteractableObject& o) { events.push_back("object " + SceneObjectOf(&o)->Name()); });
    scene.manager->OnObjectDeselected.Add([&] { events.push_back("object cleared"); });
    scene.manager->OnPlayerSelected.Add(
        [&](CollabConnectedEntityBase& p) { events.push_back("player " + p.GetSceneObject().Name()); });
    scene.manager->OnPlayerDeselected.Add([&] { events.push_back("player cleared"); });

    scene.PointAt(scene.cubeHit);
    scene.pointer->hit.distance = 3;
    scene.Right(1);
    // The pointer is shown while the trigger is held and hidden again on release, with the same
    // flag both times.
    EXPECT_EQ(scene.pointer->calls.back(), "show 1");
    scene.Right(0);
    EXPECT_EQ(scene.manager->SelectedObject(), scene.cube);
    // The hit is kept along with the object, so the distance from the moment of selection can
    // still be read afterwards.
    EXPECT_FLOAT_EQ(scene.manager->SelectedObjectHit().distance, 3);
    EXPECT_EQ(scene.highlights.calls, std::vector<std::string>{"+Cube:2"});
    EXPECT_EQ(scene.pointer->calls.back(), "hide 1");

    // A player's collider is a child of the player object.
    scene.PointAt(scene.otherHit);
    scene.Right(1);
    scene.Right(0);
    EXPECT_EQ(scene.manager->SelectedPlayer(), scene.other);

    // Over a menu the selections stay.
    scene.PointAt(scene.canvasHit);
    scene.Right(1);
    scene.Right(0);
    EXPECT_EQ(scene.manager->SelectedPlayer(), scene.other);

    // Over empty space both are cleared.
    scene.PointAt(nullptr);
    scene.Right(1);
    scene.Right(0);
    EXPECT_EQ(scene.manager->SelectedPlayer(), nullptr);
    // An object and a player are not selected together: choosing the player first clears the cube.
    // The release over the menu adds no event.
    EXPECT_EQ(events,
              (std::vector<std::string>{"object Cube", "object cleared", "player Other", "player cleared"}));
    // The calls follow the events one by one: the cube opens the object menu, clearing it closes
    // that menu, and both selecting and clearing the player open the participants menu.
    EXPECT_EQ(scene.menu->calls, (std::vector<std::string>{"TryOpenObjectMenu", "TryCloseObjectMenu",
                                                           "OpenParticipantsMenu", "OpenParticipantsMenu"}));
}

TEST(VRInteractionManager, ThePointerShowsOverMenusAndFeedsTheCurvedMenus) {
    VRScene scene;
    scene.PointAt(scene.canvasHit);
    // Two separate things happen: the menu under the pointer makes it show, and 0.6 is enough for
    // the curved menus to see the button as pressed, while 0.4 below is not.
    scene.Right(0.6f);
    EXPECT_EQ(scene.pointer->calls.back(), "show 16");
    EXPECT_TRUE(CurvedUIInputModule::CustomControllerButtonState());
    // The ray handed to the curved menus starts at the pointer's direction object, at the height
    // of 1.2 set in the scene.
    EXPECT_NEAR(CurvedUIInputModule::CustomControllerRay().origin.y, 1.2f, 1e-5f);
    scene.PointAt(scene.cubeHit);
    scene.Right(0.4f);
    EXPECT_EQ(scene.pointer->calls.back(), "hide 16");
    EXPECT_FALSE(CurvedUIInputModule::CustomControllerButtonState());
}

TEST(VRInteractionManager, TheGripPullsThePointedObjectOnlyWhileTheTriggerIsHeld) {
    VRScene scene;
    scene.PointAt(scene.cubeHit);
    // Half a trigger does not count as held, so a full grip starts nothing.
    scene.Right(0.5f, 1);
    EXPECT_TRUE(scene.beam->calls.empty());
    // The grip is let go first, so that the next call is a new press. The trigger and the grip
    // then reach 1 in the same frame, and that is enough to start the beam.
    scene.Right(0.5f, 0);
    scene.Right(1, 1);
    EXPECT_EQ(scene.beam->calls, std::vector<std::string>{"StartTractorBeam Cube grip"});
    // The root menu is closed, with its animation, when the pull begins.
    EXPECT_EQ(scene.menu->calls.back(), "CloseMenu(true)");
}

TEST(VRInteractionManager, RaisesTheControllerEventsWithGripAndStartReleasesFromTheLevel) {
    VRScene scene;
    std::vector<std::string> events;
    // The name is captured by value because the handler outlives this call, while the list is
    // shared by reference so that all handlers write into one sequence.
    auto log = [&](Zyvo::Event<>& event, std::string name) {
        event.Add([&events, name] { events.push_back(name); });
    };
    VRInteractionManager& m = *scene.manager;
    log(m.AnyGripPressed, "any grip");
    log(m.LeftGripPressed, "left grip");
    log(m.AnyGripReleased, "any grip up");
    log(m.LeftGripReleased, "left grip up");
    log(m.AnyStartMenuPressed, "start");
    log(m.AnyStartMenuReleased, "start up");
    log(m.RightTouchpadPressed, "right stick");
    log(m.AnyTouchpadReleased, "any stick up");
    log(m.LeftTriggerPressed, "left trigger");
    log(m.LeftTriggerReleased, "left trigger up");

    using ShellTests::Controllers;
    ShellTests::Controllers::Set(scene.controllers.left, CommonUsages::grip, 1.0f);
    Controllers::Set(scene.controllers.left, CommonUsages::menuButton, true);
    // Three frames with the grip and the button held must give one press, not one for each frame.
    scene.world.Step(3);
    // Easing the grip from 1 to 0.6 is neither a release nor a new press, so the list below still
    // has just the three presses. The drop to 0.4 is what counts as letting go.
    Controllers::Set(scene.controllers.left, CommonUsages::grip, 0.6f);
    scene.world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"any grip", "left grip", "start"}));
    Controllers::Set(scene.controllers.left, CommonUsages::grip, 0.4f);
    Controllers::Set(scene.controllers.left, CommonUsages::menuButton, false);
    // The second frame checks that the releases are not raised again while the values stay low.
    scene.world.Step(2);
    Controllers::Set(scene.controllers.right, CommonUsages::primary2DAxisClick, true);
    Controllers::Set(scene.controllers.left, CommonUsages::trigger, 1.0f);
    scene.world.Step();
    Controllers::Set(scene.controllers.right, CommonUsages::primary2DAxisClick, false);
    Controllers::Set(scene.controllers.left, CommonUsages::trigger, 0.0f);
    scene.world.Step();
    // The order counts too: the event for any hand comes before the one for the left hand, and the
    // grip comes before the start button.
    EXPECT_EQ(events, (std::vector<std::string>{"any grip", "left grip", "start", "any grip up",
                                                "left grip up", "start up", "right stick", "left trigger",
                                                "any stick up", "left trigger up"}));
}

TEST(VRInteractionManager, ReleaseLetsBothHandsGoAndStopsTheBeam) {
    VRScene scene;
    Platform::Vr::Grabbable* held = nullptr;
    // The left hand's reach, and a box of 10 cm within it that the hand's grip takes.
    scene.world.Build([&] {
        // A kinematic body stays with the hand instead of falling or being pushed by the physics.
        scene.rig.left->AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
        SceneObject& reach = scene.world.Create("LeftReach", &scene.rig.left->GetTransform());
        auto& sphere = reach.AddComponent<Engine::SphereCollider>();
        // With both centred on the hand, the box fits inside: its corners are about 0.087 from the
        // centre, less than the radius of 0.1.
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        reach.AddComponent<Platform::Vr::GrabReach>();
        SceneObject& box = scene.world.Create("Box");
        box.GetTransform().SetPosition(scene.rig.left->GetTransform().Position());
        box.AddComponent<Engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        held = &box.AddComponent<Platform::Vr::Grabbable>();
    });
    Platform::Vr::GrabReach* reach = scene.rig.leftGrabber->GetGrabReach();
    ASSERT_NE(reach, nullptr);
    // The overlap is reported by the physics, which takes some frames, so the grip waits until the
    // reach knows the box. Pressing earlier could close the hand on nothing.
    scene.world.StepUntil([&] { return reach->ClosestGrabbable() == held; }, 50);
    ShellTests::Controllers::Set(scene.controllers.left, CommonUsages::grip, 1.0f);
    scene.world.Step();
    // The rest of the test means nothing unless the hand really holds the box, so it stops here
    // otherwise.
    ASSERT_EQ(scene.rig.leftGrabber->HeldGrabbable(), held);
    // Null releases nothing. The single "StopTractorBeam" at the end shows that this call did not
    // stop the beam either.
    scene.manager->TryReleaseObject(nullptr);
    EXPECT_TRUE(scene.rig.leftGrabber->HoldingItem());
    scene.manager->SelectObject(*scene.cube);
    // The object named is the selected cube, while the hand holds the box: the hand lets go of
    // whatever it has.
    scene.manager->TryReleaseObject(scene.cube);
    EXPECT_FALSE(scene.rig.leftGrabber->HoldingItem());
    EXPECT_EQ(scene.beam->calls, std::vector<std::string>{"StopTractorBeam"});
}

TEST(VRInteractionManager, HapticPulsesGoToTheRightHandOnly) {
    VRScene scene;
    // Called through the shared instance, the way other shell code reaches the manager.
    InteractionManager::INSTANCE()->TriggerHapticPulseOnPointHand(0.8f);
    const auto impulses = XrFeed::Impulses(scene.controllers.right);
    // Stops the test before the first impulse is read from an empty list.
    ASSERT_EQ(impulses.size(), 1u);
    EXPECT_EQ(impulses[0].channel, 0u);
    // The strength is passed on unchanged, while the length of 0.05 is chosen by the manager.
    EXPECT_FLOAT_EQ(impulses[0].amplitude, 0.8f);
    EXPECT_FLOAT_EQ(impulses[0].duration, 0.05f);
    EXPECT_TRUE(XrFeed::Impulses(scene.controllers.left).empty());
    // Without a right-hand device nothing is sent and nothing fails.
    XrFeed::Disconnect(scene.controllers.right);
    // There is no expectation after this call: getting through it without a failure is the check.
    scene.manager->TriggerHapticPulseOnPointHand(1);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
