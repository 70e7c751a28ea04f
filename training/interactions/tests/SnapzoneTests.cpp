/*
 * Checks when a snap zone takes a part and what state the part, its body and the zone are left in.
 * Tests carry a part into the zone with a hand and let go, or call the zone's snap methods
 * directly, then compare the snapped object, the part's parent and body flags, and the scene's
 * event log. Each test, and each case of the table, builds its own scene, because snapping closes
 * the zone and removal puts its trigger to sleep. Carrying matters as much as releasing: a release
 * counts only for a part the zone noted when it entered.
 */
#include <gtest/gtest.h>

#include "training/interactions/tests/ZoneScene.hpp"

namespace Zyvo::Interactions::Testing {
namespace {

const Vector3 ZoneAt(0, 1, 2);
// Nearly 3 m from the zone, so that carrying a part here takes it out of the trigger.
const Vector3 Away(2, 1, 0);

TEST(Snapzone, AListedPartLetGoInsideSnapsToThePointAndAGrabOutPutsTheTriggerToSleep) {
    ZoneScene scene;
    ZyvoSnapzone& zone = scene.MakeSnapzone("Zone", ZoneAt, {});
    // Logging starts before the part arrives so that the value set at the snap is caught.
    auto values = LogValues(scene.Registry(zone));
    ZyvoGrabbable& part = *scene.rig.part;
    Rigidbody& body = *part.RigidBody();
    // Switched on before the snap so that the check after the removal has a setting to find again
    // on the part.
    body.SetUseGravity(true);
    scene.Carry(*scene.rig.right, part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);

    EXPECT_EQ(zone.CurrentSnappedObject(), &part);
    EXPECT_EQ(part.GetTransform().Parent(), zone._snapTransform.Get());
    EXPECT_EQ(part.GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(part.IsKinematicOnDrop());
    // An occupied zone closes itself; taking the part out opens it again.
    EXPECT_FALSE(zone._IsActive);
    EXPECT_EQ(values->Of("Zone"), (Strings{"SNAPPED"}));

    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, part));  // out again
    EXPECT_EQ(zone.CurrentSnappedObject(), nullptr);
    EXPECT_EQ(part.GetTransform().Parent(), nullptr);
    // With no remembered parent and the kinematic state overridden, the next drop leaves the part
    // free instead of returning it to the snap point.
    EXPECT_EQ(part.OriginalParent(), nullptr);
    EXPECT_TRUE(part.forceDisableKinematicOnDrop);
    EXPECT_TRUE(part.UseGravityOnDrop());
    EXPECT_TRUE(zone._IsActive);
    // The zone is open but its trigger sleeps, so the two states are separate. Without the sleep,
    // a part just pulled out could snap back while still inside.
    EXPECT_TRUE(zone._triggerSleep);

    // Still inside and asleep: letting go does not snap, nor does leaving and coming back.
    scene.rig.world.Step();
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_EQ(zone.CurrentSnappedObject(), nullptr);
    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, part));
    scene.Carry(*scene.rig.right, part, Away);
    scene.Carry(*scene.rig.right, part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_EQ(zone.CurrentSnappedObject(), nullptr);
    // Held through the wait, so the zone wakes with the part in the hand and cannot take it on
    // waking.
    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, part));

    // Awake again after three seconds: the part snaps when it comes back in and is let go.
    scene.rig.world.StepSeconds(3);
    EXPECT_FALSE(zone._triggerSleep);
    scene.Carry(*scene.rig.right, part, Away);
    scene.Carry(*scene.rig.right, part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_EQ(zone.CurrentSnappedObject(), &part);
    // The two releases during the sleep leave no entry, and neither do the grips that follow them.
    // Only the first snap, its removal and the last snap are logged.
    EXPECT_EQ(scene.events,
              (Strings{"snapped Part RightHand", "removed Part RightHand", "snapped Part RightHand"}));
}

TEST(Snapzone, APartThatEntersAndLeavesWithoutBeingLetGoSnapsWhenItComesBackAndIsLetGo) {
    ZoneScene scene;
    ZyvoSnapzone& zone = scene.MakeSnapzone("Zone", ZoneAt, {});
    ZyvoGrabbable& part = *scene.rig.part;
    scene.Carry(*scene.rig.right, part, ZoneAt);
    scene.Carry(*scene.rig.right, part, Away);
    // Leaving must drop the part's entry. A leftover one would let the release 3 m away count as a
    // release inside the zone.
    EXPECT_TRUE(zone._collidersPerGrabbableDic.empty());
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_EQ(zone.CurrentSnappedObject(), nullptr);
    scene.Carry(*scene.rig.right, part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_EQ(zone.CurrentSnappedObject(), &part);
}

TEST(Snapzone, ThePartsTheZoneIgnores) {
    struct Case {
        const char* name;
        std::function<void(ZoneScene&, ZyvoSnapzone&)> before;
    };
    // Each case changes one condition, between the zone's creation and the part's arrival, in a
    // setup that would otherwise snap.
    const Case cases[] = {
        {"not listed", [](ZoneScene& s, ZyvoSnapzone& z) { z._targets = {s.other}; }},
        {"closed from outside", [](ZoneScene&, ZyvoSnapzone& z) { z._IsActive = false; }},
        {"asleep",
         [](ZoneScene& s, ZyvoSnapzone& z) {
             // Starts the sleep directly, so the zone is asleep without a snap and a removal
             // before it.
             z.StartCoroutine(z.OnRemoveTriggerSleep());
             (void)s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene scene;
        ZyvoSnapzone& zone = scene.MakeSnapzone("Zone", ZoneAt, {});
        c.before(scene, zone);
        scene.Carry(*scene.rig.right, *scene.rig.part, ZoneAt);
        scene.rig.Ungrip(*scene.rig.right);
        EXPECT_EQ(zone.CurrentSnappedObject(), nullptr);
        EXPECT_TRUE(scene.events.empty());
    }
}

TEST(Snapzone, ASecondPartLetGoWhileThePointIsTakenIsRefused) {
    ZoneScene scene;
    ZyvoSnapzone& zone = scene.MakeSnapzone("Zone", ZoneAt, [&](ZyvoSnapzone& z) {
        z._targets = {scene.rig.part, scene.other};
    });
    // Offset by 0.1 so that the two parts do not coincide while both are inside the trigger. Being
    // noted first must not win: the zone takes the part that is let go.
    scene.Carry(*scene.rig.left, *scene.other, ZoneAt + Vector3(0.1f, 0, 0));  // tracked first
    scene.Carry(*scene.rig.right, *scene.rig.part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_EQ(zone.CurrentSnappedObject(), scene.rig.part);
    scene.rig.Ungrip(*scene.rig.left);
    EXPECT_EQ(zone.CurrentSnappedObject(), scene.rig.part);
    EXPECT_EQ(scene.other->GetTransform().Parent(), nullptr);
    // A refusal leaves the second part as it was: no parent, body not kinematic, no event.
    EXPECT_FALSE(scene.other->RigidBody()->IsKinematic());
    EXPECT_EQ(scene.events, (Strings{"snapped Part RightHand"}));
}

TEST(Snapzone, AForcingZoneTakesAHeldPartOutOfTheHand) {
    ZoneScene scene;
    ZyvoSnapzone& zone =
        scene.MakeSnapzone("Zone", ZoneAt, [](ZyvoSnapzone& z) { z._forceSnapOnTriggerEnter = true; });
    // No release follows. Entering alone makes the zone snap the part and empty the hand, and the
    // event still names the hand that held it.
    scene.Carry(*scene.rig.right, *scene.rig.part, ZoneAt);
    EXPECT_EQ(zone.CurrentSnappedObject(), scene.rig.part);
    EXPECT_FALSE(scene.rig.right->HoldingItem());
    EXPECT_EQ(scene.events, (Strings{"snapped Part RightHand"}));
}

TEST(Snapzone, APartWithoutABodyIsPlacedButNotHeld) {
    ZoneScene scene;
    // Removed immediately, because the snap is requested in the same frame and has to find no
    // body.
    Object::DestroyImmediate(scene.other->RigidBody());
    ZyvoSnapzone& zone = scene.MakeSnapzone("Zone", ZoneAt, {});
    zone.SnapObjectToZone(nullptr, *scene.other);
    EXPECT_EQ(scene.other->GetTransform().Parent(), zone._snapTransform.Get());
    // The part is parented to the snap point, but without a body the snap is not completed: the
    // zone stays open, records nothing and raises no event.
    EXPECT_TRUE(zone._IsActive);
    EXPECT_EQ(zone.CurrentSnappedObject(), nullptr);
    EXPECT_TRUE(scene.events.empty());
}

TEST(Snapzone, APartNotGrabbableWhenSnappedStaysForGood) {
    ZoneScene scene;
    ZyvoSnapzone& zone =
        scene.MakeSnapzone("Zone", ZoneAt, [](ZyvoSnapzone& z) { z._isGrabbableWhenSnapped = false; });
    ZyvoGrabbable& part = *scene.rig.part;
    zone.ForceSnapObjectToZone(part);
    // The snap turns off both the grab physics and the component itself, so the later grip fails.
    EXPECT_EQ(part.grabPhysics, Vr::GrabPhysics::None);
    EXPECT_FALSE(part.Enabled());
    EXPECT_FALSE(scene.rig.GripAt(*scene.rig.right, part));
    EXPECT_FALSE(scene.rig.right->HoldingItem());
    // No hand took part in a forced snap, so the event carries a null hand.
    EXPECT_EQ(scene.events, (Strings{"snapped Part null"}));
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing
