/*
 * Drives the toolkit layer through simulated controllers and checks its events, grabs, pointer and
 * haptics, followed by the screen fader, the hand poses and the manipulation events. Most toolkit
 * tests place a controller so that its sphere overlaps the box, step so that the touch registers,
 * and only then close the grip, because a grip takes what is being touched. Two small subclasses
 * count calls to show that the overridable hooks are reached. Event order is recorded as text and
 * compared as a whole.
 */
#include <gtest/gtest.h>

#include "platform/vr/HandController.hpp"
#include "platform/vr/ScreenFader.hpp"
#include "platform/vr/mixedreality/ObjectManipulator.hpp"
#include "platform/vr/tests/Rig.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "platform/vr/toolkit/GrabAttach.hpp"
#include "platform/vr/toolkit/InteractGrab.hpp"
#include "platform/vr/toolkit/InteractTouch.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "platform/vr/toolkit/Pointer.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"
#include "platform/vr/toolkit/SecondaryGrabAction.hpp"

using namespace VrTests;
using namespace Zyvo::Platform::Vr::Toolkit;
using Strings = std::vector<std::string>;

namespace {

// Notes which primary-grab initialisation ran.
class NotingGrab : public InteractGrab {
    ZYVO_COMPONENT(NotingGrab, InteractGrab)
public:
    int initialised = 0;

protected:
    // Counts and then runs the base initialisation, without which the grab itself would not be set
    // up.
    void InitPrimaryGrab(InteractableObject& object) override {
        ++initialised;
        InteractGrab::InitPrimaryGrab(object);
    }
};

// Stands in as the box's action for a second hand. It counts its updates and lets the base check
// the distance at which that hand is made to let go.
class NotingAction : public SecondaryGrabAction {
    ZYVO_COMPONENT(NotingAction, SecondaryGrabAction)
public:
    float ungrabDistance = 0.5f;
    int updates = 0;
    void ProcessUpdate() override {
        ++updates;
        CheckForceStopDistance(ungrabDistance);
    }
};

// Two toolkit controllers (events, touch with a trigger sphere, grab) in a loaded set-up, and a box with a
// track-object attachment at (0, 1, 0.5).
struct ToolkitRig {
    Testing::World world;
    Xr::InputDevice leftDevice, rightDevice;
    SceneObject *left = nullptr, *right = nullptr;
    InteractableObject* box = nullptr;
    NotingAction* action = nullptr;

    ToolkitRig() {
        using C = Xr::InputDeviceCharacteristics;
        leftDevice = Xr::XrFeed::Connect("Left", C::HeldInHand | C::Left, {1, true, false});
        rightDevice = Xr::XrFeed::Connect("Right", C::HeldInHand | C::Right, {1, true, false});
        world.Build([&] {
            // Serves as the boundaries object of the set-up, which the test of controller
            // references finds again by name.
            SceneObject& rig = world.Create("CameraRig");
            left = &Controller("LeftController", Vr::ControllerHand::Left, {-1, 1, 0});
            right = &Controller("RightController", Vr::ControllerHand::Right, {1, 1, 0});
            SdkSetup& setup = world.Create("Setup").AddComponent<SdkSetup>();
            setup.boundaries = &rig;
            setup.leftController = left;
            setup.rightController = right;
            // ControllerReference looks controllers up in the manager's loaded set-up, so without
            // this entry a lookup by hand would return an empty reference.
            world.Create("Manager").AddComponent<SdkManager>().setups.emplace_back(&setup);
            SceneObject& object = world.Create("Box");
            object.GetTransform().SetPosition({0, 1, 0.5f});
            object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            // Without gravity the box stays at its place while nobody holds it, which the overlaps
            // and positions in the tests rely on.
            object.AddComponent<Rigidbody>().SetUseGravity(false);
            box = &object.AddComponent<InteractableObject>();
            // The box is given both scripts explicitly: this one carries it with the first hand,
            // the action below takes over when a second hand joins.
            box->grabAttachMechanicScript = &object.AddComponent<TrackObjectGrabAttach>();
            action = &object.AddComponent<NotingAction>();
            box->secondaryGrabActionScript = action;
        });
        world.Step();
    }

    // Events, touch, grab and the trigger sphere sit on one object, so the whole controller is
    // moved by one transform. The body is kinematic and stays where it is put.
    SceneObject& Controller(const char* name, Vr::ControllerHand hand, Vector3 at) {
        SceneObject& c = world.Create(name);
        c.GetTransform().SetPosition(at);
        c.AddComponent<Rigidbody>().SetIsKinematic(true);
        c.AddComponent<ControllerEvents>().hand = hand;
        auto& sphere = c.AddComponent<SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        c.AddComponent<InteractTouch>();
        c.AddComponent<NotingGrab>();
        return c;
    }
    void Grip(Xr::InputDevice& device, float value) {
        Xr::XrFeed::SetFeature(device, Xr::CommonUsages::grip, value);
        world.Step();
    }
};

}  // namespace

TEST(Toolkit, ControllerEventsRaiseEachChangeOnceWithTheControllerReference) {
    ToolkitRig rig;
    Strings heard;
    auto& events = *rig.right->GetComponent<ControllerEvents>();
    // Builds a handler for one event. A "?" in the entry marks a missing sender or a reference to
    // a hand other than the right one, so such a mistake shows up in the comparison.
    auto note = [&](const char* what) {
        return [&heard, what](Object* sender, const ControllerInteractionEventArgs& args) {
            heard.push_back(std::string(what) + (sender ? "" : "?") +
                            (args.controllerReference.hand == Vr::ControllerHand::Right ? " R" : " ?"));
        };
    };
    events.TriggerTouchStart.Add(note("touch"));
    events.TriggerPressed.Add(note("pressed"));
    events.TriggerClicked.Add(note("clicked"));
    events.TriggerReleased.Add(note("released"));
    events.TriggerTouchEnd.Add(note("untouch"));
    // 0.2 starts the touch, 0.6 presses, the first 1.0 clicks and the second changes nothing. 0.3
    // releases while still touching, and 0 ends the touch. The unclick at 0.3 is raised too, but
    // nothing here listens to it.
    for (float axis : {0.2f, 0.6f, 1.0f, 1.0f, 0.3f, 0.0f}) {
        Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, axis);
        rig.world.Step();
    }
    EXPECT_EQ(heard, (Strings{"touch R", "pressed R", "clicked R", "released R", "untouch R"}));
    EXPECT_FLOAT_EQ(events.GetTriggerAxis(), 0);
    EXPECT_EQ(ControllerReference::GetControllerReference(Vr::ControllerHand::Left).actual.Get(), rig.left);
    EXPECT_EQ(SdkManager::Instance()->LoadedSetup()->boundaries->Name(), "CameraRig");
}

TEST(Toolkit, GripGrabsTheTouchedObjectThroughTheOverridableInitialisation) {
    ToolkitRig rig;
    // The sphere around z 0.4 reaches to 0.5 and the box begins at 0.4, so they overlap after the
    // step.
    rig.right->GetTransform().SetPosition({0, 1, 0.4f});
    rig.world.Step();
    EXPECT_EQ(rig.right->GetComponent<InteractTouch>()->GetTouchedObject(), rig.box);
    // Set before the grab, so that the grab has a kinematic state to save and the release one to
    // bring back.
    rig.box->GetRigidbody()->SetIsKinematic(true);
    rig.Grip(rig.rightDevice, 1);
    auto& grab = *rig.right->GetComponent<NotingGrab>();
    // Shows that the grip reached the override, and that it did so once.
    EXPECT_EQ(grab.initialised, 1);
    EXPECT_TRUE(rig.box->IsGrabbed(rig.right));
    EXPECT_FALSE(rig.box->GetRigidbody()->IsKinematic());  // the toolkit's own grab makes it dynamic
    // The track attachment carries it along with the controller.
    rig.right->GetTransform().SetPosition({0.3f, 1.2f, 0.4f});
    rig.world.Step(2);
    // The box was 0.1 m ahead of the controller along z when grabbed and keeps that distance:
    // controller z 0.4, box z 0.5.
    EXPECT_NEAR((rig.box->GetTransform().Position() - Vector3(0.3f, 1.2f, 0.5f)).Magnitude(), 0, 1e-3f);
    rig.Grip(rig.rightDevice, 0);
    EXPECT_FALSE(rig.box->IsGrabbed());
    EXPECT_TRUE(rig.box->GetRigidbody()->IsKinematic());  // the saved state comes back
}

TEST(Toolkit, RefusedControllersLetGoAndSecondControllersStartTheSecondaryAction) {
    ToolkitRig rig;
    rig.box->allowedGrabControllers = AllowedController::LeftOnly;
    rig.right->GetTransform().SetPosition({0, 1, 0.4f});
    rig.world.Step();
    rig.Grip(rig.rightDevice, 1);
    EXPECT_FALSE(rig.box->IsGrabbed());
    // A refusal must leave both sides empty: the box has no holder and the controller does not
    // believe it holds the box.
    EXPECT_EQ(rig.right->GetComponent<InteractGrab>()->GetGrabbedObject(), nullptr);
    // Opens the grip again so that closing it later is a new press; ControllerEvents raises
    // GripPressed only on a change.
    rig.Grip(rig.rightDevice, 0);

    rig.box->allowedGrabControllers = AllowedController::Both;
    // From the far side the left sphere spans z 0.5 to 0.7 and meets the box as well, while the
    // right controller keeps touching it from the front.
    rig.left->GetTransform().SetPosition({0, 1, 0.6f});
    rig.world.Step();
    // The order decides the roles: the left controller grabs first and becomes primary, the right
    // one starts the secondary action.
    rig.Grip(rig.leftDevice, 1);
    rig.Grip(rig.rightDevice, 1);
    EXPECT_TRUE(rig.action->initialised);
    EXPECT_EQ(rig.action->primaryGrabbingObject->GetSceneObject().Name(), "LeftController");
    EXPECT_EQ(rig.box->GetSecondaryGrabbingObject(), rig.right);
    EXPECT_GT(rig.action->updates, 0);
    // The second hand pulled away beyond the ungrab distance is made to let go.
    rig.right->GetTransform().SetPosition({2, 1, 0.4f});
    rig.world.Step(2);
    EXPECT_FALSE(rig.action->initialised);
    EXPECT_TRUE(rig.box->IsGrabbed(rig.left));
    EXPECT_FALSE(rig.box->IsGrabbed(rig.right));
}

TEST(Toolkit, PointerReportsDestinationsAndTheRendererItsState) {
    ToolkitRig rig;
    Pointer* pointer = nullptr;
    StraightPointerRenderer* renderer = nullptr;
    rig.world.Build([&] {
        pointer = &rig.left->AddComponent<Pointer>();
        renderer = &rig.left->AddComponent<StraightPointerRenderer>();
        pointer->pointerRenderer = renderer;
        SceneObject& floor = rig.world.Create("Floor");
        // Five metres straight ahead of the left controller, which stands at (-1, 1, 0) without
        // rotation, so the straight pointer hits it.
        floor.GetTransform().SetPosition({-1, 1, 5});
        floor.AddComponent<BoxCollider>();
    });
    std::vector<bool> states;
    // Added before the press, so the recorded states include the first one, from before a valid
    // hit.
    renderer->PointerStateChanged.Add([&](bool valid) { states.push_back(valid); });
    Strings heard;
    pointer->DestinationMarkerEnter.Add(
        [&](Object*, const DestinationMarkerEventArgs& a) { heard.push_back("enter " + a.target->Name()); });
    pointer->DestinationMarkerSet.Add([&](Object*, const DestinationMarkerEventArgs& a) {
        heard.push_back(std::string("set ") + (a.enableTeleport ? "teleport " : "") + a.target->Name());
    });
    // Pressing the touchpad switches the pointer on. It is held for two frames, long enough for a
    // valid hit, and then released.
    Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::primary2DAxisClick, true);
    rig.world.Step(2);
    EXPECT_TRUE(renderer->IsValidCollision());
    EXPECT_NE(renderer->Cursor(), nullptr);
    Xr::XrFeed::SetFeature(rig.leftDevice, Xr::CommonUsages::primary2DAxisClick, false);
    rig.world.Step();
    EXPECT_EQ(heard, (Strings{"enter Floor", "set teleport Floor"}));
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
}

TEST(Toolkit, HapticPulsesGoToTheControllersDevice) {
    ToolkitRig rig;
    Haptics::TriggerHapticPulse(ControllerReference::GetControllerReference(Vr::ControllerHand::Left), 10,
                                0.5f, 0.03f);
    auto impulses = Xr::XrFeed::Impulses(rig.leftDevice);
    ASSERT_EQ(impulses.size(), 1u);
    // The requested strength of 10 arrives as an amplitude of 1, while the duration passes through
    // unchanged.
    EXPECT_FLOAT_EQ(impulses[0].amplitude, 1);
    EXPECT_FLOAT_EQ(impulses[0].duration, 0.5f);
}

TEST(FrameworkParts, ScreenFaderAndHandPoses) {
    Rig rig;
    Vr::ScreenFader* fader = nullptr;
    Vr::HandController* hand = nullptr;
    rig.world.Build([&] {
        fader = &rig.world.Create("Fader").AddComponent<Vr::ScreenFader>();
        fader->fadeInSpeed = 2;
        hand = &rig.world.Create("HandModel").AddComponent<Vr::HandController>();
        hand->grabber = rig.right;
    });
    fader->DoFadeIn();
    rig.world.StepSeconds(0.25, 0.05);
    // A speed of 2 per second over 0.25 s gives 0.5.
    EXPECT_NEAR(fader->CurrentFade(), 0.5f, 1e-3f);
    rig.world.StepSeconds(0.5, 0.05);
    // Another 0.5 s would add 1 and lead to 1.5, but the fade stops at 1.
    EXPECT_FLOAT_EQ(fader->CurrentFade(), 1);
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::grip, 0.4f);
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, 0.25f);
    rig.world.Step();
    EXPECT_FLOAT_EQ(hand->gripAmount, 0.4f);
    // Pointing runs against the trigger: 1 minus 0.25 gives 0.75. The grip is passed on as it is,
    // and the thumb is fully up as no thumb control was fed.
    EXPECT_FLOAT_EQ(hand->pointAmount, 0.75f);
    EXPECT_FLOAT_EQ(hand->thumbAmount, 1);
}

TEST(MixedReality, ManipulationEventsNameTheirObject) {
    Testing::World world;
    Vr::MixedReality::ObjectManipulator* manipulator = nullptr;
    world.Build(
        [&] { manipulator = &world.Create("Part").AddComponent<Vr::MixedReality::ObjectManipulator>(); });
    Strings heard;
    manipulator->OnManipulationStarted.Add([&](const Vr::MixedReality::ManipulationEventData& d) {
        heard.push_back("start " + d.ManipulationSource->Name());
    });
    manipulator->OnManipulationEnded.Add(
        [&](const Vr::MixedReality::ManipulationEventData&) { heard.push_back("end"); });
    manipulator->BeginManipulation({0, 1, 0});
    // A second begin while the manipulation is running must not be announced again, so one start
    // is expected.
    manipulator->BeginManipulation({0, 1, 0});
    manipulator->EndManipulation();
    EXPECT_EQ(heard, (Strings{"start Part", "end"}));
}
