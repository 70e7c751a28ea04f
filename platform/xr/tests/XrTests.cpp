/*
 * Drives the XR side through XrFeed and ArFeed and checks what components and game code see of it:
 * devices, haptics, latched features, tracked poses, displays and the AR session. Each test starts
 * a World before it feeds anything, because the XR state needs a running engine. Connections,
 * haptics and display settings show at once, whereas features, poses and AR states need a Step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/InputDevices.hpp"
#include "platform/xr/TrackedPoseDriver.hpp"
#include "platform/xr/XrDisplay.hpp"
#include "platform/xr/XrFeed.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Platform::Xr;
using C = InputDeviceCharacteristics;

namespace {
// Four connected devices shared by the tests. The tracker is marked Right but is neither held in
// hand nor a controller, so it shows whether a lookup for the right hand is precise enough. Build
// it after the World, since Connect needs the engine.
struct Rig {
    InputDevice head, left, right, tracker;
    Rig() {
        head = XrFeed::Connect("Headset", C::HeadMounted | C::TrackedDevice);
        // The first haptic value is the number of channels: left accepts channel 0 only, right
        // accepts 0 and 1. The tracker is given none and so refuses impulses.
        left = XrFeed::Connect("Left", C::HeldInHand | C::Controller | C::Left | C::TrackedDevice,
                               {1, true, false});
        right = XrFeed::Connect("Right", C::HeldInHand | C::Controller | C::Right | C::TrackedDevice,
                                {2, true, false});
        tracker = XrFeed::Connect("Tracker", C::TrackedDevice | C::Right);
    }
};
}  // namespace

TEST(Xr, DevicesAreFoundByCharacteristicsAndNode) {
    Testing::World world;
    Rig rig;
    std::vector<InputDevice> found;
    // A device must have all the flags asked for: the tracker is Right but not HeldInHand, so only
    // the right controller matches.
    InputDevices::GetDevicesWithCharacteristics(C::HeldInHand | C::Right, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], rig.right);
    EXPECT_EQ(found[0].Name(), "Right");
    // Right alone matches both the controller and the tracker. The list is refilled, not extended,
    // or it would hold three entries here.
    InputDevices::GetDevicesWithCharacteristics(C::Right, found);
    EXPECT_EQ(found.size(), 2u);
    InputDevices::GetDevices(found);
    EXPECT_EQ(found.size(), 4u);
    EXPECT_EQ(InputDevices::GetDeviceAtXRNode(XRNode::Head), rig.head);
    EXPECT_EQ(InputDevices::GetDeviceAtXRNode(XRNode::LeftHand), rig.left);

    int disconnected = 0;
    // Adds 1 only when the event names the left controller, so a wrong or repeated event would
    // change the count.
    InputDevices::DeviceDisconnected().Add([&](InputDevice d) { disconnected += d == rig.left; });
    XrFeed::Disconnect(rig.left);
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(rig.left.IsValid());
    // No other device takes over the left hand, so the node gives an invalid device instead of a
    // stale one.
    EXPECT_FALSE(InputDevices::GetDeviceAtXRNode(XRNode::LeftHand).IsValid());
    EXPECT_THROW(XrFeed::SetFeature(rig.left, CommonUsages::trigger, 1.0f), Zyvo::ArgumentException);
}

TEST(Xr, HapticImpulsesAreRecordedPerDevice) {
    Testing::World world;
    Rig rig;
    // Frames pass first, so the time stamp checked below is not taken at the very start.
    world.Step(5);
    HapticCapabilities caps;
    ASSERT_TRUE(rig.right.TryGetHapticCapabilities(caps));
    EXPECT_TRUE(caps.supportsImpulse);
    EXPECT_TRUE(rig.right.SendHapticImpulse(0, 0.8f, 0.05f));
    EXPECT_TRUE(rig.right.SendHapticImpulse(1, 3, 0.1f));     // amplitude clamped
    EXPECT_FALSE(rig.right.SendHapticImpulse(2, 1, 0.1f));    // no such channel
    EXPECT_FALSE(rig.tracker.SendHapticImpulse(0, 1, 0.1f));  // no impulse support
    EXPECT_TRUE(rig.left.SendHapticImpulse(0, 0.5f));
    rig.left.StopHaptics();
    // A copy of the log. Of the three impulses sent to the right controller, the one for channel 2
    // was refused and left no entry, hence two.
    auto right = XrFeed::Impulses(rig.right);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].channel, 0u);
    EXPECT_FLOAT_EQ(right[0].amplitude, 0.8f);
    EXPECT_FLOAT_EQ(right[0].duration, 0.05f);
    EXPECT_FLOAT_EQ(right[0].time, Time::time());
    // An amplitude of 3 is recorded as 1.
    EXPECT_FLOAT_EQ(right[1].amplitude, 1);
    EXPECT_EQ(XrFeed::Impulses(rig.left).size(), 1u);
    EXPECT_EQ(XrFeed::HapticStops(rig.left), 1);
    EXPECT_TRUE(XrFeed::Impulses(rig.tracker).empty());
    XrFeed::Disconnect(rig.right);
    // Sending now fails and adds nothing, yet the two earlier impulses can still be read because
    // the record outlives the connection.
    EXPECT_FALSE(rig.right.SendHapticImpulse(0, 1));
    EXPECT_EQ(XrFeed::Impulses(rig.right).size(), 2u);
}

TEST(Xr, FeatureValuesAreLatchedAtTheStartOfAFrame) {
    Testing::World world;
    Rig rig;
    XrFeed::SetFeature(rig.right, CommonUsages::trigger, 0.75f);
    XrFeed::SetFeature(rig.right, CommonUsages::primaryButton, true);
    XrFeed::SetFeature(rig.right, CommonUsages::primary2DAxis, Vector2(0.5f, -1));
    float trigger = 0;
    // The value is fed but not yet latched, so the lookup reports failure, not a trigger at 0.
    EXPECT_FALSE(rig.right.TryGetFeatureValue(CommonUsages::trigger, trigger));
    world.Step();
    ASSERT_TRUE(rig.right.TryGetFeatureValue(CommonUsages::trigger, trigger));
    EXPECT_FLOAT_EQ(trigger, 0.75f);
    bool button = false;
    EXPECT_TRUE(rig.right.TryGetFeatureValue(CommonUsages::primaryButton, button));
    EXPECT_TRUE(button);
    Vector2 stick;
    EXPECT_TRUE(rig.right.TryGetFeatureValue(CommonUsages::primary2DAxis, stick));
    EXPECT_EQ(stick, Vector2(0.5f, -1));
    float grip = 0;
    // Grip was never fed: a missing feature is told apart from one whose value is 0.
    EXPECT_FALSE(rig.right.TryGetFeatureValue(CommonUsages::grip, grip));
}

TEST(Xr, TrackedPoseDriversFollowTheirDeviceInTrackingSpace) {
    Testing::World world;
    Rig rig;
    SceneObject *head = nullptr, *hand = nullptr;
    world.Build([&] {
        auto& rigRoot = world.Create("Rig");
        // An offset root separates tracking space from world space: a pose applied as a world
        // position would lose the 10.
        rigRoot.GetTransform().SetPosition({10, 0, 0});
        head = &world.Create("Head", &rigRoot.GetTransform());
        // Keeps the defaults, so it follows the head with both rotation and position.
        head->AddComponent<TrackedPoseDriver>();
        hand = &world.Create("RightHand", &rigRoot.GetTransform());
        hand->AddComponent<TrackedPoseDriver>([](TrackedPoseDriver& d) {
            d.poseSource = TrackedPoseSource::RightHand;
            d.trackingType = TrackingType::RotationOnly;
        });
    });
    XrFeed::SetPose(rig.head, {0, 1.7f, 0}, Quaternion::Euler(0, 90, 0));
    XrFeed::SetPose(rig.right, {0.3f, 1.2f, 0.4f}, Quaternion::Euler(10, 0, 0));
    world.Step();
    // The local pose (0, 1.7, 0) plus the root's offset of 10 along x.
    EXPECT_EQ(head->GetTransform().Position(), Vector3(10, 1.7f, 0));
    EXPECT_EQ(head->GetTransform().LocalRotation(), Quaternion::Euler(0, 90, 0));
    // RotationOnly leaves the position alone, although (0.3, 1.2, 0.4) was fed with the rotation.
    EXPECT_EQ(hand->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(hand->GetTransform().LocalRotation(), Quaternion::Euler(10, 0, 0));
    EXPECT_EQ(hand->GetComponent<TrackedPoseDriver>()->Device(), rig.right);
    // Disabled, it stays where it was.
    head->GetComponent<TrackedPoseDriver>()->SetEnabled(false);
    // A clearly different pose, so that a driver still following the head would move it from
    // height 1.7 to 1.
    XrFeed::SetPose(rig.head, {0, 1, 0}, Quaternion::Identity());
    world.Step();
    EXPECT_EQ(head->GetTransform().LocalPosition(), Vector3(0, 1.7f, 0));
}

TEST(Xr, HeadsetDisplaysAndTheirRefreshRate) {
    Testing::World world;
    EXPECT_FALSE(XrDisplay::AnyRunning());
    XrDisplay& display = XrFeed::AddDisplay("Quest", false, 72);
    std::vector<XrDisplay*> displays;
    // Holds a pointer to the same display object, so later changes made through the reference are
    // visible in the list too.
    XrDisplay::GetInstances(displays);
    ASSERT_EQ(displays.size(), 1u);
    // A display that exists does not count until it runs.
    EXPECT_FALSE(XrDisplay::AnyRunning());
    display.SetRunning(true);
    EXPECT_TRUE(XrDisplay::AnyRunning());
    EXPECT_FLOAT_EQ(displays[0]->RefreshRate(), 72);
    EXPECT_FLOAT_EQ(XrSettings::EyeTextureResolutionScale(), 1);
    XrSettings::SetEyeTextureResolutionScale(1.4f);
    EXPECT_FLOAT_EQ(XrSettings::EyeTextureResolutionScale(), 1.4f);
    // Zero is the boundary case: the scale must be greater than it.
    EXPECT_THROW(XrSettings::SetEyeTextureResolutionScale(0), Zyvo::ArgumentOutOfRangeException);
    XrFoveation::SetLevel(FoveationLevel::High);
    // High was ignored while foveation was unsupported. It is not kept for later either, which is
    // why it is set again after support is reported.
    EXPECT_EQ(XrFoveation::Level(), FoveationLevel::Off);
    XrFeed::SetFoveationSupported(true);
    XrFoveation::SetLevel(FoveationLevel::High);
    EXPECT_EQ(XrFoveation::Level(), FoveationLevel::High);
}

namespace {
// Waits for the availability check in a coroutine and notes the state it finds on resuming. Since
// the state is set before the check completes, seen must hold the result and not
// CheckingAvailability.
class ArWaiter : public SceneBehaviour {
    ZYVO_COMPONENT(ArWaiter, SceneBehaviour)
public:
    ArSessionState seen = ArSessionState::None;
    bool done = false;
    void Start() override { StartCoroutine(Wait()); }
    Coroutine Wait() {
        co_await ArSession::CheckAvailability();
        seen = ArSession::State();
        done = true;
    }
};
}  // namespace

TEST(Xr, ArSessionChecksAvailabilityThenInitialisesAndTracks) {
    Testing::World world;
    // Must be set before the check completes, because the latch reads it at that moment to choose
    // between Ready and Unsupported.
    ArFeed::SetSupported(true);
    ArWaiter* waiter = nullptr;
    world.Build([&] { waiter = &world.Create("Waiter").AddComponent<ArWaiter>(); });
    EXPECT_EQ(ArSession::State(), ArSessionState::None);
    world.Step();  // Start runs the routine, which asks for the check
    // The check began after this frame's latch, so it is still open and is settled by the next
    // one.
    EXPECT_EQ(ArSession::State(), ArSessionState::CheckingAvailability);
    EXPECT_TRUE(world.StepUntil([&] { return waiter->done; }, 5));
    EXPECT_EQ(waiter->seen, ArSessionState::Ready);

    std::vector<ArSessionState> changes;
    // Subscribed only now, so the list holds the session's changes without those of the check.
    ArSession::StateChanged().Add([&](ArSessionState s) { changes.push_back(s); });
    SceneObject* arRig = nullptr;
    world.Build([&] {
        arRig = &world.Create("AR Rig");
        arRig->AddComponent<ArSession>();
    });
    // Room for both transitions, Ready to SessionInitializing and then to SessionTracking, as each
    // takes a latch of its own. A frame left over adds no entry, because an unchanged state raises
    // no event.
    world.Step(3);
    // With no session left running, the next latch returns the state to Ready.
    arRig->SetActive(false);
    world.Step();
    EXPECT_EQ(changes, (std::vector<ArSessionState>{ArSessionState::SessionInitializing,
                                                    ArSessionState::SessionTracking, ArSessionState::Ready}));
}

TEST(Xr, UnsupportedDevicesReportUnsupported) {
    Testing::World world;
    // Support is left at its default of false. The check stays open until a latch settles it, so
    // it is not done before the Step.
    auto check = ArSession::CheckAvailability();
    EXPECT_FALSE(check->IsDone());
    world.Step();
    EXPECT_TRUE(check->IsDone());
    EXPECT_EQ(ArSession::State(), ArSessionState::Unsupported);
    world.Build([&] { world.Create("AR Rig").AddComponent<ArSession>(); });
    world.Step(2);
    // Unsupported is final for the latch: a running session does not move it on to
    // SessionInitializing.
    EXPECT_EQ(ArSession::State(), ArSessionState::Unsupported);
    // The answer is known by now, so a further check comes back already done, with no Step.
    EXPECT_TRUE(ArSession::CheckAvailability()->IsDone());
}
