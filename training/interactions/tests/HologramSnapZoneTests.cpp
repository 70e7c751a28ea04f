/*
 * Drives hologram snap zones with simulated hands and physics steps, and checks how they take,
 * hold, free, save and restore a part; a last test covers how a collider-ignoring component fills
 * its list. The snap tests build their own ZoneScene, and the function given to MakeZone sets the
 * zone's fields before the zone wakes, so set-up warnings and snaps on start already follow them.
 * A part gets into a zone either by Carry followed by Ungrip, or without a hand by
 * ForceSnapObjectToZone, in which case the event text says null where a hand would be named.
 * Results are read from the zone and part, from scene.events and from the log made by LogValues,
 * which has to be attached before the action it should record.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshFilter.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "training/interactions/tests/ZoneScene.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"
#include "training/runtime/SaveDataXml.hpp"

namespace Zyvo::Interactions::Testing {
namespace {

using Zone = ZyvoHologramSnapZone;
// Most tests put the zone under test at ZoneAt. Away is far enough off that a part carried there
// has left the zone, which the exit event in the first test confirms.
const Vector3 ZoneAt(0, 1, 2);
const Vector3 Away(2, 1, 0);

// Dereferences the zone's clone transform without a check, so call it only on a zone that already
// has its hologram.
Transform& Hologram(Zone& zone) { return *zone._cloneTransform; }

// Runs one full cycle: in by hand, snapped on release, grabbed out, carried off and dropped. The
// state is checked both while snapped and after the grab, because the grab has to undo what the
// snap changed on the part.
TEST(HologramSnapZone, ATargetLetGoInsideSnapsOntoTheHologramAndAGrabTakesItOutAgain) {
    ZoneScene scene;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, {});
    auto values = LogValues(zone, *scene.rig.registry);
    ZyvoGrabbable& part = *scene.rig.part;
    scene.Carry(*scene.rig.right, part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);

    EXPECT_TRUE(zone.IsSnapped());
    EXPECT_EQ(zone.SnappedObject(), &part);
    EXPECT_EQ(part.GetTransform().Position(), Hologram(zone).Position());
    EXPECT_EQ(part.GetTransform().Rotation(), Hologram(zone).Rotation());
    EXPECT_TRUE(part.RigidBody()->IsKinematic());
    EXPECT_TRUE(part.IsKinematicOnDrop());
    EXPECT_TRUE(part.IsSnappedInSnapzoneOrJoint());
    // The hologram hides while its place is taken and the zone stops accepting parts; both come
    // back with the grab below.
    EXPECT_FALSE(Hologram(zone).GetSceneObject().ActiveSelf());
    EXPECT_FALSE(zone._canSnap);

    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, part));  // grabbed out
    EXPECT_FALSE(zone.IsSnapped());
    EXPECT_EQ(zone.SnappedObject(), nullptr);
    EXPECT_FALSE(part.RigidBody()->IsKinematic());  // as before the snap
    EXPECT_FALSE(part.IsKinematicOnDrop());
    EXPECT_FALSE(part.IsSnappedInSnapzoneOrJoint());
    EXPECT_TRUE(Hologram(zone).GetSceneObject().ActiveSelf());
    EXPECT_TRUE(zone._canSnap);
    scene.Carry(*scene.rig.right, part, Away);
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_FALSE(part.RigidBody()->IsKinematic());

    // The whole list is compared, so an extra or repeated event fails too. The removal precedes
    // the exit because the grab happens while the part is still inside, and the later Carry takes
    // it out.
    EXPECT_EQ(scene.events, (Strings{"entered Zone Part RightHand", "snapped Zone Part RightHand",
                                     "removed Zone Part RightHand", "exited Zone Part RightHand"}));
    EXPECT_EQ(values->Of("Zone"), (Strings{"SNAPPED", "UNSNAPPED"}));
    // Two grips and two openings of the hand give four values. The snap and the removal add none
    // of their own to the part's log, and carrying a part that is already held does not report a
    // second grab.
    EXPECT_EQ(values->Of("Part"), (Strings{"GRABBED", "RELEASED", "GRABBED", "RELEASED"}));
}

// Offers the scene's other part to a zone and varies the target type, whether that part is listed
// and whether another zone holds it. A single zone goes by its one target and leaves its list
// aside, which the first row shows by listing the part in vain.
TEST(HologramSnapZone, AZoneTakesOnlyItsOwnFreeTargets) {
    struct Case {
        const char* name;
        Zone::TargetType type;
        bool otherListed, otherHeldElsewhere;
        bool snapped;
    };
    const Case cases[] = {
        {"single ignores a listed member", Zone::TargetType::Single, true, false, false},
        {"multiple takes a listed member", Zone::TargetType::Multiple, true, false, true},
        {"multiple ignores what another zone holds", Zone::TargetType::Multiple, true, true, false},
        {"multiple ignores the unlisted", Zone::TargetType::Multiple, false, false, false},
    };
    // A new scene per row keeps held parts and logged events from reaching the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene scene;
        Zone& zone = scene.MakeZone("Zone", ZoneAt, [&](Zone& z) {
            z._targetType = c.type;
            if (c.otherListed) z._targets = {scene.rig.part, scene.other};
            if (!c.otherListed) z._targets = {scene.rig.part};
        });
        if (c.otherHeldElsewhere) {
            // Held for good by another zone, then pushed into this one.
            Zone& shelf = scene.MakeZone("Shelf", {-2, 1, 2}, [&](Zone& z) {
                // The shelf's part is not grabbable, so no hand could carry it over; the test
                // moves its transform instead.
                z._target = scene.other;
                z._isGrabbableWhenSnapped = false;
            });
            shelf.ForceSnapObjectToZone(scene.other);
            // The shelf's own snap has logged events by now. Without clearing them, the check for
            // an empty list below would fail although the zone under test did nothing.
            scene.events.clear();
            scene.other->GetTransform().SetPosition(ZoneAt);
            scene.rig.world.Step(2);
            // No hand releases the part here, so the snap is requested directly, with null for the
            // hand. The refusal therefore comes from the snap itself and not from a missing
            // release.
            zone.SnapTargetToZone(nullptr, *scene.other);
        } else {
            scene.Carry(*scene.rig.left, *scene.other, ZoneAt);
            scene.rig.Ungrip(*scene.rig.left);
        }
        EXPECT_EQ(zone.SnappedObject() == scene.other, c.snapped);
        // A refused part must leave no trace at all: not even an entered event is logged for it.
        EXPECT_EQ(scene.events.empty(), !c.snapped);
    }
}

// Links two zones to each other and fills them one after the other. The group value must come from
// the zone that fills the last gap, not from the one that was filled first.
TEST(HologramSnapZone, TheZoneThatCompletesItsGroupReportsIt) {
    ZoneScene scene;
    Zone* first = nullptr;
    Zone* second = nullptr;
    auto group = [&](Zone& z) {
        z._targetType = Zone::TargetType::Multiple;
        z._targets = {scene.rig.part, scene.other};
    };
    first = &scene.MakeZone("First", ZoneAt, group);
    second = &scene.MakeZone("Second", {0, 1, 3}, group);
    // The links are set after both zones exist, since each one needs the other's address.
    first->_linkedSnapZones = {second};
    second->_linkedSnapZones = {first};
    Zone& alone = scene.MakeZone("Alone", {0, 1, 4}, group);
    alone._targets = {scene.rig.part, scene.other};
    auto values = LogValues(*first, *second, alone);

    first->ForceSnapObjectToZone(scene.rig.part);
    // Second is still empty, so First reports its own snap and nothing about the group.
    EXPECT_EQ(values->Of("First"), (Strings{"SNAPPED"}));
    second->ForceSnapObjectToZone(scene.other);
    EXPECT_EQ(values->Of("Second"), (Strings{"SNAPPED", "GROUPSNAPPED"}));
    // The event names the completing zone and its part, with null for the missing hand. Counting
    // to exactly 1 catches a group that is reported by both linked zones.
    EXPECT_EQ(std::count(scene.events.begin(), scene.events.end(), "group Second Other null"), 1);

    // A zone without links completes its group with every snap.
    first->ReleaseTargetFromSnap();
    // The part had to be released from First beforehand, because a zone does not take what another
    // one holds.
    alone.ForceSnapObjectToZone(scene.rig.part);
    EXPECT_EQ(values->Of("Alone"), (Strings{"SNAPPED", "GROUPSNAPPED"}));
}

TEST(HologramSnapZone, OnlyAReleaseWhileThePartIsInsideAnOpenZoneSnapsIt) {
    struct Case {
        const char* name;
        // Runs after the right hand has brought the part into the zone and before that hand opens,
        // so it is the one thing that differs between the rows.
        std::function<void(ZoneScene&, Zone&)> between;
        bool snaps;
    };
    const Case cases[] = {
        {"released inside", [](ZoneScene&, Zone&) {}, true},
        {"released after leaving", [](ZoneScene& s, Zone&) { s.Carry(*s.rig.right, *s.rig.part, Away); },
         false},
        // Another target still inside must not keep the first one subscribed once it has left.
        {"left while another stays",
         [](ZoneScene& s, Zone&) {
             s.Carry(*s.rig.left, *s.other, ZoneAt + Vector3(0.21f, 0, 0));  // beside the part, still inside
             s.Carry(*s.rig.right, *s.rig.part, Away);
         },
         false},
        {"zone deactivated", [](ZoneScene&, Zone& z) { z.Deactivate(); }, false},
        {"trackers reset", [](ZoneScene&, Zone& z) { z.ResetCollidersInZone(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZoneScene scene;
        Zone& zone = scene.MakeZone("Zone", ZoneAt, [&](Zone& z) {
            z._targetType = Zone::TargetType::Multiple;
            z._targets = {scene.rig.part, scene.other};
        });
        auto values = LogValues(zone);
        scene.Carry(*scene.rig.right, *scene.rig.part, ZoneAt);
        c.between(scene, zone);
        // The hand opens wherever the row left it. After a row that carried the part off, this is
        // a release at Away, outside the zone.
        scene.rig.Ungrip(*scene.rig.right);
        EXPECT_EQ(zone.SnappedObject() == scene.rig.part, c.snaps);
        // The empty log also rules out that the zone took the other part instead. In the row that
        // brings it in, the left hand never opens, so it is inside but not released.
        EXPECT_EQ(values->Of("Zone").empty(), !c.snaps);
    }
}

// The right hand is never told to open in this test. The snap on entry has to empty the hand
// itself, and the zone still remembers which hand it was.
TEST(HologramSnapZone, AForcingZoneTakesAHeldTargetOutOfTheHandOnEntry) {
    ZoneScene scene;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) { z._forceSnapOnTriggerEnter = true; });
    scene.rig.part->RigidBody()->SetIsKinematic(true);  // before the grab: the drop state is kinematic
    scene.Carry(*scene.rig.right, *scene.rig.part, ZoneAt);
    EXPECT_TRUE(zone.IsSnapped());
    EXPECT_FALSE(scene.rig.right->HoldingItem());
    EXPECT_EQ(zone.PreviousGrabber(), scene.rig.right);
    // Records the body's state from before the grab, which was set to kinematic above. It is what
    // the zone has to give back later, so it must not be read as a side effect of the snap.
    EXPECT_TRUE(zone._wasKinematic);
    EXPECT_EQ(scene.events, (Strings{"entered Zone Part RightHand", "snapped Zone Part RightHand"}));
}

// Turns on both collider options and forbids grabbing, then checks that one release without a hand
// puts back the collider's two flags, the part's enabled state and the body.
TEST(HologramSnapZone, ReleasingWithoutAHandRestoresThePartAsBeforeTheSnap) {
    ZoneScene scene;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) {
        z._disableCollidersOnSnap = true;
        z._setCollidersToTriggers = true;
        z._isGrabbableWhenSnapped = false;
    });
    auto values = LogValues(zone);
    ZyvoGrabbable& part = *scene.rig.part;
    zone.ForceSnapObjectToZone(&part);
    auto* collider = part.GetComponent<BoxCollider>();
    // The two options add up on the same collider: it is disabled and a trigger at once, so the
    // release has two separate flags to restore.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_FALSE(part.Enabled());
    zone.SetTarget(scene.other);  // ignored while snapped
    EXPECT_EQ(zone.Target(), &part);

    zone.ReleaseTargetFromSnap();
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_TRUE(part.Enabled());
    EXPECT_FALSE(part.RigidBody()->IsKinematic());
    EXPECT_FALSE(part.IsKinematicOnDrop());  // the part falls after its next drop, as before the snap
    EXPECT_EQ(scene.events.back(), "removed Zone Part null");
    EXPECT_EQ(values->Of("Zone"), (Strings{"SNAPPED", "UNSNAPPED"}));
    zone.ReleaseTargetFromSnap();  // nothing snapped: nothing happens
    // Still the two values from before: the second release found nothing snapped and must not
    // report UNSNAPPED again.
    EXPECT_EQ(values->Of("Zone").size(), 2u);
}

// Guards against a hand's throwing speed surviving the snap. A part freed later without a hand
// must not fly off with the speed of the hand that once let it go.
TEST(HologramSnapZone, APartFreedWithoutAHandStaysWhereItWasLetGo) {
    ZoneScene scene;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, {});
    ZyvoGrabbable& part = *scene.rig.part;
    // Swung into the zone fast and let go there: the hand's speed is what a throw would give it.
    scene.Carry(*scene.rig.right, part, ZoneAt - Vector3(0, 0, 0.15f));
    scene.rig.MoveHand(*scene.rig.right, ZoneAt);
    // Confirms the premise. If the hand were slow, the zero velocity expected below would prove
    // nothing.
    ASSERT_GT(scene.rig.right->GetGrabberAveragedVelocity().Magnitude(), 1);
    scene.rig.Ungrip(*scene.rig.right);
    ASSERT_TRUE(zone.IsSnapped());
    // Taken after the snap, so this is the place the zone gave the part and not the spot where the
    // hand opened.
    Vector3 at = part.GetTransform().Position();
    zone.ReleaseTargetFromSnap();
    // Ten steps give any leftover velocity time to show up as a change of position.
    scene.rig.world.Step(10);
    EXPECT_EQ(part.RigidBody()->Velocity(), Vector3::Zero());
    EXPECT_NEAR(Vector3::Distance(part.GetTransform().Position(), at), 0, 1e-4f);
}

TEST(HologramSnapZone, AGrabOutGivesThePartItsCollidersBackAndKeepsItsParent) {
    ZoneScene scene;
    Transform* shelf = nullptr;
    scene.rig.world.Build([&] { shelf = &scene.rig.world.Create("Shelf").GetTransform(); });
    ZyvoGrabbable& part = *scene.rig.part;
    // The parent is set before the snap, so the check at the end can tell the part's own parent
    // from anything the snap attached it to.
    part.GetTransform().SetParent(shelf, true);
    // Its colliders become triggers, which the hand's reach still finds.
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) { z._setCollidersToTriggers = true; });
    zone.ForceSnapObjectToZone(&part);
    auto* collider = part.GetComponent<BoxCollider>();
    ASSERT_TRUE(collider->IsTrigger());
    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, part));
    EXPECT_TRUE(collider->Enabled());
    EXPECT_FALSE(collider->IsTrigger());
    // Once the colliders are restored the list must be empty, or a later snap would start with
    // entries left from this one.
    EXPECT_TRUE(zone._disabledColliderList.empty());
    EXPECT_EQ(part.OriginalParent(), shelf);
}

// Changes the setting while a part is already snapped. The zone must adjust that part and its own
// grab subscription right away, not at the next snap.
TEST(HologramSnapZone, IsGrabbableWhenSnappedAppliesAtOnceToTheSnappedPart) {
    ZoneScene scene;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) { z._disableCollidersOnSnap = true; });
    ZyvoGrabbable& part = *scene.rig.part;
    zone.ForceSnapObjectToZone(&part);
    zone.SetIsGrabbableWhenSnapped(false);
    EXPECT_FALSE(part.Enabled());
    // With grabbing off the zone must also stop listening for the grab, not merely disable the
    // part.
    EXPECT_FALSE(part.OnObjectGrab.Contains(&zone, "OnGrabAfterSnap"));
    zone.SetIsGrabbableWhenSnapped(true);
    // The repeated call must not subscribe a second time. Two subscriptions would log the removal
    // twice, which the count of 1 at the end would catch.
    zone.SetIsGrabbableWhenSnapped(true);
    EXPECT_TRUE(part.Enabled());
    // The zone is set to disable colliders on snap, yet making the part grabbable has to enable
    // this one again; a hand could not reach the part otherwise.
    EXPECT_TRUE(part.GetComponent<BoxCollider>()->Enabled());
    ASSERT_TRUE(scene.rig.GripAt(*scene.rig.right, part));
    EXPECT_EQ(std::count(scene.events.begin(), scene.events.end(), "removed Zone Part RightHand"), 1);
}

TEST(HologramSnapZone, WithoutFeedbackTheHologramIsInvisibleButWorksAndDeactivateRestoresItsLook) {
    ZoneScene scene;
    // This setting is static and outlives the scene. It is switched off before the zone is made,
    // so the zone is without feedback from its set-up on.
    Training::DocentraConfiguration::ShowFeedback = false;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) { z._snapableOnStart = false; });
    // The argument includes inactive objects, which matters because this zone starts closed and
    // its hologram may not be active yet.
    auto* look = Hologram(zone).GetSceneObject().GetComponentInChildren<MeshRenderer>(true);
    EXPECT_FALSE(zone._canSnap);
    zone.Activate();
    zone.Activate();  // twice: the look to restore is still the first one
    EXPECT_TRUE(Hologram(zone).GetSceneObject().ActiveSelf());
    // Without feedback only the renderer is switched off while the object stays active, so the
    // zone can still take a part, as the carry below shows.
    EXPECT_FALSE(look->Enabled());
    scene.Carry(*scene.rig.right, *scene.rig.part, ZoneAt);
    scene.rig.Ungrip(*scene.rig.right);
    EXPECT_TRUE(zone.IsSnapped());
    zone.ReleaseTargetFromSnap();
    zone.Deactivate();
    // Deactivating swaps the two: the renderer gets its first state back and the object itself
    // goes inactive.
    EXPECT_TRUE(look->Enabled());
    EXPECT_FALSE(Hologram(zone).GetSceneObject().ActiveSelf());
    // Put back for the tests that follow. The checks above use EXPECT, which carries on after a
    // failure; an ASSERT would return early and skip this line.
    Training::DocentraConfiguration::ShowFeedback = true;
}

// Without a rigid body the snap moves the part but does not make the zone snapped: it stays open
// and reports nothing. The part still counts as held, so a second zone refuses it.
TEST(HologramSnapZone, APartWithoutABodyIsOnlyPlacedButCountsAsHeld) {
    ZoneScene scene;
    // Destroyed at once and before the zones are made, so no zone ever sees the part with a body.
    Object::DestroyImmediate(scene.other->RigidBody());
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [&](Zone& z) { z._target = scene.other; });
    Zone& next = scene.MakeZone("Next", {0, 1, 3}, [&](Zone& z) { z._target = scene.other; });
    auto values = LogValues(zone, next);
    zone.ForceSnapObjectToZone(scene.other);
    EXPECT_EQ(scene.other->GetTransform().Position(), Hologram(zone).Position());
    EXPECT_FALSE(zone.IsSnapped());
    EXPECT_TRUE(zone._canSnap);
    next.ForceSnapObjectToZone(scene.other);
    // The refusal is visible only through this warning, since neither zone logs a value or an
    // event.
    EXPECT_TRUE(scene.rig.world.Console().Contains(LogType::Warning,
                                                   "Snapping skipped, a snapzone has grabbable snapped"));
    EXPECT_TRUE(values->all.empty());
    EXPECT_TRUE(scene.events.empty());
}

// Three zones differ in one setting each. Only the one that disables colliders while its part
// stays grabbable warns; forbidding the grab or using triggers avoids the conflict.
TEST(HologramSnapZone, AZoneThatWouldLeaveAGrabbablePartOutOfReachWarnsAtSetUp) {
    const std::string warning = "disables the colliders of a snapped part that stays grabbable";
    ZoneScene scene;
    scene.MakeZone("Hidden", ZoneAt, [](Zone& z) { z._disableCollidersOnSnap = true; });
    EXPECT_TRUE(
        scene.rig.world.Console().Contains(LogType::Warning, "Snapzone on SceneObject 'Hidden' " + warning));
    scene.MakeZone("Kept", {0, 1, 3}, [](Zone& z) {
        z._disableCollidersOnSnap = true;
        z._isGrabbableWhenSnapped = false;
    });
    scene.MakeZone("Triggers", {0, 1, 4}, [](Zone& z) { z._setCollidersToTriggers = true; });
    EXPECT_FALSE(scene.rig.world.Console().Contains(LogType::Warning, "'Kept' " + warning));
    EXPECT_FALSE(scene.rig.world.Console().Contains(LogType::Warning, "'Triggers' " + warning));
}

// An empty target, a null inside a list and a snap on start with nothing to snap are three
// separate messages, matched by the zone's name.
TEST(HologramSnapZone, CreationReportsMissingTargetsAndASnapOnStartWithoutOne) {
    ZoneScene scene;
    scene.MakeZone("Empty", ZoneAt, [](Zone& z) { z._target.Reset(); });
    scene.MakeZone("Holes", {0, 1, 3}, [&](Zone& z) {
        z._targetType = Zone::TargetType::Multiple;
        z._targets = {scene.rig.part, nullptr};
    });
    scene.MakeZone("Quiet", {0, 1, 4}, [](Zone& z) {
        z._target.Reset();
        // Silences the message about missing targets but not the one about the snap on start, as
        // the last two checks show.
        z._disableUnassignedTargetWarning = true;
        z._snapOnStart = true;
    });
    auto& console = scene.rig.world.Console();
    EXPECT_TRUE(console.Contains(LogType::Error,
                                 "Snapzone on SceneObject 'Empty' has no Target(s) defined on Awake!"));
    EXPECT_TRUE(console.Contains(
        LogType::Error, "Snapzone on SceneObject 'Holes' has null among its Target(s) defined on Awake!"));
    EXPECT_FALSE(console.Contains(LogType::Error, "'Quiet' has no Target(s)"));
    EXPECT_TRUE(console.Contains(LogType::Error, "'Quiet' has no available target to snap on start."));
}

// The snap happens within MakeZone, so the zone already holds the first listed part when the test
// looks. The next free target is then the second one, as a held part is skipped.
TEST(HologramSnapZone, ASnapOnStartTakesTheFirstFreeTarget) {
    ZoneScene scene;
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [&](Zone& z) {
        z._targetType = Zone::TargetType::Multiple;
        z._targets = {scene.rig.part, scene.other};
        z._snapOnStart = true;
    });
    EXPECT_EQ(zone.SnappedObject(), scene.rig.part);
    EXPECT_EQ(zone.GetFirstAvailableTarget(), scene.other);
    // The list of zones is shared by all of them, and the newest is at its back.
    EXPECT_EQ(Zone::HOLOGRAMSNAPZONES().back().Get(), &zone);
}

// Saves a snapped zone to XML in one scene and loads it into a zone of a new scene. The inner
// block destroys the first scene, so just the XML text and the parent record are carried over.
TEST(HologramSnapZone, ASavedSnappedZoneSnapsItsTargetAgainOnRestore) {
    Training::ActivityPartSaveData parent;
    std::string xml;
    {
        ZoneScene scene;
        Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) { z._disableCollidersOnSnap = true; });
        zone.ForceSnapObjectToZone(scene.rig.part);
        Training::ObjectReferenceStructure structure;
        // Registers the part's collider before the save, so the save can name it in the list of
        // disabled colliders.
        structure.AddComponentToDictionary(*scene.rig.part->GetComponent<BoxCollider>());
        std::shared_ptr<Training::ZyvoComponentSaveData> record;
        Training::DocentraSDKExtensionMethods::SaveData(zone, parent, structure, "", "", record);
        auto saved = std::dynamic_pointer_cast<Training::ZyvoHologramSnapzoneSaveData>(record);
        ASSERT_NE(saved, nullptr);
        EXPECT_TRUE(saved->_IsSnapped);
        EXPECT_EQ(saved->_ID, "Zone");
        EXPECT_EQ(saved->DisabledCollidersIDList().size(), 1u);
        // An id that matches nothing must cost an error in the log and no more; the restore still
        // has to end with the part snapped.
        saved->DisabledCollidersIDList().push_back("no such collider");
        Training::ComponentRecordDictionary dictionary;
        dictionary.Add("zone", record);
        xml = Training::SaveDataXml::Write(dictionary);
    }
    ZoneScene scene;
    // The collider option and the id differ from the saved ones on purpose, so the values checked
    // after loading can have come only from the record.
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [](Zone& z) {
        z._disableCollidersOnSnap = false;
        z._id.clear();  // restored from the record
    });
    auto restored = Training::SaveDataXml::Read(xml)->Dictionary().at("zone");
    Training::ObjectReferenceStructure structure;
    scene.rig.part->RigidBody()->SetIsKinematic(true);  // the body as the restore leaves it: snapped
    Training::DocentraSDKExtensionMethods::LoadData(&zone, restored, parent, structure);
    EXPECT_EQ(zone.ID(), "Zone");
    EXPECT_TRUE(zone._disableCollidersOnSnap);
    EXPECT_TRUE(zone.IsSnapped());
    EXPECT_EQ(zone.SnappedObject(), scene.rig.part);
    // The body is kinematic at the moment of loading, so reading it now would give true. The saved
    // false has to win, or a later release would leave the part kinematic.
    EXPECT_FALSE(zone._wasKinematic);  // the state from before the first snap
    EXPECT_TRUE(scene.rig.world.Console().Contains(
        LogType::Error,
        "Trying to restore disabled colliders of ZyvoHologramSnapZone on Zone but one of the colliders is "
        "null. Skipping..."));

    // Restoring again while the only target is held: nothing to snap, said in the log.
    Zone& again = scene.MakeZone("Again", {0, 1, 3}, {});
    // The first zone holds the part, so the same record cannot be applied in full here; the zone
    // stays unsnapped and logs why.
    Training::DocentraSDKExtensionMethods::LoadData(&again, restored, parent, structure);
    EXPECT_FALSE(again.IsSnapped());
    EXPECT_TRUE(scene.rig.world.Console().Contains(LogType::Error, "none of its targets is available"));
}

TEST(HologramSnapZone, TheHologramCopiesThePartsLookAndCollidersAsTriggers) {
    ZoneScene scene;
    Material material;
    ZyvoGrabbable& part = *scene.rig.part;
    scene.rig.world.Build([&] {
        part.GetSceneObject().AddComponent<MeshFilter>();
        // The two slots are empty on purpose: the copy must keep their number and fill both with
        // the zone's material, giving two entries from two.
        part.GetSceneObject().AddComponent<MeshRenderer>().SetSharedMaterials({nullptr, nullptr});
        SceneObject& knob = scene.rig.world.Create("Knob", &part.GetTransform());
        knob.GetTransform().SetLocalPosition({0, 0.2f, 0});
        knob.AddComponent<SphereCollider>().SetRadius(0.05f);
        // Has neither a mesh nor a collider, so a copy of it would add nothing to the hologram and
        // is dropped.
        scene.rig.world.Create("Empty", &part.GetTransform());
        scene.rig.world.Create("Hidden", &part.GetTransform()).SetActive(false);
    });
    Zone& zone = scene.MakeZone("Zone", ZoneAt, [&](Zone& z) { z._cloneMat = &material; });
    zone.MakeHologramCopy(part);
    // Stops the test here if the copy is missing, before the child is fetched by index.
    ASSERT_EQ(Hologram(zone).ChildCount(), 1u);
    Transform& root = Hologram(zone).GetChild(0);
    EXPECT_EQ(root.Name(), "SnapZoneHologram_Part");
    EXPECT_EQ(root.LocalPosition(), Vector3::Zero());
    auto* renderer = root.GetSceneObject().GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<Material*>{&material, &material}));
    // A solid copy would push the arriving part away; as a trigger it lets the part through.
    EXPECT_TRUE(root.GetSceneObject().GetComponent<BoxCollider>()->IsTrigger());
    ASSERT_EQ(root.ChildCount(), 1u);  // the empty child goes, the inactive one is not copied
    Transform& knob = root.GetChild(0);
    EXPECT_EQ(knob.Name(), "SnapZoneHologram_Knob");
    EXPECT_EQ(knob.LocalPosition(), Vector3(0, 0.2f, 0));
    EXPECT_FLOAT_EQ(knob.GetSceneObject().GetComponent<SphereCollider>()->Radius(), 0.05f);
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing

namespace Zyvo::Interactions::Testing {
namespace {

// Of the four siblings, Bare has no collider and Tool is the component's own object, which leaves
// Left and Right. Right has two colliders and gives its first, the sphere, so the list has 2
// entries.
TEST(IgnoreColliders, TheFillTakesTheFirstColliderOfEachSiblingOnce) {
    Engine::Testing::World world;
    ZyvoIgnoreColliders* ignore = nullptr;
    Collider *first = nullptr, *second = nullptr;
    world.Build([&] {
        Transform& parent = world.Create("Fixture").GetTransform();
        first = &world.Create("Left", &parent).AddComponent<BoxCollider>();
        world.Create("Bare", &parent);
        SceneObject& self = world.Create("Tool", &parent);
        self.AddComponent<SphereCollider>();
        SceneObject& right = world.Create("Right", &parent);
        second = &right.AddComponent<SphereCollider>();
        right.AddComponent<BoxCollider>();
        ignore = &self.AddComponent<ZyvoIgnoreColliders>([](ZyvoIgnoreColliders& i) { i._autoFill = true; });
    });
    ignore->OnValidate();
    EXPECT_EQ(ignore->_parent.Get(), ignore->GetTransform().Parent());
    ASSERT_EQ(ignore->collidersToIgnore.size(), 2u);
    EXPECT_EQ(ignore->collidersToIgnore[0].Get(), first);
    EXPECT_EQ(ignore->collidersToIgnore[1].Get(), second);
    // The flag clears itself after the fill, which keeps later validations from overwriting a list
    // edited by hand.
    EXPECT_FALSE(ignore->_autoFill);
    // Shortens the list so that a second fill would show: it would bring the size back to 2
    // instead of leaving 1.
    ignore->collidersToIgnore.pop_back();
    ignore->OnValidate();  // filled once only
    EXPECT_EQ(ignore->collidersToIgnore.size(), 1u);
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing
