/*
 * Exercises a grabbable part with one and two hands and checks the events it raises, the values
 * that reach the registry and the state of its physics body. A GrabRig supplies the world, both
 * hands, the part and a journal of raised events. Part settings go in through the rig's setup
 * callback, because the part starts up while the rig is built. Tests then grab and release through
 * the hands or call the part's own methods. The journal grows for as long as its rig lives, so
 * table-driven tests that compare it build a new rig per case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "training/interactions/GrabbableStackingObject.hpp"
#include "training/interactions/ZyvoGrabbableEvents.hpp"
#include "training/interactions/tests/GrabRig.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"
#include "training/runtime/SaveDataXml.hpp"

namespace Zyvo::Interactions::Testing {
namespace {

using Vr::GrabPhysics;
using Vr::SecondaryGrabBehavior;

TEST(Grabbable, OneHandGrabAndReleaseThroughTheGripReachTheRegistryAsValues) {
    GrabRig rig([](ZyvoGrabbable& g) { g.grabPhysics = GrabPhysics::Kinematic; });
    auto values = LogValues(*rig.registry);
    // The hand has to be in reach before the grip closes, or the grip has nothing to take. This is
    // also why the journal opens with a touch ahead of the grab.
    rig.MoveHand(*rig.right, {0, 1, 0.45f});
    rig.SetGrip(*rig.right, 1);
    EXPECT_TRUE(rig.part->IsHeld());
    EXPECT_EQ(rig.part->OriginalParent(), nullptr);
    // This write is logged as an entry of its own and so separates the GRABBED of the real grab
    // from the GRABBED that the activation below reports.
    rig.registry->SetValue("");
    rig.registry->Activate();  // activated while held: grabbed at once
    rig.SetGrip(*rig.right, 0);
    EXPECT_FALSE(rig.part->IsHeld());
    rig.MoveHand(*rig.right, {1, 1, 0});
    // The journal holds one grab although the registry reports GRABBED twice: activating a
    // registry reports the present hold without the part raising its grab event again.
    EXPECT_EQ(rig.journal, (Strings{"touched RightHand", "before RightHand", "grab RightHand",
                                    "release RightHand", "untouched RightHand"}));
    EXPECT_EQ(values->Of("Part"), (Strings{"GRABBED", "", "GRABBED", "RELEASED"}));
}

TEST(Grabbable, TwoHandHoldRaisesItsOwnEventsAndReleasesOnceForTheFirstHolder) {
    GrabRig rig([](ZyvoGrabbable& g) {
        g.secondaryGrabBehavior = SecondaryGrabBehavior::DualGrab;
        g.grabPhysics = GrabPhysics::DualGrab;
    });
    auto values = LogValues(*rig.registry);
    // Gravity is switched on before the first grab so that the state to be restored differs from
    // the held state, in which it is off.
    rig.Body().SetUseGravity(true);
    rig.left->GrabGrabbable(*rig.part);
    rig.right->GrabGrabbable(*rig.part);
    EXPECT_FALSE(rig.Body().UseGravity());
    EXPECT_EQ(rig.part->_grabbersBuffer.size(), 2u);
    EXPECT_EQ(rig.right->HeldGrabbable(), rig.part);

    rig.right->TryRelease();  // the hand that joined lets go first
    EXPECT_TRUE(rig.left->HoldingItem());
    EXPECT_TRUE(rig.part->IsHeld());
    EXPECT_TRUE(rig.Body().UseGravity());  // back to the state before the grab
    rig.left->TryRelease();
    // The joining hand gets "two" in place of "grab" and "one" in place of "release". Grab and
    // release therefore occur once per hold, both for the left hand, which took the part first.
    EXPECT_EQ(rig.journal, (Strings{"before LeftHand", "grab LeftHand", "before RightHand", "two RightHand",
                                    "one RightHand", "release LeftHand"}));
    EXPECT_EQ(values->Of("Part"),
              (Strings{"GRABBED", "GRABBEDWITHBOTHHANDS", "RELEASEDWITHONEHAND", "RELEASED"}));
}

TEST(Grabbable, ASecondHandFollowsTheSecondaryGrabBehaviour) {
    // What is expected once the right hand has grabbed a part the left hand already holds.
    // `firstKeepsHold` tells whether the left hand still holds it, and `pair` is the size of
    // `_grabbersBuffer`, which is filled only when behaviour and physics are both dual grab.
    struct Case {
        SecondaryGrabBehavior behaviour;
        GrabPhysics physics;
        Strings journal;
        bool firstKeepsHold;
        std::size_t pair;
    };
    // With swapped hands the order matters: the right hand's before-grab comes while the left
    // still holds, then the left is released, and only then is the right hand's grab raised.
    const Case cases[] = {
        {SecondaryGrabBehavior::SwapHands,
         GrabPhysics::Velocity,
         {"before LeftHand", "grab LeftHand", "before RightHand", "release LeftHand", "grab RightHand"},
         false,
         0},
        // Dual grab behaviour without dual grab physics is a plain grab: no two-hand event, no hand pair.
        {SecondaryGrabBehavior::DualGrab,
         GrabPhysics::Velocity,
         {"before LeftHand", "grab LeftHand", "before RightHand", "grab RightHand"},
         true,
         0},
        {SecondaryGrabBehavior::OneHandLead,
         GrabPhysics::Velocity,
         {"before LeftHand", "grab LeftHand", "before RightHand", "grab RightHand"},
         true,
         0},
        {SecondaryGrabBehavior::DualGrab,
         GrabPhysics::DualGrab,
         {"before LeftHand", "grab LeftHand", "before RightHand", "two RightHand"},
         true,
         2},
    };
    for (const Case& c : cases) {
        // Packs both enum values into one number for the failure message: behaviour 2 with physics
        // 1 would read 21. The digits stay separable while the physics value is below 10.
        SCOPED_TRACE(static_cast<int>(c.behaviour) * 10 + static_cast<int>(c.physics));
        GrabRig rig([&](ZyvoGrabbable& g) {
            g.secondaryGrabBehavior = c.behaviour;
            g.grabPhysics = c.physics;
        });
        rig.left->GrabGrabbable(*rig.part);
        rig.right->GrabGrabbable(*rig.part);
        EXPECT_EQ(rig.journal, c.journal);
        EXPECT_EQ(rig.left->HoldingItem(), c.firstKeepsHold);
        EXPECT_EQ(rig.part->_grabbersBuffer.size(), c.pair);
    }
}

// Hands 0.6 m apart on either side of the part, both holding it with a dual grab.
struct TwoHands : GrabRig {
    // The base constructor applies the dual grab settings before this body runs. Both hands are in
    // place before either one grabs, so the pair starts level, 0.6 m apart along x, with the part
    // between them.
    TwoHands()
        : GrabRig([](ZyvoGrabbable& g) {
              g.secondaryGrabBehavior = SecondaryGrabBehavior::DualGrab;
              g.grabPhysics = GrabPhysics::DualGrab;
          }) {
        // Lifts the body's own cap on spin, which could otherwise clip the angular velocities that
        // the tests read.
        Body().SetMaxAngularVelocity(1e6f);
        Pose(*left, {-0.3f, 1, 0.5f});
        MoveHand(*right, {0.3f, 1, 0.5f});
        left->GrabGrabbable(*part);
        right->GrabGrabbable(*part);
    }
};

TEST(Grabbable, TwoHandsDriveThePartByVelocitiesThatChangeByAtMostOnePerStep) {
    TwoHands rig;
    Vector3 start = rig.part->GetTransform().Position();
    // Only the right hand moves, so the midpoint of the hands rises by 0.15 m and the hand-to-hand
    // vector goes from (0.6, 0, 0) to (0.6, 0.3, 0), a turn of about 27 degrees about +z. The part
    // should therefore both rise and swing.
    rig.Pose(*rig.right, {0.3f, 1.3f, 0.5f});  // a jerk of 0.3 m upward
    // Read before the first step, so that the jump from rest is held to the limit as well.
    Vector3 previous = rig.Body().Velocity();
    for (int step = 0; step < 5; ++step) {
        rig.world.Step();
        Vector3 velocity = rig.Body().Velocity();
        // The limit applies to the length of the whole change, not to each axis; the 1e-4 allows
        // for float rounding.
        EXPECT_LE((velocity - previous).Magnitude(), 1 + 1e-4f) << step;
        previous = velocity;
        // The part must not be parented to a hand: its movement has to come from the body's
        // velocities alone.
        EXPECT_EQ(rig.part->GetTransform().Parent(), nullptr);
    }
    EXPECT_GT(rig.Body().Velocity().y, 0);
    EXPECT_GT(rig.part->GetTransform().Position().y, start.y);
    // The swing: the hand-to-hand vector turned about +z.
    EXPECT_GT(rig.Body().AngularVelocity().z, 0);
}

TEST(Grabbable, TheHandsMeanRollAboutTheirAxisTwistsThePart) {
    TwoHands rig;
    // The axis is x, the line from the left hand to the right. Both hands roll by the same 30
    // degrees, so their mean is 30 too, and since their positions stay put there is no swing to
    // add spin about y or z.
    Quaternion roll = Quaternion::AngleAxis(30, Vector3::Right());
    rig.Pose(*rig.left, {-0.3f, 1, 0.5f}, roll);
    rig.Pose(*rig.right, {0.3f, 1, 0.5f}, roll);
    rig.world.Step();
    Vector3 spin = rig.Body().AngularVelocity();
    EXPECT_GT(spin.x, 0);
    EXPECT_NEAR(spin.y, 0, 1e-3f);
    EXPECT_NEAR(spin.z, 0, 1e-3f);
}

TEST(Grabbable, APairLeftFromAnEarlierHoldDoesNotDriveALaterOne) {
    TwoHands rig;
    // Both hands let go in the usual way, which ends the dual hold and leaves behind whatever the
    // pair had stored.
    rig.right->TryRelease();
    rig.left->TryRelease();
    // The same two hands hold again, the second through a plain grab, and the physics change afterwards:
    // the old pair and its offsets must not act.
    rig.part->grabPhysics = GrabPhysics::Velocity;
    rig.left->GrabGrabbable(*rig.part);
    rig.right->GrabGrabbable(*rig.part);
    // Switched while both hands already hold, so this hold never went through a dual grab and has
    // no pair of its own. A leftover pair would be the only thing able to drive the part now.
    rig.part->grabPhysics = GrabPhysics::DualGrab;
    rig.Body().SetVelocity({});
    rig.Body().SetAngularVelocity({});
    // Lifting one hand by 0.5 m would raise and swing the part if the old pair still acted. With
    // both velocities cleared just before, zero after the step shows that it does not.
    rig.Pose(*rig.left, {-0.3f, 1.5f, 0.5f});
    rig.world.Step();
    EXPECT_EQ(rig.Body().AngularVelocity(), Vector3::Zero());
    EXPECT_EQ(rig.Body().Velocity(), Vector3::Zero());
}

TEST(Grabbable, RotationDeltasTakeTheShorterWayAndVelocitiesMoveWithinTheirLimits) {
    GrabRig rig;
    Rigidbody& body = rig.Body();
    body.SetMaxAngularVelocity(1e6f);
    // `degrees` is the turn handed in and `applied` the signed turn expected from it. Above 180
    // the shorter way runs backwards: 190 - 360 = -170 and 350 - 360 = -10.
    struct Case {
        float degrees, applied;
    };
    for (Case c : {Case{90, 90}, Case{190, -170}, Case{350, -10}}) {
        SCOPED_TRACE(c.degrees);
        // Both velocities move from their current value toward a target, so a remainder from the
        // previous case would shift the result.
        body.SetAngularVelocity({});
        body.SetVelocity({});
        float dt = Time::deltaTime();
        // The last argument limits the angular change. At 1e9 it is out of reach, so the full spin
        // shows and its sign and size can be compared; the linear change is still held to one
        // unit.
        rig.part->ApplyVelocityAndAngularVelocity(
            body, {10, 0, 0}, Quaternion::AngleAxis(c.degrees, Vector3::Up()), 3000, 1e9f);
        EXPECT_NEAR(body.AngularVelocity().y, c.applied * rig.part->moveAngularVelocityForce * dt, 1e-2f);
        EXPECT_EQ(body.Velocity(), Vector3(1, 0, 0));  // one unit toward 3000 * 10 * dt
    }
    // A limited angular step.
    body.SetAngularVelocity({});
    // The same 90 degree turn, now with an angular limit of 2: the spin about y goes from 0 to
    // exactly 2 rather than to the full 90 times the force times dt.
    rig.part->ApplyVelocityAndAngularVelocity(body, {}, Quaternion::AngleAxis(90, Vector3::Up()), 3000, 2);
    EXPECT_NEAR(body.AngularVelocity().y, 2, 1e-5f);
}

TEST(Grabbable, AThrowIsLimitedToTheMoveForcesAndANonFiniteOneChangesNothing) {
    // Low forces bring the throw limits down to 10 * dt and 5 * dt. With a dt of 0.02 these are
    // 0.2 and 0.1, above the results of the small throw in the first row and far below those of
    // the large one.
    GrabRig rig([](ZyvoGrabbable& g) {
        g.moveVelocityForce = 10;
        g.moveAngularVelocityForce = 5;
    });
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float dt = Time::deltaTime();
    struct Case {
        Vector3 velocity, angular, expectedVelocity, expectedAngular;
    };
    // A body left alone has to be told apart from one set to zero, so a value that no throw here
    // produces is put in first.
    const Vector3 marker(7, 7, 7);
    // The first row shows the throw factors, 0.01 to 0.02 for velocity and 0.01 to 0.015 for spin.
    // The second meets both limits and keeps the direction, hence -5 * dt. In the last two rows
    // one component is not finite, and that is enough to leave both velocities as they were,
    // including the one whose input was a plain zero.
    const Case cases[] = {
        {{0.01f, 0, 0}, {0, 0.01f, 0}, {0.02f, 0, 0}, {0, 0.015f, 0}},
        {{100, 0, 0}, {0, 0, -100}, {10 * dt, 0, 0}, {0, 0, -5 * dt}},
        {{0, nan, 0}, {}, marker, marker},
        {{}, {0, 0, inf}, marker, marker},
    };
    for (const Case& c : cases) {
        rig.Body().SetVelocity(marker);
        rig.Body().SetAngularVelocity(marker);
        // Called without a hand holding the part, so that the given velocities are the only input
        // to the result.
        rig.part->Release(c.velocity, c.angular);
        EXPECT_EQ(rig.Body().Velocity(), c.expectedVelocity);
        EXPECT_EQ(rig.Body().AngularVelocity(), c.expectedAngular);
    }
}

TEST(Grabbable, EveryDropLeavesTheBodyInTheDropState) {
    // The first two flags are in place before the grab, `setKinematicOnDrop` is applied during the
    // hold, and `passHands` lets the right hand take the part over from the left. The last two are
    // the body's expected state after the drop.
    struct Case {
        const char* name;
        GrabPhysics physics;
        bool kinematicAtGrab, forceDisable, setKinematicOnDrop, passHands;
        bool kinematicAfter, gravityAfter;
    };
    // Without an override the body returns to its state at the grab. Setting the drop state during
    // the hold replaces that, and force-disable beats even a body that was kinematic when grabbed,
    // as the second row shows.
    const Case cases[] = {
        {"kinematic on drop set while held", GrabPhysics::Velocity, false, false, true, false, true, true},
        {"force-disable wins", GrabPhysics::Kinematic, true, true, false, false, false, true},
        {"kinematic at grab stays", GrabPhysics::Velocity, true, false, false, false, true, true},
        // Passing the part from hand to hand keeps the state from before the first grab.
        {"passed by velocity", GrabPhysics::Velocity, false, false, false, true, false, true},
        {"passed kinematically", GrabPhysics::Kinematic, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrabRig rig([&](ZyvoGrabbable& g) {
            g.grabPhysics = c.physics;
            g.forceDisableKinematicOnDrop = c.forceDisable;
        });
        // Has to come before the grab, which takes its snapshot of the body at that moment.
        rig.Body().SetIsKinematic(c.kinematicAtGrab);
        rig.Body().SetUseGravity(true);
        rig.left->GrabGrabbable(*rig.part);
        if (c.passHands) {
            // Gives the first hold a step to act on the body. If the second grab took a new
            // snapshot, it would record the held state, and the drop would restore that instead of
            // the original one.
            rig.world.Step();
            rig.right->GrabGrabbable(*rig.part);
        }
        // Must follow the grab: a new grab overwrites this flag with the body's current state.
        if (c.setKinematicOnDrop) rig.part->SetIsKinematicOnDrop(true);
        rig.world.Step();
        (c.passHands ? rig.right : rig.left)->TryRelease();
        EXPECT_EQ(rig.Body().IsKinematic(), c.kinematicAfter);
        EXPECT_EQ(rig.Body().UseGravity(), c.gravityAfter);
    }
}

TEST(Grabbable, TheNextGrabTakesAFreshSnapshotOfTheBody) {
    GrabRig rig;
    rig.right->GrabGrabbable(*rig.part);
    // Changes the drop state for the current hold only; the body is kinematic after the release
    // because of it.
    rig.part->SetIsKinematicOnDrop(true);
    rig.right->TryRelease();
    EXPECT_TRUE(rig.Body().IsKinematic());
    // Now the body and the flag from the last hold disagree. If the next grab kept the old flag,
    // the release below would make the body kinematic again.
    rig.Body().SetIsKinematic(false);
    rig.right->GrabGrabbable(*rig.part);
    EXPECT_FALSE(rig.part->IsKinematicOnDrop());
    rig.right->TryRelease();
    EXPECT_FALSE(rig.Body().IsKinematic());
}

TEST(Grabbable, TouchedOnlyForTheFirstHandInReachAndUntouchedForTheLast) {
    GrabRig rig;
    // The left hand arrives first and so is the one named in the touch; the right hand joins a
    // part already in reach of a hand and raises nothing.
    rig.MoveHand(*rig.left, {0, 1, 0.45f});
    rig.MoveHand(*rig.right, {0, 1, 0.55f});
    // A hand already listed is not added twice. A second entry would keep the part touched after
    // the hand had gone.
    rig.part->AddValidGrabber(*rig.right);  // reported again
    EXPECT_EQ(rig.part->ValidGrabbers().size(), 2u);
    // The right hand is still in reach, so no untouched is raised here. It comes when the right
    // hand leaves, and names that hand.
    rig.MoveHand(*rig.left, {-1, 1, 0});
    rig.part->RemoveValidGrabber(*rig.left);  // not in reach: nothing
    rig.MoveHand(*rig.right, {1, 1, 0});
    EXPECT_EQ(rig.journal, (Strings{"touched LeftHand", "untouched RightHand"}));
}

TEST(Grabbable, TheRelaysInUseDecideWhetherGrabAndReleaseAreRaised) {
    // `automatic` lets the part add a relay to itself; `custom` places one on the object
    // beforehand and lists it in the part's settings.
    struct Case {
        const char* name;
        bool automatic, custom;
        Strings journal;
    };
    // The before-grab appears in all three rows because it does not pass through a relay, while
    // grab and release are missing when there is none.
    const Case cases[] = {
        {"relay added", true, false, {"before RightHand", "grab RightHand", "release RightHand"}},
        {"no relay", false, false, {"before RightHand"}},
        {"relay of the scene", false, true, {"before RightHand", "grab RightHand", "release RightHand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared by the two callbacks below. The object callback has to fill it before the
        // settings callback reads it, otherwise the scene's relay would never be listed.
        ZyvoGrabbableEvents* sceneRelay = nullptr;
        GrabRig rig(
            [&](ZyvoGrabbable& g) {
                g._automaticallyAddEvents = c.automatic;
                if (sceneRelay) g._customGrabbableEventsList.emplace_back(sceneRelay);
            },
            [&](SceneObject& part) {
                if (c.custom) sceneRelay = &part.AddComponent<ZyvoGrabbableEvents>();
            });
        auto values = LogValues(*rig.registry);
        rig.right->GrabGrabbable(*rig.part);
        rig.right->TryRelease();
        EXPECT_EQ(rig.journal, c.journal);
        std::size_t relays = rig.part->GetComponents<ZyvoGrabbableEvents>().size();
        // The conditional binds last, so this reads as (automatic or custom) ? 1 : 0. A relay of
        // the scene is used as it is, without a second one being added beside it.
        EXPECT_EQ(relays, c.automatic || c.custom ? 1u : 0u);
        EXPECT_EQ(rig.part->EventListeners().size(), relays);
        if (c.custom) {
            EXPECT_EQ(rig.part->EventListeners()[0].Get(), sceneRelay);
        }
        // The registry also hears of the hold through the relays, so without one its log for the
        // part stays empty.
        EXPECT_EQ(values->Of("Part").empty(), !c.automatic && !c.custom);

        // The relays go with the component.
        Object::Destroy(rig.part);
        // Destruction takes effect with the step. After it `rig.part` may no longer be used, so
        // the search for leftover relays goes through the registry component instead.
        rig.world.Step();
        EXPECT_TRUE(rig.registry->GetComponents<ZyvoGrabbableEvents>().empty());
    }
}

TEST(Grabbable, AHandOfAnotherClassIsReportedAsNullAndGetsNoBeforeGrab) {
    GrabRig rig;
    // A hand of the base class only. Grab and release still reach the listeners, but with null in
    // place of the hand, so a listener must check before using it; the registry values do not
    // depend on the hand's class.
    Vr::Grabber* plain = nullptr;
    rig.world.Build([&] { plain = &rig.world.Create("PlainHand").AddComponent<Vr::Grabber>(); });
    auto values = LogValues(*rig.registry);
    plain->GrabGrabbable(*rig.part);
    plain->TryRelease();
    EXPECT_EQ(rig.journal, (Strings{"grab null", "release null"}));
    EXPECT_EQ(values->Of("Part"), (Strings{"GRABBED", "RELEASED"}));
}

TEST(Grabbable, TheReferenceManagerListsWhatTheTrainingHandsHold) {
    GrabRig rig;
    Training::DocentraSDKReferenceManager* references = nullptr;
    rig.world.Build([&] {
        references =
            &rig.world.Create("References").AddComponent<Training::DocentraSDKReferenceManager>([&](auto& m) {
                m._leftGrabber = rig.left;
                m._rightGrabber = rig.right;
            });
    });
    // Empty hands add no null entries to the list; later the free left hand likewise leaves the
    // right hand's part as the only element.
    EXPECT_TRUE(references->GetHeldGrabbables().empty());
    rig.right->GrabGrabbable(*rig.part);
    EXPECT_EQ(references->GetHeldGrabbables(), (std::vector<Training::IZyvoGrabbable*>{rig.part}));
    EXPECT_EQ(references->RightGrabber()->HeldGrabbable(), rig.part);
}

TEST(Grabbable, StartBuildsThePivotAndReportsTheStackingMarker) {
    // Counted from the setup callback because the event is raised while the rig is being built; a
    // listener added afterwards would miss it. Declared before the rig so that it outlives the
    // listener that refers to it.
    int initialized = 0;
    GrabRig rig(
        [&](ZyvoGrabbable& g) {
            g._automaticallyAddHaptics = true;
            g.OnInitialized.Add([&] { ++initialized; });
        },
        [](SceneObject& part) { part.AddComponent<GrabbableStackingObject>(); });
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(rig.part->CanStack());
    // An ASSERT rather than an EXPECT, since the lines below dereference the pivot.
    ASSERT_NE(rig.part->_helperTransform.Get(), nullptr);
    EXPECT_EQ(rig.part->_helperTransform->Name(), "HelperTransform");
    EXPECT_TRUE(
        HasAll(rig.part->_helperTransform->GetSceneObject().GetHideFlags(), HideFlags::HideInHierarchy));
    ASSERT_NE(rig.part->_grabbableHaptics.Get(), nullptr);
    EXPECT_TRUE(rig.part->_grabbableHaptics->hapticsOnCollision);
    EXPECT_EQ(rig.part->EventListeners().size(), 1u);  // the haptics are no listener
}

TEST(Grabbable, GrabSettingsRoundTripThroughTheSavedSceneState) {
    GrabRig rig([](ZyvoGrabbable& g) {
        g.grabPhysics = GrabPhysics::Kinematic;
        g.grabMechanic = Vr::GrabMechanic::Precise;
        g.holdType = Vr::HoldType::Toggle;
        g.parentHandModel = true;
        g.forceDisableKinematicOnDrop = true;
        g.canBeDropped = false;
        g.breakDistance = 0.75f;
        g.grabSpeed = 3.5f;
        g.customHandPose = 4;
    });
    // Set after the rig is built, together with the dual grab offsets, since these are state of
    // the running part rather than settings.
    rig.part->SetIsKinematicOnDrop(true);
    rig.part->_dualGrabPosition = Vector3{1, 2, 3};
    rig.part->_dualGrabRotation = Quaternion::AngleAxis(40, Vector3::Up());

    Training::ActivityPartSaveData parent;
    Training::ObjectReferenceStructure structure;
    // Filled by SaveData through the reference; the cast below checks that the part chose its own
    // record type.
    std::shared_ptr<Training::ZyvoComponentSaveData> record;
    Training::DocentraSDKExtensionMethods::SaveData(*rig.part, parent, structure, "", "", record);
    ASSERT_NE(std::dynamic_pointer_cast<Training::ZyvoGrabbableSaveData>(record), nullptr);
    Training::ComponentRecordDictionary dictionary;
    dictionary.Add("grabbable", record);
    // Goes through written XML and back, so a field that the format does not carry would be lost
    // here and show up in the comparisons below.
    auto read = Training::SaveDataXml::Read(Training::SaveDataXml::Write(dictionary));
    auto restored = read->Dictionary().at("grabbable");

    // Built without any of the settings above, so that what it shows afterwards comes from the
    // record.
    ZyvoGrabbable* other = nullptr;
    rig.world.Build([&] { other = &rig.world.Create("Other").AddComponent<ZyvoGrabbable>(); });
    Training::DocentraSDKExtensionMethods::LoadData(other, restored, parent, structure);
    EXPECT_EQ(other->grabPhysics, GrabPhysics::Kinematic);
    EXPECT_EQ(other->grabMechanic, Vr::GrabMechanic::Precise);
    EXPECT_EQ(other->holdType, Vr::HoldType::Toggle);
    EXPECT_TRUE(other->parentHandModel);
    EXPECT_TRUE(other->forceDisableKinematicOnDrop);
    EXPECT_FALSE(other->canBeDropped);
    EXPECT_FLOAT_EQ(other->breakDistance, 0.75f);
    EXPECT_FLOAT_EQ(other->grabSpeed, 3.5f);
    EXPECT_EQ(other->customHandPose, 4);
    EXPECT_TRUE(other->IsKinematicOnDrop());
    EXPECT_TRUE(other->WasKinematic());
    EXPECT_EQ(other->_dualGrabPosition, Vector3(1, 2, 3));
    EXPECT_EQ(other->_dualGrabRotation, Quaternion::AngleAxis(40, Vector3::Up()));
    EXPECT_TRUE(other->Enabled());

    // A record of another kind, or one with a grab physics beyond the known ones, changes nothing of it.
    Training::ZyvoDocentraSDKObjectSaveData foreign;
    // The wrong record type is refused with an error instead of an exception, and the component
    // keeps its values.
    other->LoadComponentData(foreign, parent, structure);
    // The cast shares the object with `restored`, so the edits below change that record in place.
    // `other` has already been loaded and compared by then.
    auto broken = std::dynamic_pointer_cast<Training::ZyvoGrabbableSaveData>(restored);
    broken->_GrabPhysics = 9;
    // This flag is still taken from the record although its grab physics is refused: the component
    // ends up disabled while `grabPhysics` stays Kinematic.
    broken->_enabled = false;
    other->LoadComponentData(*broken, parent, structure);
    EXPECT_EQ(other->grabPhysics, GrabPhysics::Kinematic);
    EXPECT_FALSE(other->Enabled());
    EXPECT_TRUE(rig.world.Console().Contains(LogType::Error, "takes ZyvoGrabbableSaveData only"));
    EXPECT_TRUE(rig.world.Console().Contains(LogType::Error, "out of range"));
}

TEST(GrabbableEvents, TriggerUpFollowsATriggerDownOfTheSameSide) {
    GrabRig rig;
    auto* relay = rig.part->GetComponent<ZyvoGrabbableEvents>();
    ASSERT_NE(relay, nullptr);
    Strings events;
    relay->OnTriggerDownEvent.Add([&](Vr::Grabber* hand) { events.push_back("down " + hand->Name()); });
    relay->OnTriggerUpEvent.Add([&](Vr::Grabber* hand) { events.push_back("up " + hand->Name()); });

    // Through the controller while the right hand holds the part.
    rig.right->GrabGrabbable(*rig.part);
    // Each change of the trigger gets a step of its own. Without the step in between, the release
    // would overwrite the press before the hand had read it.
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, 1.0f);
    rig.world.Step();
    Xr::XrFeed::SetFeature(rig.rightDevice, Xr::CommonUsages::trigger, 0.0f);
    rig.world.Step();
    EXPECT_EQ(events, (Strings{"down RightHand", "up RightHand"}));

    // The current hand changes sides between the press and the release: nothing is raised.
    events.clear();
    // Called directly from here on, so that the current hand can be changed between press and
    // release. The right hand is current and its press is recorded for the right side.
    relay->OnTriggerDown();
    relay->OnGrab(*rig.left);
    // The left hand is current now and has no recorded press, so nothing is raised, and the right
    // side's press stays recorded.
    relay->OnTriggerUp();
    EXPECT_TRUE(relay->_rightControllerTriggerDown);
    // With the right hand current again its pending press is matched: the release is raised once
    // and the record cleared.
    relay->OnGrab(*rig.right);
    relay->OnTriggerUp();
    EXPECT_EQ(events, (Strings{"down RightHand", "up RightHand"}));
    EXPECT_FALSE(relay->_rightControllerTriggerDown);
}

TEST(GrabbableEvents, OnlyRecordedHandsAreReleasedEachOnce) {
    GrabRig rig;
    auto* relay = rig.part->GetComponent<ZyvoGrabbableEvents>();
    Strings released;
    // Three direct calls and one real release lead to a single entry. The relay reports a hand
    // only if it was recorded at a grab and has since let go, and forgets it once reported.
    relay->OnObjectRelease.Add([&](Vr::Grabber* hand) { released.push_back(hand->Name()); });
    relay->OnRelease();  // nobody recorded
    rig.left->GrabGrabbable(*rig.part);
    relay->OnRelease();  // the recorded hand still holds
    rig.left->TryRelease();
    relay->OnRelease();  // already reported
    EXPECT_EQ(released, (Strings{"LeftHand"}));
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing
