/*
 * Gives the training tests a common fixture, with a test world and a reset of the static state,
 * and small fake components for the interaction interfaces. The fakes are attached to scene
 * objects and driven by hand, so an event is raised at the moment a test asks for it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneBehaviour.hpp"
#include "engine/testing/World.hpp"
#include "simulation/kernel/Environment.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKObject.hpp"
#include "training/runtime/IZyvoGrabbable.hpp"
#include "training/runtime/IZyvoInteractions.hpp"

namespace Zyvo::Training::Testing {

// Stand-ins for the components of the training interactions.
class FakeGrabbable : public Engine::SceneBehaviour, public IZyvoGrabbable {
    ZYVO_COMPONENT(FakeGrabbable, Engine::SceneBehaviour)
public:
    FakeGrabbable() = default;
    bool held = false;
    bool IsHeld() const override { return held; }
    // The order is what listeners observe: IsHeld() is still false during the first event and true
    // during the second. Without an argument they receive a null hand.
    void Grab(IZyvoGrabber* hand = nullptr) {
        OnBeforeObjectGrab.Raise(hand, *this);
        held = true;
        OnObjectGrab.Raise(hand, *this);
    }
    // Clears the flag first, so listeners of the release already see IsHeld() as false.
    void Release(IZyvoGrabber* hand = nullptr) {
        held = false;
        OnObjectRelease.Raise(hand, *this);
    }
};

class FakeGrabber : public Engine::SceneBehaviour, public IZyvoGrabber {
    ZYVO_COMPONENT(FakeGrabber, Engine::SceneBehaviour)
public:
    FakeGrabber() = default;
    // Set by the test and not owned. FakeGrabbable::Grab does not touch it, so a test that needs
    // both sides to agree sets both.
    IZyvoGrabbable* holding = nullptr;
    IZyvoGrabbable* HeldGrabbable() const override { return holding; }
};

class FakeSnapzone : public Engine::SceneBehaviour, public IZyvoSnapzone {
    ZYVO_COMPONENT(FakeSnapzone, Engine::SceneBehaviour)
public:
    FakeSnapzone() = default;
    // Listeners get default event arguments, with no details filled in.
    void Snap() { SnappedEvent.Raise(*this, ZyvoSnapZoneEventArgs{}); }
};

class FakeTeleportPoint : public Engine::SceneBehaviour, public IZyvoTeleportPoint {
    ZYVO_COMPONENT(FakeTeleportPoint, Engine::SceneBehaviour)
public:
    FakeTeleportPoint() = default;
};

class FakePlayerHead : public Engine::SceneBehaviour, public IZyvoPlayerHead {
    ZYVO_COMPONENT(FakePlayerHead, Engine::SceneBehaviour)
public:
    FakePlayerHead() = default;
    bool looking = false;
    // Holds the value of each SetIsLooking call, repeated values included, so a test can check the
    // number and order of calls as well as the final state.
    std::vector<bool> changes;
    bool IsLooking() const override { return looking; }
    void SetIsLooking(bool value) override {
        looking = value;
        changes.push_back(value);
    }
};

// A test world with the process-wide state of the training runtime reset before and after.
class TrainingTest : public ::testing::Test {
protected:
    TrainingTest() { ResetState(); }
    // The body runs before the world member is destroyed, so the registered objects are disposed
    // of while their scene still exists.
    ~TrainingTest() override { ResetState(); }

    // Static state outlives a single test, hence the reset on both sides. SaveFileTest also calls
    // this in the middle of a test to act as a new process.
    static void ResetState() {
        DocentraConfiguration::Reset();
        DocentraSDKObject::DisposeAllDocentraSDKObjects();
        Utils::Environment::SetCurrentEnvironment(nullptr);
    }

    // A registered object under the ID, built with its sibling components first.
    template <class... Siblings>
    DocentraSDKObject& MakeObject(const std::string& name, const std::string& id) {
        // The siblings are added in the order of the template arguments, ahead of the SDK object,
        // so they are already there when it is added. With no arguments the fold expression does
        // nothing.
        DocentraSDKObject* made = nullptr;
        world.Build([&] {
            Engine::SceneObject& object = world.Create(name);
            (object.AddComponent<Siblings>(), ...);
            made = &object.AddComponent<DocentraSDKObject>([&](DocentraSDKObject& o) { o._id = id; });
        });
        return *made;
    }

    Engine::Testing::World world;
};

}  // namespace Zyvo::Training::Testing
