/*
 * Checks how hands take, hold, share and lose a grabbable object. A test builds a fresh Rig, sets
 * the cube's grab options, then either grabs through a hand directly or moves the hand and sets
 * its grip so that the reach finds the cube. A direct grab shows its effect at once, while reach,
 * trigger events and the break distance are checked after the world has stepped, so the order of
 * settings, grabs and steps matters. Results are read from the hands, the cube, its body and the
 * listener's journal, which is compared as exact text in exact order.
 */
#include <gtest/gtest.h>

#include "platform/vr/GrabbableHaptics.hpp"
#include "platform/vr/tests/Rig.hpp"

using namespace VrTests;
using Strings = std::vector<std::string>;
using Vr::SecondaryGrabBehavior;

// Both hands grab by direct call and the world does not step in between, so the journal holds grab
// and release entries without "closest" ones. Each case has its own Rig, which keeps one
// behaviour's holders and journal out of the next.
TEST(Grab, ASecondHandTakesTheObjectByTheFrameworksRules) {
    struct Case {
        SecondaryGrabBehavior behaviour;
        // True when the first hand still holds after the second grab. It decides three
        // expectations below: whether the left hand holds, whether there are two holders or one,
        // and which hand is primary.
        bool firstKeepsIt;
        Strings journal;
    };
    Case cases[] = {
        // The base grab drops the first hand (it no longer holds, the release is heard) before the second
        // grabs.
        {SecondaryGrabBehavior::SwapHands, false, {"grab LeftHand", "release LeftHand-", "grab RightHand"}},
        {SecondaryGrabBehavior::None, false, {"grab LeftHand", "release LeftHand-", "grab RightHand"}},
        {SecondaryGrabBehavior::DualGrab, true, {"grab LeftHand", "grab RightHand"}},
        {SecondaryGrabBehavior::OneHandLead, true, {"grab LeftHand", "grab RightHand"}},
    };
    for (const Case& c : cases) {
        // Names the behaviour in a failure message, since the four cases share the same lines.
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        Rig rig;
        rig.cube->secondaryGrabBehavior = c.behaviour;
        rig.left->GrabGrabbable(*rig.cube);
        rig.right->GrabGrabbable(*rig.cube);
        EXPECT_EQ(rig.listener->journal, c.journal);
        EXPECT_EQ(rig.left->HoldingItem(), c.firstKeepsIt);
        EXPECT_EQ(rig.right->HeldGrabbable(), rig.cube);
        ASSERT_EQ(rig.cube->HeldByGrabbers().size(), c.firstKeepsIt ? 2u : 1u);
        // With two holders the earlier hand stays primary. After a swap the right hand is the sole
        // holder and becomes primary.
        EXPECT_EQ(rig.cube->GetPrimaryGrabber(), c.firstKeepsIt ? rig.left : rig.right);
        EXPECT_TRUE(rig.cube->BeingHeld());
    }
}

TEST(Grab, TheGripGrabsTheClosestGrabbableInReachAndLettingGoDrops) {
    Rig rig;
    rig.listener->journal.clear();
    // The sphere of 0.1 m around z 0.45 spans 0.35 to 0.55 and the cube spans 0.4 to 0.6, so they
    // overlap.
    rig.MoveHand(*rig.right, {0, 1, 0.45f});  // the reach sphere meets the cube
    EXPECT_EQ(rig.cube->GetClosestGrabber(), rig.right);
    EXPECT_EQ(rig.listener->journal, (Strings{"closest"}));
    rig.SetGrip(*rig.right, 1);
    EXPECT_EQ(rig.right->HeldGrabbable(), rig.cube);
    rig.SetGrip(*rig.right, 1);  // held: no second grab
    rig.SetGrip(*rig.right, 0);
    EXPECT_FALSE(rig.right->HoldingItem());
    EXPECT_EQ(rig.listener->journal, (Strings{"closest", "grab RightHand", "release RightHand-"}));
    // One metre along x takes the sphere clear of the cube, so the hand leaves the valid grabbers
    // and the listener is told.
    rig.MoveHand(*rig.right, {1, 1, 0});
    EXPECT_EQ(rig.cube->ValidGrabbers().size(), 0u);
    EXPECT_EQ(rig.listener->journal.back(), "not closest");
}

TEST(Grab, HeldObjectsFollowTheHandAndDropsRestoreTheBody) {
    Rig rig;
    Rigidbody* body = rig.cube->GetRigidbody();
    // Made kinematic before the grab, because the grab has to note this state for WasKinematic and
    // for the restore on release.
    body->SetIsKinematic(true);
    rig.cube->grabPhysics = Vr::GrabPhysics::Velocity;
    rig.cube->grabMechanic = Vr::GrabMechanic::Precise;
    rig.right->GetTransform().SetPosition({0, 1, 0.3f});
    // Measured before the grab, since a precise grab has to keep this offset, about 0.2 m along z,
    // instead of pulling the cube to the hand.
    Vector3 offset = rig.cube->GetTransform().Position() - rig.right->GetTransform().Position();
    rig.right->GrabGrabbable(*rig.cube);
    EXPECT_FALSE(body->UseGravity());  // off while held
    EXPECT_TRUE(rig.cube->WasKinematic());
    // Changed while held so that the check after the release proves a restore: without this line a
    // body that had simply stayed kinematic would pass too.
    body->SetIsKinematic(false);
    rig.MoveHand(*rig.right, {0.5f, 1.2f, 0.3f});
    // MoveHand has already stepped once; this gives the velocity-driven body a second frame to
    // arrive before its position is compared.
    rig.world.Step();
    EXPECT_NEAR((rig.cube->GetTransform().Position() - (Vector3(0.5f, 1.2f, 0.3f) + offset)).Magnitude(), 0,
                1e-4f);
    rig.right->TryRelease();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_TRUE(body->UseGravity());

    // Kinematic physics: the object becomes a child of the hand and returns to its parent on the drop.
    rig.cube->grabPhysics = Vr::GrabPhysics::Kinematic;
    rig.cube->grabMechanic = Vr::GrabMechanic::Snap;
    rig.right->GrabGrabbable(*rig.cube);
    EXPECT_EQ(rig.cube->GetTransform().Parent(), &rig.right->GetTransform());
    // A snap grab puts the cube on the hand within the call itself, as no step runs between the
    // grab and this check.
    EXPECT_EQ(rig.cube->GetTransform().Position(), rig.right->GetTransform().Position());
    rig.right->TryRelease();
    EXPECT_EQ(rig.cube->GetTransform().Parent(), nullptr);
}

TEST(Grab, DropThrowsWithTheHandsVelocityWhenAsked) {
    Rig rig;
    Rigidbody* body = rig.cube->GetRigidbody();
    rig.cube->throwForceMultiplier = 2;
    rig.cube->grabPhysics = Vr::GrabPhysics::None;  // the object stays; only the throw moves it
    rig.right->GrabGrabbable(*rig.cube);
    // The first move jumps from the rig's starting place at (1, 1, 0); the five after it advance
    // evenly by 0.05 m a frame, which leaves the hand with a steady speed to throw with.
    for (int i = 1; i <= 6; ++i)
        rig.MoveHand(*rig.right, {0.05f * static_cast<float>(i), 1, 0.5f});  // 2.5 m/s along x
    // This overload with both flags false lets go without a throw, so the body keeps no speed
    // along x although the hand is moving.
    rig.cube->DropItem(rig.right, false, false);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);
    rig.right->GrabGrabbable(*rig.cube);
    // One more move at the same pace, from 0.30 to 0.35, keeps the hand at 2.5 m/s for the second
    // release.
    rig.MoveHand(*rig.right, {0.35f, 1, 0.5f});
    rig.right->TryRelease();
    // The hand's 2.5 m/s times the multiplier of 2 gives 5.
    EXPECT_NEAR(body->Velocity().x, 5, 0.05f);
}

TEST(Grab, BreakDistanceDropsThroughTheBaseDrop) {
    Rig rig;
    rig.cube->breakDistance = 0.5f;
    rig.cube->grabPhysics = Vr::GrabPhysics::None;
    // The hand is still about 1.12 m away here, beyond the break distance. The grab survives
    // because no step runs before the hand moves in.
    rig.right->GrabGrabbable(*rig.cube);
    // 0.3 m from the cube, within the limit of 0.5. The next move raises the distance to about
    // 1.04 m, which breaks the hold.
    rig.MoveHand(*rig.right, {0, 1, 0.8f});
    EXPECT_TRUE(rig.cube->BeingHeld());
    rig.MoveHand(*rig.right, {0, 2, 0.8f});
    EXPECT_FALSE(rig.cube->BeingHeld());
    EXPECT_FALSE(rig.right->HoldingItem());
}

TEST(Grab, HoldingHandsTriggerReachesTheListeners) {
    Rig rig;
    rig.right->GrabGrabbable(*rig.cube);
    // The cube reaches the hand in the first step; the reach sees it there in the next.
    rig.world.Step(2);
    // Drops the entries left by the grab and the reach, so that the final comparison sees the
    // trigger alone.
    rig.listener->journal.clear();
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, 1.0f);
    // Three frames with the trigger held must still yield a single "trigger down".
    rig.world.Step(3);
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, 0.0f);
    rig.world.Step(2);
    EXPECT_EQ(rig.listener->journal, (Strings{"trigger down", "trigger up"}));
}

TEST(Grab, GrabbableHapticsPulseTheGrabbingHand) {
    Rig rig;
    auto& haptics = rig.cube->GetSceneObject().AddComponent<Vr::GrabbableHaptics>();
    // The component arrives after the rig was built, so it is put among the listeners by hand
    // before the grab it has to hear.
    rig.cube->EventListeners().emplace_back(&haptics);
    rig.left->GrabGrabbable(*rig.cube);
    auto impulses = Xr::XrFeed::Impulses(rig.leftDevice);
    // An assertion that stops the test, because the next line reads the first impulse.
    ASSERT_EQ(impulses.size(), 1u);
    EXPECT_FLOAT_EQ(impulses[0].amplitude, haptics.grabAmplitude);
    EXPECT_TRUE(Xr::XrFeed::Impulses(rig.rightDevice).empty());
}

TEST(Grab, ADisabledGrabbableCannotBeTaken) {
    Rig rig;
    rig.cube->SetEnabled(false);
    rig.right->GrabGrabbable(*rig.cube);
    EXPECT_FALSE(rig.cube->BeingHeld());
    EXPECT_FALSE(rig.cube->IsGrabbable());
}

namespace {
// A subclass the way the grab components extend the grabbable.
class CountingGrabbable : public Vr::Grabbable {
    ZYVO_COMPONENT(CountingGrabbable, Vr::Grabbable)
public:
    using Grabbable::DropItem;
    int drops = 0, grabs = 0;
    void GrabItem(Vr::Grabber& grabber) override {
        ++grabs;
        Grabbable::GrabItem(grabber);
    }
    // Counts, then forwards to the three-argument overload of the base. The using-declaration
    // above is needed for that: this override would otherwise hide the overload and the call would
    // not compile.
    void DropItem(Vr::Grabber* grabber) override {
        ++drops;
        DropItem(grabber, true, true);
    }
};
}  // namespace

TEST(Grab, DropsInsideTheFrameworkBypassTheSubclassButHandsCallIt) {
    Rig rig;
    CountingGrabbable* part = nullptr;
    rig.world.Build([&] {
        SceneObject& o = rig.world.Create("Part");
        o.AddComponent<Rigidbody>();
        part = &o.AddComponent<CountingGrabbable>();
    });
    rig.left->GrabGrabbable(*part);
    rig.right->GrabGrabbable(*part);  // the base grab drops the left hand itself
    EXPECT_EQ(part->grabs, 2);
    // The left hand lost the part during the second grab, yet the count is zero: that drop ran
    // inside the base and did not pass through the override. Code in a subclass's DropItem
    // therefore misses such hand changes.
    EXPECT_EQ(part->drops, 0);
    EXPECT_FALSE(rig.left->HoldingItem());
    rig.right->TryRelease();
    // A release by the hand does go through the virtual DropItem, so the override counts it.
    EXPECT_EQ(part->drops, 1);
    EXPECT_FALSE(part->BeingHeld());
}

// A hand that goes while holding lets go: the listeners hear the release, the body has its gravity back and
// an object the hand carried as a child returns to its parent and stays.
TEST(Grab, AHandThatGoesLetsGoOfWhatItHolds) {
    enum class Goes { Deactivated, Disabled, Destroyed };
    for (Goes goes : {Goes::Deactivated, Goes::Disabled, Goes::Destroyed}) {
        for (Vr::GrabPhysics physics : {Vr::GrabPhysics::Velocity, Vr::GrabPhysics::Kinematic}) {
            SCOPED_TRACE(testing::Message()
                         << "goes " << static_cast<int>(goes) << ", physics " << static_cast<int>(physics));
            Rig rig;
            Rigidbody* body = rig.cube->GetRigidbody();
            rig.cube->grabPhysics = physics;
            rig.right->GrabGrabbable(*rig.cube);
            rig.world.Step();
            // Only kinematic physics makes the cube a child of the hand. This is the case in which
            // the cube could vanish or go inactive together with the hand.
            ASSERT_EQ(rig.cube->GetTransform().Parent(),
                      physics == Vr::GrabPhysics::Kinematic ? &rig.right->GetTransform() : nullptr);
            // A held body must not fall freely: either its gravity is off or it is kinematic.
            // Stated this way, the check fits both kinds of physics.
            EXPECT_FALSE(body->UseGravity() && !body->IsKinematic());
            rig.listener->journal.clear();
            // Taken before the hand goes, so that the test can tell whether the cube outlived it
            // before using the cube and its body again.
            Ref<Vr::Grabbable> cube = rig.cube;
            switch (goes) {
                case Goes::Deactivated:
                    rig.right->GetSceneObject().SetActive(false);
                    break;
                case Goes::Disabled:
                    rig.right->SetEnabled(false);
                    break;
                case Goes::Destroyed:
                    Object::Destroy(rig.right->GetSceneObject());
                    break;
            }
            rig.world.Step(2);
            ASSERT_TRUE(cube);
            // The hand works until its destroy at the end of the frame: it may find the cube closest first.
            Strings releases;
            for (const std::string& entry : rig.listener->journal) {
                if (entry.starts_with("release")) releases.push_back(entry);
            }
            // Exactly one release, heard while the hand is still listed as a holder but already
            // reports holding nothing, which is what the minus sign records.
            EXPECT_EQ(releases, (Strings{"release RightHand-"}));
            EXPECT_FALSE(cube->BeingHeld());
            EXPECT_TRUE(body->UseGravity());
            EXPECT_FALSE(body->IsKinematic());
            EXPECT_EQ(cube->GetTransform().Parent(), nullptr);
            // A cube left under a deactivated hand would be inactive in the hierarchy even though
            // nobody switched it off itself.
            EXPECT_TRUE(cube->GetSceneObject().ActiveInHierarchy());
        }
    }
}
