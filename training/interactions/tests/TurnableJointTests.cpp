/*
 * Checks a joint that takes a held tool, hangs it from an anchor and turns that anchor by the
 * twist of the holding hands. Most tests share a fixture that builds tool, anchor, registry object
 * and joint anew, and whose two lists record the angles reported by the joint's events. A typical
 * test grips and snaps the tool, twists the hand in steps, then compares the joint's counted total
 * with the angle the anchor really has. Others go on to snap-out, release, saving and restoring.
 * Two tests without the fixture build a small world of their own.
 */
#include <gtest/gtest.h>

#include "training/interactions/rotating/ZyvoTurnableJoint.hpp"
#include "training/interactions/tests/RotatingTestSupport.hpp"
#include "training/runtime/ActivityPartSaveData.hpp"
#include "training/runtime/ComponentSaveData.hpp"
#include "training/runtime/DocentraSDKExtensionMethods.hpp"
#include "training/runtime/ObjectReferenceStructure.hpp"

namespace Zyvo::Interactions {
namespace {

using Engine::LogType;
using Engine::Quaternion;
using Engine::Vector3;
using Testing::ValueOf;

// The rig's part is the tool, with its target point on a child; the fixture at (0, 1, 2) turns its anchor
// about the parent's z axis and measures the hands about the same axis.
class TurnableJointTest : public ::testing::Test {
protected:
    // The callback sets up the tool while the rig makes it, so a test class can pass other grab
    // settings. With the default ones the tool does not follow the hand, which is why some tests
    // below set its position themselves, and a second hand can take hold beside the first.
    explicit TurnableJointTest(const std::function<void(ZyvoGrabbable&)>& configure =
                                   [](ZyvoGrabbable& g) {
                                       g.grabPhysics = Platform::Vr::GrabPhysics::None;
                                       g.secondaryGrabBehavior =
                                           Platform::Vr::SecondaryGrabBehavior::DualGrab;
                                   })
        : rig(configure) {
        rig.world.Build([&] {
            Engine::SceneObject& tip = rig.world.Create("Tip", &rig.part->GetTransform());
            // With the tool unturned at (0, 1, 1.95), as several tests place it, this tip lies at
            // (0, 1, 2.05), 0.05 m from the anchor at (0, 1, 2).
            tip.GetTransform().SetLocalPosition({0, 0, 0.1f});
            target = &tip.AddComponent<ZyvoTurnableJointTarget>([&](auto& t) { t._grabbable = rig.part; });
            Engine::SceneObject& fixture = rig.world.Create("Fixture");
            fixture.GetTransform().SetPosition({0, 1, 2});
            anchor = &rig.world.Create("Anchor", &fixture.GetTransform()).GetTransform();
            registry = &fixture.AddComponent<Training::DocentraSDKObject>([](auto& o) { o._id = "Valve"; });
            // Comes last in the build because its setup reads `anchor` and `target`, which must
            // already be filled; earlier it would store null pointers.
            joint = &fixture.AddComponent<ZyvoTurnableJoint>([&](ZyvoTurnableJoint& j) {
                j._localRotationAnchor = anchor;
                j._localRotationAxis = {0, 0, 1};
                j._handLocalRotationAxis = {0, 0, 1};
                j._target = target;
            });
        });
        // The handlers are attached before the first frame, so a turn reported in that frame would
        // be recorded too. Both limit events share one list: it shows how often a limit was met
        // and at what angle, but not which event spoke.
        joint->OnJointRotated.Add([this](float a) { rotated.push_back(a); });
        joint->OnMaxRotationReached.Add([this](float a) { limits.push_back(a); });
        joint->OnMinRotationReached.Add([this](float a) { limits.push_back(a); });
        rig.world.Step();
    }
    // A destructor's body runs before its members are destroyed, so the registry is emptied while
    // the rig still stands. Each test registers the id "Valve" again, and the registry is reached
    // through a static call rather than through the fixture.
    ~TurnableJointTest() override { Training::DocentraSDKObject::DisposeAllDocentraSDKObjects(); }

    // The hand's grip takes the tool, the hand goes beside the anchor (so that twisting it in place does not
    // pull the tool out) and the tool snaps in.
    void GrabAndSnap(ZyvoGrabber& hand) {
        const float side = hand.handSide == Platform::Vr::ControllerHand::Left ? -0.05f : 0.05f;
        // Read before the grip and used for the grip and the move, so the hand keeps the twist it
        // came with. Later twists are then measured from that angle.
        Quaternion rotation = hand.GetTransform().Rotation();
        // A hand that already holds the tool is only moved. A failed ASSERT_TRUE returns from this
        // helper alone, and the calling test runs on.
        if (hand.HeldGrabbable() != rig.part) {
            ASSERT_TRUE(rig.GripAt(hand, *rig.part, rotation));
        }
        rig.MoveHand(hand, {side, 1, 1.9f}, rotation);
        joint->TrySnapTargetIn();
    }
    // Turns the hand about the world z axis to `degrees`, in place.
    void Twist(ZyvoGrabber& hand, float degrees) { Testing::Twist(rig, hand, degrees); }
    // The fixture object is not turned, so this local angle can be compared directly with the
    // world angles given to Twist.
    float AnchorAngle() const { return Testing::AngleAboutZ(anchor->LocalRotation()); }

    // The pointers below own nothing: they refer to objects in this rig's world. They are filled
    // in the constructor's body, after their null initialisers have run; filling them from the
    // rig's own initialiser would see them reset to null.
    Testing::GrabRig rig;
    ZyvoTurnableJointTarget* target = nullptr;
    Engine::Transform* anchor = nullptr;
    Training::DocentraSDKObject* registry = nullptr;
    ZyvoTurnableJoint* joint = nullptr;
    std::vector<float> rotated, limits;
};

TEST_F(TurnableJointTest, SnappingInHangsTheToolFromTheAnchorOnTheHandsOnlyLayer) {
    GrabAndSnap(*rig.right);
    ASSERT_TRUE(joint->IsTargetSnapped);
    EXPECT_EQ(ValueOf(*registry), "SNAPPED");
    // Snapping in turns the parent chain round. Before, the tip hangs under the tool; now the tip
    // hangs under the anchor and the tool under the tip, so turning the anchor swings the whole
    // tool about its target point.
    EXPECT_EQ(target->GetTransform().Parent(), anchor);
    EXPECT_EQ(rig.part->GetTransform().Parent(), &target->GetTransform());
    EXPECT_NEAR(Vector3::Distance(target->GetTransform().Position(), anchor->Position()), 0, 1e-4f);
    EXPECT_EQ(rig.part->GetSceneObject().Layer(), Engine::LayerMask::NameToLayer("HandsOnly"));
    EXPECT_TRUE(rig.Body().IsKinematic());
    EXPECT_EQ(rig.part->grabMechanic, Platform::Vr::GrabMechanic::Precise);
    EXPECT_TRUE(rig.part->IsSnappedInSnapzoneOrJoint());
    EXPECT_EQ(joint->Hands(), (std::vector<ZyvoGrabber*>{rig.right}));
    EXPECT_EQ(rig.right->HeldGrabbable(), rig.part);

    // Snapping out undoes each change: layer, parents and kinematic state go back. The joint
    // forgets its hands although the right hand never let go of the tool.
    joint->TrySnapTargetOut();
    EXPECT_FALSE(joint->IsTargetSnapped);
    EXPECT_EQ(ValueOf(*registry), "UNSNAPPED");
    EXPECT_EQ(rig.part->GetSceneObject().Layer(), 0);
    EXPECT_EQ(rig.part->GetTransform().Parent(), nullptr);
    EXPECT_EQ(target->GetTransform().Parent(), &rig.part->GetTransform());
    EXPECT_FALSE(rig.Body().IsKinematic());
    EXPECT_TRUE(joint->Hands().empty());
    EXPECT_EQ(rig.right->HeldGrabbable(), rig.part);
}

TEST_F(TurnableJointTest, HandTwistTurnsTheAnchorUpToTheLimit) {
    joint->_maxRotationAngle = 25;
    GrabAndSnap(*rig.right);
    Twist(*rig.right, 10);
    Twist(*rig.right, 20);
    EXPECT_NEAR(joint->TotalRotationDifference, 20, 1e-3f);
    EXPECT_NEAR(AnchorAngle(), 20, 1e-3f);
    // From 20 degrees the twist asks for 10 more, but only 5 are left before the limit of 25. The
    // turn is cut to those 5 and the limit event reports 25.
    Twist(*rig.right, 30);
    EXPECT_NEAR(joint->TotalRotationDifference, 25, 1e-3f);
    EXPECT_NEAR(AnchorAngle(), 25, 1e-3f);
    EXPECT_EQ(limits, (std::vector<float>{25}));
    EXPECT_EQ(ValueOf(*registry), "MAX_ROTATION");
    // Pushing on at the limit reports the limit again but no rotation: `rotated` keeps its three
    // entries, from the twists to 10, 20 and 30 degrees.
    Twist(*rig.right, 40);
    EXPECT_EQ(limits.size(), 2u);
    EXPECT_EQ(rotated.size(), 3u);
    EXPECT_NEAR(AnchorAngle(), 25, 1e-3f);
}

TEST_F(TurnableJointTest, DirectionRules) {
    // `total` is what the joint should count and `anchor` where the anchor should stand after
    // twists to 30 and back to 10. Free turning gives 30 - 20 = 10 for both. One direction refuses
    // the way back, so both stay at 30. Ignoring negative angles lets the anchor go back to 10
    // while the count stays at 30.
    struct Case {
        const char* name;
        bool oneDirection;
        bool ignoreNegative;
        float total;
        float anchor;
    } cases[] = {{"free", false, false, 10, 10},
                 {"one direction", true, false, 30, 30},
                 {"ignore negative", false, true, 30, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joint->_rotateInOneDirection = c.oneDirection;
        joint->_ignoreNegativeAngles = c.ignoreNegative;
        // The cases share one joint, so count, anchor and hand are put back to zero here. The hand
        // must be at 0 before the grip, or the first twist to 30 would not be a turn of 30
        // degrees.
        joint->TotalRotationDifference = 0;
        anchor->SetLocalRotation(Quaternion::Identity());
        Twist(*rig.right, 0);
        GrabAndSnap(*rig.right);
        Twist(*rig.right, 30);
        Twist(*rig.right, 10);
        EXPECT_NEAR(joint->TotalRotationDifference, c.total, 1e-3f);
        EXPECT_NEAR(AnchorAngle(), c.anchor, 1e-3f);
        // A forward frame after a refused backward one is measured from the new hand pose.
        Twist(*rig.right, 15);
        EXPECT_NEAR(joint->TotalRotationDifference, c.total + 5, 1e-3f);
        joint->TrySnapTargetOut();
        rig.Ungrip(*rig.right);
        rig.world.StepSeconds(0.3);
    }
}

TEST_F(TurnableJointTest, TwoHandsTurnByTheirMeanWhenTwoAreNeeded) {
    joint->_needTwoHandsToRotate = true;
    GrabAndSnap(*rig.right);
    // With one hand on the tool this twist must count nothing, not even half of it.
    Twist(*rig.right, 20);
    EXPECT_EQ(joint->TotalRotationDifference, 0);
    rig.MoveHand(*rig.left, {-0.05f, 1, 1.9f});
    ASSERT_TRUE(rig.GripAt(*rig.left, *rig.part, rig.left->GetTransform().Rotation()));
    ASSERT_EQ(joint->Hands().size(), 2u);
    rig.Pose(*rig.left, rig.left->GetTransform().Position(), Quaternion::Euler(0, 0, 10));
    // One hand alone advanced no reference: the right hand counts 40, the left 10.
    Twist(*rig.right, 40);
    // The mean of both turns is (40 + 10) / 2 = 25. Had the lone twist to 20 moved the right
    // hand's reference, its share would be 20 and the mean 15.
    EXPECT_NEAR(joint->TotalRotationDifference, 25, 1e-3f);
    // Releasing one hand leaves one tracked hand, which is not enough.
    rig.Ungrip(*rig.left);
    Twist(*rig.right, 60);
    EXPECT_NEAR(joint->TotalRotationDifference, 25, 1e-3f);
}

TEST_F(TurnableJointTest, PullingTheHandAwaySnapsOutAndTheDelayHoldsOffTheNextSnapIn) {
    // The delay counts from time 0 too.
    rig.world.StepSeconds(0.3);
    ASSERT_TRUE(rig.GripAt(*rig.right, *rig.part));
    rig.MoveHand(*rig.right, {0, 1, 1.9f});
    // The tool (which does not follow the hand) is put at the anchor with it: the frame step snaps it in.
    rig.part->GetTransform().SetPosition({0, 1, 1.95f});
    rig.world.Step();
    ASSERT_TRUE(joint->IsTargetSnapped);
    // Raising the hand by 0.2 m keeps the tool in and raising it by 0.4 m pulls it out, so the
    // joint's release distance lies between these two poses. The hand keeps its grip in both.
    rig.MoveHand(*rig.right, {0, 1.2f, 1.9f});
    EXPECT_TRUE(joint->IsTargetSnapped);
    rig.MoveHand(*rig.right, {0, 1.4f, 1.9f});
    EXPECT_FALSE(joint->IsTargetSnapped);
    EXPECT_EQ(rig.right->HeldGrabbable(), rig.part);
    // The tool is back where it snapped in before and is still held, so the delay alone keeps it
    // out in this frame.
    rig.part->GetTransform().SetPosition({0, 1, 1.95f});
    rig.world.Step();
    EXPECT_FALSE(joint->IsTargetSnapped);
    rig.world.StepSeconds(0.25);
    // Placed once more, so that the result does not depend on where the tool went during the wait.
    rig.part->GetTransform().SetPosition({0, 1, 1.95f});
    rig.world.Step();
    EXPECT_TRUE(joint->IsTargetSnapped);
}

TEST_F(TurnableJointTest, ATargetLetGoAtTheAnchorDoesNotSnapIn) {
    // The same spot snaps a held tool in during one frame. Here no hand holds it, and three frames
    // change nothing.
    rig.part->GetTransform().SetPosition({0, 1, 1.95f});
    rig.world.Step(3);
    EXPECT_FALSE(joint->IsTargetSnapped);
}

TEST_F(TurnableJointTest, ReleasingAToolThatForcesItsBodyFreeSnapsItOut) {
    // A snapped tool hangs on a kinematic body. A tool that insists on a free body when dropped
    // cannot keep hanging, so the release has to snap it out.
    rig.part->forceDisableKinematicOnDrop = true;
    int released = 0;
    // Counts an event only if it names this target, so 1 means one report with the right argument.
    joint->OnTargetReleased.Add([&](ZyvoTurnableJointTarget* t) { released += t == target; });
    GrabAndSnap(*rig.right);
    rig.Ungrip(*rig.right);
    EXPECT_FALSE(joint->IsTargetSnapped);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(joint->Hands().empty());
}

TEST_F(TurnableJointTest, AToolFreedWithoutAHandStaysAtRest) {
    // A tool that keeps its velocity grab while snapped is thrown when the hand lets go.
    joint->_changeGrabPhysics = false;
    rig.part->grabPhysics = Platform::Vr::GrabPhysics::Velocity;
    GrabAndSnap(*rig.right);
    Twist(*rig.right, 60);  // a quick turn: what a throw would spin the tool with
    rig.Ungrip(*rig.right);
    ASSERT_TRUE(joint->IsTargetSnapped);
    joint->TrySnapTargetOut();
    ASSERT_FALSE(joint->IsTargetSnapped);
    // Taken after the snap-out, so the ten frames measure only later motion. A velocity left over
    // from the quick turn would show as drift from here.
    Vector3 at = rig.part->GetTransform().Position();
    rig.world.Step(10);
    EXPECT_EQ(rig.Body().Velocity(), Vector3::Zero());
    EXPECT_EQ(rig.Body().AngularVelocity(), Vector3::Zero());
    EXPECT_NEAR(Vector3::Distance(rig.part->GetTransform().Position(), at), 0, 1e-4f);
}

TEST_F(TurnableJointTest, AHandOfAnotherKindIsNotTracked) {
    // The framework's plain hand on the right controller; only a training hand snaps the tool in by itself.
    Platform::Vr::Grabber* plain = nullptr;
    rig.world.Build([&] {
        // Switches the training hand off, leaving the plain one as the active hand on the right
        // controller.
        rig.right->GetSceneObject().SetActive(false);
        plain = &rig.Hand<Platform::Vr::Grabber>("Plain", Platform::Vr::ControllerHand::Right);
    });
    joint->TrySnapTargetIn();
    ASSERT_TRUE(rig.GripAt(*plain, *rig.part));
    rig.world.Step();
    // The plain hand holds the snapped tool but is missing from the joint's hands, and its release
    // leaves the tool snapped.
    EXPECT_TRUE(joint->Hands().empty());
    rig.Ungrip(*plain);
    EXPECT_TRUE(joint->IsTargetSnapped);
}

TEST_F(TurnableJointTest, SnapOutRestoresTheToolsOwnScaleUnderAScaledParent) {
    Engine::Transform* holder = nullptr;
    rig.world.Build([&] {
        holder = &rig.world.Create("Holder").GetTransform();
        holder->SetLocalScale({2, 2, 2});
    });
    rig.part->GetTransform().SetParent(holder, true);
    // Read once the tool is under the holder, because that is the local scale snap-out must bring
    // back. While snapped, the tool hangs under the tip instead, outside the doubled scale.
    const Vector3 localScale = rig.part->GetTransform().LocalScale();
    GrabAndSnap(*rig.right);
    joint->TrySnapTargetOut();
    EXPECT_EQ(rig.part->GetTransform().Parent(), holder);
    EXPECT_EQ(rig.part->GetTransform().LocalScale(), localScale);
}

TEST(TurnableJointColliders, AnIgnoredChildSkipsOnlyItsOwnSubtree) {
    Engine::Testing::World world;
    Engine::SceneObject *tool = nullptr, *ignored = nullptr;
    Engine::Collider *own = nullptr, *inner = nullptr, *later = nullptr;
    world.Build([&] {
        tool = &world.Create("Tool");
        own = &tool->AddComponent<Engine::BoxCollider>();
        ignored = &world.Create("Other tool", &tool->GetTransform());
        ignored->AddComponent<Engine::BoxCollider>();
        inner = &world.Create("Inner", &ignored->GetTransform()).AddComponent<Engine::BoxCollider>();
        later = &world.Create("Later", &tool->GetTransform()).AddComponent<Engine::BoxCollider>();
    });
    std::vector<Engine::Collider*> colliders;
    // Tool holds its own collider and two children, the ignored one first. Skipping that child
    // must drop its collider and the one of "Inner" beneath it, yet the walk has to go on to
    // "Later". The expected list also fixes the order: parent first, then children.
    ZyvoTurnableJoint::GetCollidersRecursiveFiltered(colliders, {ignored}, *tool);
    EXPECT_EQ(colliders, (std::vector<Engine::Collider*>{own, later}));
    (void)inner;
}

TEST_F(TurnableJointTest, SavedSnappedStateComesBackWithTheSceneTarget) {
    GrabAndSnap(*rig.right);
    Twist(*rig.right, 12);
    Training::ObjectReferenceStructure structure;
    Training::ActivityPartSaveData parent;
    auto record = std::dynamic_pointer_cast<Training::ZyvoTurnableJointSaveData>(
        joint->SaveComponentData(structure, parent, nullptr));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->_IsTargetSnapped);
    EXPECT_NEAR(record->_TotalRotationDifference, 12, 1e-3f);
    ASSERT_TRUE(record->_TargetID.has_value());
    EXPECT_EQ(*record->_TargetID, "");

    // The live state is cleared first, so snapped state and count can only come from the record.
    // The joint's target stays set, so this first load shows that it is kept; the second one,
    // after SetTarget(nullptr), must find it by identifier.
    joint->TrySnapTargetOut();
    joint->TotalRotationDifference = 0;
    joint->LoadComponentData(*record, parent, structure);
    EXPECT_TRUE(joint->IsTargetSnapped);
    EXPECT_EQ(joint->Target(), target);
    EXPECT_NEAR(joint->TotalRotationDifference, 12, 1e-3f);

    // A target the structure knows is saved by its identifier and restored through it.
    const std::string id = structure.AddComponentToDictionary(*target);
    record = std::dynamic_pointer_cast<Training::ZyvoTurnableJointSaveData>(
        joint->SaveComponentData(structure, parent, nullptr));
    EXPECT_EQ(record->_TargetID, id);
    joint->TrySnapTargetOut();
    joint->SetTarget(nullptr);
    joint->LoadComponentData(*record, parent, structure);
    EXPECT_EQ(joint->Target(), target);
}

TEST_F(TurnableJointTest, ARestoredValveShowsTheTurnItCounts) {
    // The anchor's transform record and the joint's record, saved from a valve turned by 40 degrees and
    // restored in the loader's order onto the valve put back to closed.
    GrabAndSnap(*rig.right);
    Twist(*rig.right, 40);
    ASSERT_NEAR(AnchorAngle(), 40, 0.5f);
    Training::ObjectReferenceStructure structure;
    Training::ActivityPartSaveData parent;
    std::shared_ptr<Training::ZyvoComponentSaveData> anchorRecord, jointRecord;
    // Both records are taken while the valve stands at 40 degrees. Everything after them, up to
    // the loads, closes the valve again so that nothing of the turn is left over.
    Training::DocentraSDKExtensionMethods::SaveData(*anchor, parent, structure, "", "", anchorRecord);
    Training::DocentraSDKExtensionMethods::SaveData(*joint, parent, structure, "", "", jointRecord);
    rig.Ungrip(*rig.right);
    joint->TrySnapTargetOut();
    joint->ResetRotationDifference();
    anchor->SetLocalRotation(Quaternion::Identity());
    rig.world.Step();

    Training::DocentraSDKExtensionMethods::LoadData(anchor, anchorRecord, parent, structure);
    Training::DocentraSDKExtensionMethods::LoadData(joint, jointRecord, parent, structure);
    // A frame runs after the loads to show that the state holds. If the joint applied its restored
    // 40 to an anchor already restored to 40, the angle would now be 80.
    rig.world.Step();
    EXPECT_NEAR(AnchorAngle(), 40, 0.5f);
    EXPECT_NEAR(joint->TotalRotationDifference, AnchorAngle(), 0.5f);
    EXPECT_TRUE(joint->IsTargetSnapped);
}

TEST(TurnableJointCreation, ConflictingFlagsAndAMissingTargetAreReported) {
    Engine::Testing::World world;
    ZyvoTurnableJoint* joint = nullptr;
    world.Build([&] {
        joint = &world.Create("Crank").AddComponent<ZyvoTurnableJoint>([](ZyvoTurnableJoint& j) {
            // Both pairs contradict themselves. On creation the joint settles each by clearing one
            // flag: the negative one of the direction pair, the positive one of the ignore pair.
            j._rotateInOneDirection = j._rotateInOneDirectionNegative = true;
            j._ignoreNegativeAngles = j._ignorePositiveAngles = true;
        });
    });
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Reminder: Target not set"));
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error,
        "Crank: Only 1 of either RotateInOneDirection or RotateInOneDirectionNegative should be set on! "
        "Changing RotateInOneDirectionNegative to false."));
    EXPECT_FALSE(joint->_rotateInOneDirectionNegative);
    EXPECT_FALSE(joint->_ignorePositiveAngles);
    EXPECT_TRUE(joint->_ignoreNegativeAngles);
    float correction = 0;
    // Without a target there is no tool to hold back, and the call has to answer false.
    EXPECT_FALSE(joint->ConstrainToolRotation(correction));
}

}  // namespace
}  // namespace Zyvo::Interactions
