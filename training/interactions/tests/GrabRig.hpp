#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "platform/xr/XrFeed.hpp"
#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/InteractJob.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "training/interactions/ZyvoGrabbable.hpp"
#include "training/interactions/ZyvoGrabber.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions::Testing {

using namespace Zyvo::Engine;
namespace Vr = Zyvo::Platform::Vr;
namespace Xr = Zyvo::Platform::Xr;
using Strings = std::vector<std::string>;

// The text of a registry object's current value; empty when it has none.
inline std::string ValueOf(const Training::DocentraSDKObject& object) {
    return object.Value().has_value() ? Simulator::Engine::InteractJob::ValueText(object.Value()) : "";
}

// Every value the registry forwards for the watched objects, in order, read from the trace of an interact
// job bound to each whose target never holds. Install it as the current environment (LogValues).
class ValueLog : public Utils::Environment {
public:
    void Watch(Training::DocentraSDKObject& object) {
        auto job = std::make_shared<Simulator::Engine::InteractJob>(&_context, "");
        job->AddTarget(object.ID(), "never");
        job->Trace = true;
        object.SetJob(job);
        _jobs.push_back(job);
    }
    void Trace(const std::string& message, const std::string&) override {
        const std::string prefix = "Entering UpdateTarget(";
        if (message.rfind(prefix, 0) != 0) return;
        std::size_t comma = message.find(',', prefix.size());
        std::size_t end = message.rfind(") of InteractJob");
        if (comma == std::string::npos || end == std::string::npos) return;
        all.emplace_back(message.substr(prefix.size(), comma - prefix.size()),
                         message.substr(comma + 1, end - comma - 1));
    }
    // The values of one identifier.
    Strings Of(const std::string& id) const {
        Strings values;
        for (const auto& [key, value] : all) {
            if (key == id) values.push_back(value);
        }
        return values;
    }
    std::vector<std::pair<std::string, std::string>> all;

private:
    Simulator::Engine::SimContext _context{Simulator::Engine::SimContext::SimTimeMaster::STAGE3D};
    std::vector<std::shared_ptr<Simulator::Engine::InteractJob>> _jobs;
};

template <class... Objects>
std::shared_ptr<ValueLog> LogValues(Objects&... objects) {
    auto log = std::make_shared<ValueLog>();
    (log->Watch(objects), ...);
    Utils::Environment::SetCurrentEnvironment(log);
    return log;
}

// Two tracked controllers with a ZyvoGrabber each (reach spheres of 0.1 m), an input bridge, and a part of
// 0.2 m with a dynamic body, a ZyvoGrabbable and a registry object "Part" at (0, 1, 0.5). Hands sit on
// their controller trackers, which the XR feed moves at the start of every frame. The rig makes its own world
// unless it is given one.
struct GrabRig {
private:
    std::optional<Engine::Testing::World> _ownWorld;

public:
    Engine::Testing::World& world;
    Xr::InputDevice leftDevice, rightDevice;
    Vr::ControllerInput* input = nullptr;
    ZyvoGrabber* left = nullptr;
    ZyvoGrabber* right = nullptr;
    ZyvoGrabbable* part = nullptr;
    Training::DocentraSDKObject* registry = nullptr;
    Strings journal;

    // `configure` sets the grabbable's fields before it wakes; `prepare` adds components to the part first.
    explicit GrabRig(const std::function<void(ZyvoGrabbable&)>& configure = {},
                     const std::function<void(SceneObject&)>& prepare = {})
        : GrabRig(nullptr, configure, prepare) {}
    explicit GrabRig(Engine::Testing::World& in, const std::function<void(ZyvoGrabbable&)>& configure = {},
                     const std::function<void(SceneObject&)>& prepare = {})
        : GrabRig(&in, configure, prepare) {}
    GrabRig(Engine::Testing::World* in, const std::function<void(ZyvoGrabbable&)>& configure,
            const std::function<void(SceneObject&)>& prepare)
        : world(in ? *in : _ownWorld.emplace()) {
        Training::DocentraConfiguration::Reset();
        Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
        using C = Xr::InputDeviceCharacteristics;
        leftDevice = Xr::XrFeed::Connect("Left", C::HeldInHand | C::Controller | C::Left, {1, true, false});
        rightDevice =
            Xr::XrFeed::Connect("Right", C::HeldInHand | C::Controller | C::Right, {1, true, false});
        world.Build([&] {
            input = &world.Create("Input").AddComponent<Vr::ControllerInput>();
            left = &Hand("LeftHand", Vr::ControllerHand::Left);
            right = &Hand("RightHand", Vr::ControllerHand::Right);
            SceneObject& object = world.Create("Part");
            object.GetTransform().SetPosition({0, 1, 0.5f});
            object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            object.AddComponent<Rigidbody>().SetUseGravity(false);
            if (prepare) prepare(object);
            part = &object.AddComponent<ZyvoGrabbable>([&](ZyvoGrabbable& g) {
                if (configure) configure(g);
            });
            registry = &object.AddComponent<Training::DocentraSDKObject>([](auto& o) { o._id = "Part"; });
        });
        Pose(*left, {-1, 1, 0});
        Pose(*right, {1, 1, 0});
        world.Step();
        Listen(*part);
    }
    ~GrabRig() {
        Training::DocentraSDKObject::DisposeAllDocentraSDKObjects();
        Utils::Environment::SetCurrentEnvironment(nullptr);
    }

    // A hand on the side's controller; call it inside a Build. `Kind` may be the framework's plain hand.
    template <class Kind = ZyvoGrabber>
    Kind& Hand(const char* name, Vr::ControllerHand side) {
        SceneObject& hand = world.Create(name);
        auto& tracker = hand.AddComponent<Xr::TrackedPoseDriver>();
        tracker.poseSource = side == Vr::ControllerHand::Left ? Xr::TrackedPoseSource::LeftHand
                                                              : Xr::TrackedPoseSource::RightHand;
        hand.AddComponent<Rigidbody>().SetIsKinematic(true);
        Kind& grabber = hand.AddComponent<Kind>([&](Kind& g) {
            g.handSide = side;
            if constexpr (std::is_base_of_v<ZyvoGrabber, Kind>) g._controllerTracker = &tracker;
        });
        SceneObject& reach = world.Create(std::string(name) + "Reach", &hand.GetTransform());
        auto& sphere = reach.AddComponent<SphereCollider>();
        sphere.SetRadius(0.1f);
        sphere.SetIsTrigger(true);
        reach.AddComponent<Vr::GrabReach>();
        return grabber;
    }
    Xr::InputDevice& Device(const Vr::Grabber& hand) {
        return hand.handSide == Vr::ControllerHand::Left ? leftDevice : rightDevice;
    }
    // The controller's pose for the next frame.
    void Pose(const Vr::Grabber& hand, Vector3 at, Quaternion rotation = Quaternion::Identity()) {
        Xr::XrFeed::SetPose(Device(hand), at, rotation);
    }
    void MoveHand(const Vr::Grabber& hand, Vector3 at, Quaternion rotation = Quaternion::Identity()) {
        Pose(hand, at, rotation);
        world.Step();
    }
    void SetGrip(const Vr::Grabber& hand, float value) {
        Xr::XrFeed::SetFeature(Device(hand), Xr::CommonUsages::grip, value);
        world.Step();
    }
    // As a front end feeds a hand: the controller carries the hand onto the part (following it while it
    // moves; its reach sees what it touches from the next physics step), then the grip closes and the hand
    // takes what its reach finds closest. True when the hand then holds the part.
    bool GripAt(Vr::Grabber& hand, const Vr::Grabbable& part, Quaternion rotation = Quaternion::Identity()) {
        return Grip(hand, part, std::nullopt, rotation);
    }
    // The same with the controller held at `at` (a handle away from the part's origin).
    bool GripAt(Vr::Grabber& hand, const Vr::Grabbable& part, Vector3 at,
                Quaternion rotation = Quaternion::Identity()) {
        return Grip(hand, part, at, rotation);
    }
    // The hand's grip takes the part where it is and carries it to the point (the part follows it by
    // velocity).
    void Carry(Vr::Grabber& hand, Vr::Grabbable& part, Vector3 to) {
        if (hand.HeldGrabbable() != &part) {
            ASSERT_TRUE(GripAt(hand, part));
        }
        Pose(hand, to);
        world.StepUntil([&] { return Vector3::Distance(part.GetTransform().Position(), to) < 1e-3f; }, 20);
        // Held still there for as long as the hand averages its speed over, so that letting go puts the part
        // down instead of throwing it.
        world.Step(5);
    }
    // The same press on a part that may put something else into the hand; what the hand holds then is
    // left to the caller to check.
    void GripOn(Vr::Grabber& hand, const Vr::Grabbable& part) { Press(hand, part, std::nullopt, {}); }
    // The grip opens: the hand lets go as it does on the controller's release.
    void Ungrip(Vr::Grabber& hand) { SetGrip(hand, 0); }
    // Every grab event of the grabbable into the journal, as "<event> <hand or null>".
    void Listen(ZyvoGrabbable& grabbable) {
        auto add = [&](ZyvoGrabbable::GrabDelegate& event, std::string name) {
            event.Add(this, "journal", [this, name](Training::IZyvoGrabber* hand, Training::IZyvoGrabbable&) {
                ZyvoGrabber* grabber = ZyvoGrabber::From(hand);
                journal.push_back(name + " " + (grabber ? grabber->Name() : "null"));
            });
        };
        add(grabbable.OnBeforeObjectGrab, "before");
        add(grabbable.OnObjectGrab, "grab");
        add(grabbable.OnObjectGrabbedWithTwoHands, "two");
        add(grabbable.OnObjectRelease, "release");
        add(grabbable.OnObjectReleasedWithOneHand, "one");
        add(grabbable.OnObjectTouched, "touched");
        add(grabbable.OnObjectUntouched, "untouched");
    }
    Rigidbody& Body() { return *part->RigidBody(); }

private:
    bool Grip(Vr::Grabber& hand, const Vr::Grabbable& part, std::optional<Vector3> at, Quaternion rotation) {
        Press(hand, part, at, rotation);
        return static_cast<const Vr::Grabber&>(hand).HeldGrabbable() == &part;
    }
    void Press(Vr::Grabber& hand, const Vr::Grabbable& part, std::optional<Vector3> at, Quaternion rotation) {
        SetGrip(hand, 0);  // a press needs a frame with the grip open first
        world.StepUntil(
            [&] {
                Pose(hand, at ? *at : part.GetTransform().Position(), rotation);
                Vr::GrabReach* reach = hand.GetGrabReach();
                return reach && reach->ClosestGrabbable() == &part;
            },
            50);
        SetGrip(hand, 1);
    }
};

}  // namespace Zyvo::Interactions::Testing
