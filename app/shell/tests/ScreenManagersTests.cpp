/*
 * Drives the phone, desktop and spatial interaction managers with simulated touches, clicks and
 * manipulation events, and checks what they select, drag, highlight and open. ScreenScene builds
 * the shared world with its fakes; most tests then add their manager in a second Build, attach
 * Record to it and use Aim to put one thing at the screen centre. Input is fed first and seen by
 * the manager in the following Step, so press and release need a step each. The event, highlight,
 * menu and beam logs are never cleared, so an expected list covers everything since recording
 * began.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/DesktopController.hpp"
#include "app/shell/DesktopInteractionManager.hpp"
#include "app/shell/MobileController.hpp"
#include "app/shell/MobileInteractionManager.hpp"
#include "app/shell/Spatial_InteractionManager.hpp"
#include "app/shell/tests/PlayerBlueprints.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/xr/Cursor.hpp"
#include "platform/xr/InputFeed.hpp"
#include "platform/xr/XrFeed.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Platform::Xr::InputFeed;

// A phone or desktop front end: the camera rig looking along +z from the origin, the room's services, the UI
// controller with its root menu, and a cube, a player and a pointer target. `Aim` puts one of them in front
// of the camera, 4 m away.
struct ScreenScene {
    // Declared first, so it is constructed with the chosen platform before the highlight fake and
    // destroyed after it. The raw pointers below refer to objects created in this world and own
    // nothing.
    Engine::Testing::World world;
    FakeHighlightLibrary highlights;
    FakeRoomManager* room = nullptr;
    FakeCollabInteractionManager* beam = nullptr;
    FakeRootMenu* menu = nullptr;
    StillMover* mover = nullptr;
    Engine::Camera* camera = nullptr;
    FakeInteractable* cube = nullptr;
    FakeInteractable* ball = nullptr;
    CollabStandalonePlayer* other = nullptr;
    FakePlayerPointerTrigger* target = nullptr;
    // One line per selection change, in the order raised, so a test can check the sequence as well
    // as the final state.
    std::vector<std::string> events;

    explicit ScreenScene(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android)
        : world(OnPlatform(platform)) {
        world.Build([&] {
            room = &world.Create("Room").AddComponent<FakeRoomManager>();
            beam = &world.Create("Beam").AddComponent<FakeCollabInteractionManager>();
            auto& ui = world.Create("UI").AddComponent<FakeUIController>();
            menu = &world.Create("RootMenu").AddComponent<FakeRootMenu>();
            ui.SetRootMenu(menu);
            SceneObject& rig = world.Create("Rig");
            SceneObject& pivot = world.Create("Pivot", &rig.GetTransform());
            camera = &world.Create("Camera", &pivot.GetTransform()).AddComponent<Engine::Camera>();
            mover = &world.Create("Mover").AddComponent<StillMover>();
            cube = &Thing("Cube").AddComponent<FakeInteractable>();
            ball = &Thing("Ball").AddComponent<FakeInteractable>();
            SceneObject& otherObject = world.Create("Other");
            other = &otherObject.AddComponent<CollabStandalonePlayer>();
            // The player's collider is on this child, so a hit has to be traced up to the player.
            // It must stay the first child, because Aim and the spatial test fetch it with
            // GetChild(0).
            Thing("OtherBody").GetTransform().SetParent(&otherObject.GetTransform(), false);
            target = &Thing("Target").AddComponent<FakePlayerPointerTrigger>();
        });
        world.Step();
        mover->SetRig(&camera->GetSceneObject(), &camera->GetTransform(), camera);
    }

    // Makes an object with a box collider and parks it 100 m up, out of the line of sight along
    // +z, until Aim brings it down.
    SceneObject& Thing(std::string name) {
        SceneObject& object = world.Create(std::move(name));
        object.AddComponent<Engine::BoxCollider>();
        object.GetTransform().SetPosition({0, 100, 0});
        return object;
    }
    // Parks every target first, so at most one stands in front of the camera. Passing nullptr
    // leaves them all parked, which is how the tests point at empty space.
    void Aim(const Engine::Component* at) {
        // The casts give the braced list a single element type; with three different pointer types
        // the loop's list could not be deduced.
        for (const Engine::Component* thing :
             {static_cast<const Engine::Component*>(cube), static_cast<const Engine::Component*>(ball),
              static_cast<const Engine::Component*>(target)}) {
            thing->GetTransform().SetPosition({0, 100, 0});
        }
        other->GetTransform().GetChild(0).SetPosition({0, 100, 0});
        // The player is moved through its collider child, the part a ray can hit; the others carry
        // their collider on the object itself.
        if (at == other) {
            other->GetTransform().GetChild(0).SetPosition({0, 0, 4});
        } else if (at) {
            at->GetTransform().SetPosition({0, 0, 4});
        }
    }
    // The pixel whose ray runs straight ahead to whatever Aim placed. Dividing by 2.0f keeps
    // fractions: a width of 5 gives 2.5.
    Engine::Vector2 Centre() const { return {camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f}; }
    // Call it once for each manager, after the manager exists; a second call would log every event
    // twice. The handlers capture this, so the scene must stay where it is while the manager can
    // still raise events.
    void Record(InteractionManager& manager) {
        manager.OnObjectSelected.Add([this](ICollabInteractableObject& o) {
            events.push_back("object " + SceneObjectOf(&o)->Name());
        });
        // Deselection events carry no argument, so the log cannot say which object was cleared;
        // the preceding entry tells.
        manager.OnObjectDeselected.Add([this] { events.push_back("object cleared"); });
        manager.OnPlayerSelected.Add([this](CollabConnectedEntityBase& p) {
            events.push_back("player " + p.GetSceneObject().Name());
        });
        manager.OnPlayerDeselected.Add([this] { events.push_back("player cleared"); });
    }
};

TEST(MobileInteractionManager, TakesTheInstanceOnlyOnAPhoneWithoutAHeadsetDisplay) {
    struct Case {
        const char* what;
        Engine::RuntimePlatform platform;
        bool display;
        bool takes;
    };
    for (const Case& c : {Case{"phone", Engine::RuntimePlatform::Android, false, true},
                          Case{"headset display running", Engine::RuntimePlatform::Android, true, false},
                          Case{"desktop", Engine::RuntimePlatform::LinuxPlayer, false, false}}) {
        SCOPED_TRACE(c.what);
        Engine::Testing::World world(OnPlatform(c.platform));
        // The display has to exist before the components are built, because whether they take the
        // instance is checked straight after Build, without a step.
        if (c.display) Platform::Xr::XrFeed::AddDisplay("HMD", true, 72);
        MobileInteractionManager* manager = nullptr;
        world.Build([&] { manager = &world.Create("Manager").AddComponent<MobileInteractionManager>(); });
        // Compares a comparison with the expected flag: where takes is false, it only requires
        // that the instance is not this manager.
        EXPECT_EQ(InteractionManager::INSTANCE() == manager, c.takes);
        // The camera mover follows the same rule.
        MobileController* mover = nullptr;
        world.Build([&] { mover = &world.Create("Mover").AddComponent<MobileController>(); });
        EXPECT_EQ(NonXRController::INSTANCE() == mover, c.takes);
    }
}

TEST(MobileInteractionManager, ASingleTapSelectsAndATouchOnTheSelectionDragsIt) {
    ScreenScene scene;
    MobileInteractionManager* manager = nullptr;
    scene.world.Build(
        [&] { manager = &scene.world.Create("Manager").AddComponent<MobileInteractionManager>(); });
    scene.world.Step();
    // Input is expected to be on once the room reports that it was joined, so the touches come
    // after this event.
    scene.room->joined.Raise();
    EXPECT_TRUE(manager->InputEnabled());
    scene.Record(*manager);
    // Begin and end fall in separate frames, so the manager sees the finger down before it sees it
    // lifted. The taps argument is the tap count reported with the touch.
    auto tap = [&](int finger, int taps = 1) {
        InputFeed::BeginTouch(finger, scene.Centre(), taps);
        scene.world.Step();
        InputFeed::EndTouch(finger);
        scene.world.Step();
    };

    scene.Aim(scene.cube);
    // A touch reported as a double tap selects nothing, even with the cube in front of the camera.
    tap(1, 2);
    EXPECT_TRUE(scene.events.empty());
    tap(1);
    EXPECT_EQ(manager->SelectedObject(), scene.cube);
    EXPECT_EQ(scene.highlights.calls, std::vector<std::string>{"+Cube:2"});
    EXPECT_EQ(scene.menu->calls, std::vector<std::string>{"TryOpenObjectMenu"});

    // A touch on the selection drags it; lifting that finger lets go and selects nothing.
    InputFeed::BeginTouch(2, scene.Centre());
    scene.world.Step();
    // Holds the id of the dragging finger, here 2, and returns to -1 when no drag is under way.
    // The beam starts on the frame of the touch, without waiting for the finger to lift.
    EXPECT_EQ(manager->DragObjectFingerId(), 2);
    EXPECT_EQ(scene.beam->calls, std::vector<std::string>{"StartTractorBeam Cube no-grip"});
    InputFeed::EndTouch(2);
    scene.world.Step();
    EXPECT_EQ(manager->DragObjectFingerId(), -1);
    EXPECT_EQ(scene.beam->calls.back(), "StopTractorBeam");
    // Still the single entry from the first tap: the finger that ended the drag did not select the
    // cube again.
    EXPECT_EQ(scene.events, std::vector<std::string>{"object Cube"});

    // A touch on another object starts no drag; its end selects that object, then a player.
    scene.Aim(scene.ball);
    tap(3);
    // The two calls are the start and stop of the earlier drag, so touching the unselected ball
    // added none.
    EXPECT_EQ(scene.beam->calls.size(), 2u);
    EXPECT_EQ(manager->SelectedObject(), scene.ball);
    scene.Aim(scene.other);
    tap(4);
    EXPECT_EQ(manager->SelectedPlayer(), scene.other);
    scene.Aim(nullptr);
    tap(5);
    // Each change clears the old selection before announcing the new one: cube to ball gives a
    // clear and a select, ball to player likewise. The last tap hits empty space and only clears.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"object Cube", "object cleared", "object Ball",
                                                      "object cleared", "player Other", "player cleared"}));
}

// Two fingers are ignored from the second one's touch until the screen is free, also while they lift one by
// one; a drag under way still ends with its own finger, and the next single tap selects again.
TEST(MobileInteractionManager, ATwoFingerTouchIsIgnoredEntirely) {
    ScreenScene scene;
    MobileInteractionManager* manager = nullptr;
    scene.world.Build(
        [&] { manager = &scene.world.Create("Manager").AddComponent<MobileInteractionManager>(); });
    scene.world.Step();
    scene.room->joined.Raise();
    scene.Record(*manager);
    // Feeds one input change per frame, so the order in which fingers go down and up is exactly
    // the order of the calls.
    auto step = [&](auto&& feed) {
        feed();
        scene.world.Step();
    };
    scene.Aim(scene.cube);

    // Both orders of lifting: the first finger down (touch 0) last, and first.
    for (const bool firstLiftsLast : {true, false}) {
        step([&] { InputFeed::BeginTouch(1, scene.Centre()); });
        step([&] { InputFeed::BeginTouch(2, scene.Centre() + Engine::Vector2(30, 0)); });
        step([&] { InputFeed::EndTouch(firstLiftsLast ? 2 : 1); });
        step([&] { InputFeed::EndTouch(firstLiftsLast ? 1 : 2); });
        // A frame with no finger down, so the next pass, or the single tap after the loop, starts
        // from a free screen.
        step([] {});
        EXPECT_TRUE(scene.events.empty()) << firstLiftsLast;
        EXPECT_TRUE(scene.beam->calls.empty());
    }

    // A single tap selects; a drag of the selection goes on while a second finger comes and goes, and ends
    // with its own finger, selecting nothing.
    step([&] { InputFeed::BeginTouch(3, scene.Centre()); });
    step([&] { InputFeed::EndTouch(3); });
    // Stops the test if the tap failed, since finger 4 can start a drag only on an object that is
    // already selected.
    ASSERT_EQ(manager->SelectedObject(), scene.cube);
    step([&] { InputFeed::BeginTouch(4, scene.Centre()); });
    ASSERT_EQ(manager->DragObjectFingerId(), 4);
    step([&] { InputFeed::BeginTouch(5, scene.Centre()); });
    step([&] { InputFeed::EndTouch(5); });
    // Lifting finger 5 must not be taken for the end of the drag, which belongs to finger 4.
    EXPECT_EQ(manager->DragObjectFingerId(), 4);
    step([&] { InputFeed::EndTouch(4); });
    EXPECT_EQ(manager->DragObjectFingerId(), -1);
    EXPECT_EQ(scene.beam->calls,
              (std::vector<std::string>{"StartTractorBeam Cube no-grip", "StopTractorBeam"}));
    EXPECT_EQ(scene.events, std::vector<std::string>{"object Cube"});
}

TEST(DesktopInteractionManager, ClicksSelectDragOrFireAndTheCursorMarksPointerTargets) {
    ScreenScene scene(Engine::RuntimePlatform::LinuxPlayer);
    DesktopInteractionManager* manager = nullptr;
    DesktopController* desktopMover = nullptr;
    Engine::Texture* hand = nullptr;
    scene.world.Build([&] {
        hand = &Engine::Assets::Create<Engine::Texture2D>(4, 4);
        manager = &scene.world.Create("Manager").AddComponent<DesktopInteractionManager>(
            [&](DesktopInteractionManager& m) {
                m._clickableItem = hand;
                m._cursorOffset = {2, 2};
            });
        desktopMover = &scene.world.Create("DesktopMover").AddComponent<DesktopController>();
    });
    // Neither the desktop manager nor the desktop camera mover takes over by itself.
    EXPECT_EQ(InteractionManager::INSTANCE(), nullptr);
    EXPECT_FALSE(desktopMover->Enabled());
    // Since nothing was taken over automatically, the manager has to be started explicitly before
    // it handles the mouse.
    manager->InitializeInteractions();
    scene.Record(*manager);
    // Press and release get a frame each, so a click is seen as a button going down and then up.
    auto click = [&] {
        InputFeed::SetMousePosition(scene.Centre());
        InputFeed::SetMouseButton(0, true);
        scene.world.Step();
        InputFeed::SetMouseButton(0, false);
        scene.world.Step();
    };

    scene.Aim(scene.target);
    InputFeed::SetMousePosition(scene.Centre());
    scene.world.Step();
    // Hovering is enough to change the cursor, no button is pressed. The hotspot is the
    // _cursorOffset set above.
    EXPECT_EQ(Platform::Xr::Cursor::Texture(), hand);
    EXPECT_EQ(Platform::Xr::Cursor::Hotspot(), Engine::Vector2(2, 2));
    scene.Aim(nullptr);
    scene.world.Step();
    // Moving from the target to empty space leaves the cursor as it was; it is only reset below,
    // when the ray meets something that is not a pointer target.
    EXPECT_EQ(Platform::Xr::Cursor::Texture(), hand);
    scene.Aim(scene.cube);
    scene.world.Step();
    EXPECT_EQ(Platform::Xr::Cursor::Texture(), nullptr);

    // The first click selects; a click on the selection selects it again and drags it until the button is up.
    click();
    // The object was not selected when the button went down, so this click selects without
    // dragging.
    EXPECT_TRUE(scene.beam->calls.empty());
    InputFeed::SetMouseButton(0, true);
    scene.world.Step();
    EXPECT_EQ(scene.beam->calls, std::vector<std::string>{"StartTractorBeam Cube no-grip"});
    InputFeed::SetMouseButton(0, false);
    scene.world.Step();
    EXPECT_EQ(scene.beam->calls.back(), "StopTractorBeam");

    // A pointer target fires and leaves nothing selected; empty space clears.
    scene.Aim(scene.target);
    click();
    // One press and release fires the target once, although the button spans two frames.
    EXPECT_EQ(scene.target->clicks, 1);
    EXPECT_EQ(manager->SelectedObject(), nullptr);
    scene.Aim(scene.other);
    click();
    scene.Aim(nullptr);
    click();
    // Traced through: the first click selects the cube, and the press on the selected cube clears
    // and selects it again. The target's click clears it, the next selects the player, and the
    // click on empty space clears the player.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"object Cube", "object cleared", "object Cube",
                                                      "object cleared", "player Other", "player cleared"}));
    // Still the one start and stop, so the clicks on the target, the player and empty space began
    // no drag.
    EXPECT_EQ(scene.beam->calls.size(), 2u);
}

TEST(Spatial_InteractionManager, AManipulationSelectsItsOwnObjectWithoutHighlightOrMenus) {
    ScreenScene scene(Engine::RuntimePlatform::WSAPlayerARM);
    Spatial_InteractionManager* manager = nullptr;
    SceneObject* child = nullptr;
    scene.world.Build([&] {
        manager = &scene.world.Create("Manager").AddComponent<Spatial_InteractionManager>();
        // A child of the cube with no interactable of its own, used to check that an object is
        // selected only by its own manipulation.
        child = &scene.world.Create("Handle", &scene.cube->GetTransform());
    });
    // Unlike the desktop manager, this one is the instance as soon as it is built, without an
    // explicit start.
    EXPECT_EQ(InteractionManager::INSTANCE(), manager);
    scene.Record(*manager);
    Platform::Vr::MixedReality::ManipulationEventData data;
    data.ManipulationSource = &scene.cube->GetSceneObject();
    manager->Spatial_SelectObject(data);
    EXPECT_EQ(manager->SelectedObject(), scene.cube);
    data.ManipulationSource = child;
    manager->Spatial_SelectObject(data);
    // The handle is not resolved to its parent cube, so manipulating it counts as hitting nothing
    // and clears the selection.
    EXPECT_EQ(manager->SelectedObject(), nullptr);
    // Players are found differently from objects: the source is the body child, yet the player on
    // its parent is selected.
    data.ManipulationSource = &scene.other->GetTransform().GetChild(0).GetSceneObject();
    manager->Spatial_SelectObject(data);
    EXPECT_EQ(manager->SelectedPlayer(), scene.other);
    // No clear comes between the last two entries' selections, because the handle had already left
    // nothing selected when the player was chosen.
    EXPECT_EQ(scene.events, (std::vector<std::string>{"object Cube", "object cleared", "player Other"}));
    // Only the deselection touches highlight and menu.
    EXPECT_EQ(scene.highlights.calls, std::vector<std::string>{"-Cube:2"});
    EXPECT_EQ(scene.menu->calls, std::vector<std::string>{"TryCloseObjectMenu"});

    // Releasing is not supported here: the room's request only logs.
    manager->SelectObject(*scene.cube, nullptr, false);
    EXPECT_NO_THROW(manager->TryReleaseObject(scene.cube));
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
