/*
 * Provides the scene shared by the tests of this directory: a world with two connected
 * controllers, two hands and a cube whose events are written down. Building the Rig connects the
 * devices, creates the objects in one build and steps once, so a test starts with running
 * components. The helpers change a hand's position or grip and then step, which lets the effect be
 * checked right after the call. The world holds the objects, and the Rig's plain pointers are
 * valid while it keeps them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/vr/Grabbable.hpp"
#include "platform/vr/GrabbableEventsBase.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/xr/XrFeed.hpp"

namespace VrTests {

using namespace Zyvo::Engine;
using namespace Zyvo::Platform;

// Writes what a grabbable tells its listeners into a journal, with the hand that holds it.
class Listener : public Vr::GrabbableEventsBase {
    ZYVO_COMPONENT(Listener, Vr::GrabbableEventsBase)
public:
    // Entries in the order heard. Tests clear it to leave out events from their own preparation.
    std::vector<std::string> journal;
    void OnGrab(Vr::Grabber& grabber) override {
        GrabbableEventsBase::OnGrab(grabber);
        journal.push_back("grab " + grabber.Name());
    }
    // Appends the hands still listed at the moment of the release, with "+" if the hand reports
    // holding an item and "-" if not. "release LeftHand-" thus means that the left hand had
    // already let go but was not yet off the list; with nobody listed the entry is plain
    // "release".
    void OnRelease() override {
        std::string holding;
        if (grab) {
            for (const auto& h : grab->HeldByGrabbers())
                holding += " " + h->Name() + (h->HoldingItem() ? "+" : "-");
        }
        journal.push_back("release" + holding);
    }
    void OnTriggerDown() override { journal.push_back("trigger down"); }
    void OnTriggerUp() override { journal.push_back("trigger up"); }
    // The hand is left out of the entry, so tests with both hands near the cube cannot tell from
    // the journal which one was meant.
    void OnBecomesClosestGrabbable(Vr::ControllerHand) override { journal.push_back("closest"); }
    void OnNoLongerClosestGrabbable(Vr::ControllerHand) override { journal.push_back("not closest"); }
};

// Two controllers connected, an input bridge, two hands with a reach sphere of 0.1 m each, and a cube of
// 0.2 m with a dynamic body and a listener at (0, 1, 0.5).
struct Rig {
    Testing::World world;
    Xr::InputDevice leftDevice, rightDevice;
    Vr::ControllerInput* input = nullptr;
    Vr::Grabber* left = nullptr;
    Vr::Grabber* right = nullptr;
    Vr::Grabbable* cube = nullptr;
    Listener* listener = nullptr;

    Rig() {
        using C = Xr::InputDeviceCharacteristics;
        leftDevice = Xr::XrFeed::Connect("Left", C::HeldInHand | C::Controller | C::Left, {1, true, false});
        rightDevice =
            Xr::XrFeed::Connect("Right", C::HeldInHand | C::Controller | C::Right, {1, true, false});
        world.Build([&] {
            input = &world.Create("Input").AddComponent<Vr::ControllerInput>();
            // Both hands start about 1.12 m from the cube, far outside their reach, so no hand is
            // closest to it until a test moves one.
            left = &Hand("LeftHand", Vr::ControllerHand::Left, {-1, 1, 0});
            right = &Hand("RightHand", Vr::ControllerHand::Right, {1, 1, 0});
            SceneObject& box = world.Create("Cube");
            box.GetTransform().SetPosition({0, 1, 0.5f});
            box.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            box.AddComponent<Rigidbody>();
            listener = &box.AddComponent<Listener>();
            cube = &box.AddComponent<Vr::Grabbable>();
        });
        world.Step();
    }

    Vr::Grabber& Hand(const char* name, Vr::ControllerHand side, Vector3 at) {
        SceneObject& hand = world.Create(name);
        hand.GetTransform().SetPosition(at);
        // Kinematic, so that gravity and contacts leave the hand where the test puts it.
        hand.AddComponent<Rigidbody>().SetIsKinematic(true);
        Vr::Grabber& grabber = hand.AddComponent<Vr::Grabber>();
        grabber.handSide = side;
        // The reach is a child of the hand and therefore moves with it.
        SceneObject& reach = world.Create(std::string(name) + "Reach", &hand.GetTransform());
        auto& sphere = reach.AddComponent<SphereCollider>();
        sphere.SetRadius(0.1f);
        // A trigger reports overlaps without pushing the cube away.
        sphere.SetIsTrigger(true);
        reach.AddComponent<Vr::GrabReach>();
        return grabber;
    }
    // Chosen by handSide; a hand that is not Left gets the right device.
    Xr::InputDevice& Device(Vr::Grabber& hand) {
        return hand.handSide == Vr::ControllerHand::Left ? leftDevice : rightDevice;
    }
    // Moves the hand and steps one frame.
    void MoveHand(Vr::Grabber& hand, Vector3 to) {
        hand.GetTransform().SetPosition(to);
        world.Step();
    }
    // The value stays on the device until it is set again, so further steps see the grip as still
    // held.
    void SetGrip(Vr::Grabber& hand, float value) {
        Xr::XrFeed::SetFeature(Device(hand), Xr::CommonUsages::grip, value);
        world.Step();
    }
};

}  // namespace VrTests
