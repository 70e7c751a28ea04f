/*
 * Exercises add-ons for grabbing: an extender that adds to a hand's reach near the floor, a body
 * and shoes that follow the head, toolkit grabs with kinematic attachment and two-handed
 * rescaling, and a hand type that the training events report as null. Tests that need objects
 * build a fresh world, place hands through transforms or XR poses, then either step frames or call
 * the component directly before reading the result. Touches and nearby lists come from physics, so
 * a frame has to pass after a move before a test relies on them. The pointers kept by the scene
 * structs lead into the scene's own world and must not outlive it.
 */
#include <gtest/gtest.h>

#include "engine/graphics/TextMesh.hpp"
#include "platform/vr/PlayerController.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "platform/vr/toolkit/InteractTouch.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"
#include "training/interactions/BodyTransformFollow.hpp"
#include "training/interactions/GrabExtender.hpp"
#include "training/interactions/KinematicGrabs.hpp"
#include "training/interactions/SecondaryGrab_Rescale.hpp"
#include "training/interactions/ZyvoTrekorerGrabber.hpp"
#include "training/interactions/tests/GrabRig.hpp"

namespace Zyvo::Interactions::Testing {
namespace {

namespace Toolkit = Vr::Toolkit;

// A hand's reach, an extender below it with a trigger sphere of 0.5 m, the rig on the floor at y = 0, and a
// grabbable box on the floor under the hand.
struct ExtenderScene {
    Engine::Testing::World world;
    GrabExtender* extender = nullptr;
    Vr::GrabReach* reach = nullptr;
    Vr::Grabbable* box = nullptr;
    SceneObject* boxObject = nullptr;

    ExtenderScene() {
        world.Build([&] {
            auto& rig = world.Create("Rig").AddComponent<Vr::PlayerController>();
            // The hand is made before the extender because the extender's setup copies reach into
            // ParentGrabber; in the other order it would copy null.
            SceneObject& hand = world.Create("Hand");
            hand.AddComponent<Vr::Grabber>();
            reach = &hand.AddComponent<Vr::GrabReach>();
            SceneObject& volume = world.Create("Extender");
            auto& sphere = volume.AddComponent<SphereCollider>();
            sphere.SetRadius(0.5f);
            sphere.SetIsTrigger(true);
            extender = &volume.AddComponent<GrabExtender>([&](GrabExtender& e) {
                e._collider = &sphere;
                e._playerController = &rig;
                e.ParentGrabber = reach;
            });
            boxObject = &world.Create("Box");
            boxObject->AddComponent<BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
            // Without gravity the box stays at y = 0, so the pose given to Hold decides whether
            // the volume still covers it.
            boxObject->AddComponent<Rigidbody>().SetUseGravity(false);
            box = &boxObject->AddComponent<Vr::Grabbable>();
        });
    }
    // The extender this many degrees off straight down (tilted forward) at this height, then one frame.
    void Hold(float degrees, float height) {
        Transform& t = extender->GetTransform();
        t.SetPosition({0, height, 0});
        // A pitch of 90 faces straight down, so 30 degrees off becomes a pitch of 60, and 60
        // degrees off becomes a pitch of 30.
        t.SetRotation(Quaternion::Euler(90 - degrees, 0, 0));
        world.Step();
    }
};

// Each failing case breaks one condition alone: 60 degrees at the accepted height of 0.3 m, and
// 0.5 m at the accepted tilt of 30 degrees. The limits therefore lie somewhere between 30 and 60
// degrees and between 0.3 and 0.5 m.
TEST(GrabExtender, TheVolumeIsOnOnlyWhileTheHandPointsDownNearTheFloorAndWhatItOfferedIsWithdrawn) {
    struct Case {
        float degrees, height;
        bool on;
        float scale;
    };
    for (Case c : {Case{30, 0.3f, true, 0.4f}, Case{60, 0.3f, false, 0}, Case{30, 0.5f, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees at " << c.height);
        ExtenderScene scene;
        // Every case starts from a pose in which the box is offered. Without the two assertions
        // below, empty lists at the end would not show that anything was withdrawn.
        scene.Hold(0, 0.3f);
        scene.world.Step();  // the box is inside and offered
        ASSERT_EQ(scene.extender->_nearbyGrabbablesKVPList.size(), 1u);
        ASSERT_EQ(scene.reach->NearbyGrabbables().size(), 1u);
        scene.Hold(c.degrees, c.height);
        EXPECT_EQ(scene.extender->_collider->Enabled(), c.on);
        EXPECT_EQ(scene.extender->_active, c.on);
        if (c.on) {
            EXPECT_NEAR(scene.extender->GetTransform().LocalScale().x, c.scale, 1e-4f);
        }
        // The extender's own list and the hand's reach have to change together within the one
        // frame that Hold steps; a box left in the reach would still be offered to the hand by a
        // volume that is off.
        EXPECT_EQ(scene.reach->NearbyGrabbables().size(), c.on ? 1u : 0u);
        EXPECT_EQ(scene.extender->_nearbyGrabbablesKVPList.size(), c.on ? 1u : 0u);
    }
}

TEST(GrabExtender, OffersOnlyGrabbablesOutsideTheIgnoreLayer) {
    ExtenderScene scene;
    SceneObject* handle = nullptr;
    SceneObject* rock = nullptr;
    scene.world.Build([&] {
        handle = &scene.world.Create("Handle", &scene.boxObject->GetTransform());
        handle->AddComponent<SphereCollider>().SetRadius(0.05f);
        // The handle is an object with a layer of its own, so putting the box on layer 2 below
        // does not exclude it. Its entry has the handle's collider as key and the box, taken from
        // parentGrabbable, as value.
        handle->AddComponent<Vr::GrabbableChild>().parentGrabbable = scene.box;
        rock = &scene.world.Create("Rock");
        rock->AddComponent<SphereCollider>().SetRadius(0.05f);
        rock->AddComponent<Rigidbody>().SetUseGravity(false);
    });
    scene.boxObject->SetLayer(2);
    scene.Hold(0, 0.3f);
    scene.world.Step();
    // The box itself is on the ignored layer; its handle (a child marker) and nothing for the plain rock.
    ASSERT_EQ(scene.extender->_nearbyGrabbablesKVPList.size(), 1u);
    EXPECT_EQ(scene.extender->_nearbyGrabbablesKVPList[0].Key().Get(), handle->GetComponent<Collider>());
    EXPECT_EQ(scene.extender->_nearbyGrabbablesKVPList[0].Value().Get(), scene.box);
    // The rock has a collider but nothing grabbable, so it has no entry; an exit for such a
    // collider must leave the handle's entry in place.
    scene.extender->OnTriggerExit(*rock->GetComponent<Collider>());  // never added
    EXPECT_EQ(scene.extender->_nearbyGrabbablesKVPList.size(), 1u);
    // Clearing the extender also has to take back what it handed to the reach, which is why both
    // lists are checked.
    scene.extender->RemoveGrabbables();
    EXPECT_TRUE(scene.extender->_nearbyGrabbablesKVPList.empty());
    EXPECT_TRUE(scene.reach->NearbyGrabbables().empty());
}

TEST(BodyTransformFollow, TheHeadBoneKeepsWithinItsLimits) {
    struct Case {
        float head, bone;
    };
    // The bone's pitch is the head's minus 90, with the head held within 45 degrees of level. Thus
    // 10 gives -80 and 330 gives 240, while 80 is cut to 45 and gives -45, and 300 is raised to
    // 315 and gives 225.
    for (Case c : {Case{80, -45}, Case{10, -80}, Case{300, 225}, Case{330, 240}}) {
        EXPECT_FLOAT_EQ(BodyTransformFollow::BonePitch(c.head), c.bone) << c.head;
    }
    // Roll is limited to 70 degrees either way, with the negative side written as 290 to 360: 100
    // is cut to 70, and 200, past the half turn, goes to 290 instead of 70.
    for (Case c : {Case{100, 70}, Case{30, 30}, Case{200, 290}, Case{350, 350}}) {
        EXPECT_FLOAT_EQ(BodyTransformFollow::BoneRoll(c.head), c.bone) << c.head;
    }
}

TEST(BodyTransformFollow, TheBodyFollowsTheHeadsPositionAndYawAndTheShoesStayOnTheFloor) {
    Engine::Testing::World world;
    Transform *head = nullptr, *body = nullptr, *bone = nullptr, *shoes = nullptr;
    world.Build([&] {
        head = &world.Create("Head").GetTransform();
        body = &world.Create("Body").GetTransform();
        bone = &world.Create("HeadBone", body).GetTransform();
        shoes = &world.Create("Shoes").GetTransform();
        world.Create("Avatar").AddComponent<BodyTransformFollow>([&](BodyTransformFollow& f) {
            f._headTransform = head;
            f._headModelOffset = {0, -0.2f, 0};
            f._headModelBone = bone;
            f._bodyModelBone = body;
            f._safetyShoes = &shoes->GetSceneObject();
        });
    });
    head->SetPosition({1, 1.7f, 2});
    head->SetRotation(Quaternion::Euler(80, 40, 100));
    shoes->SetPosition({1, 0.7f, 2});
    world.Step();
    // The offset lowers the body from 1.7 to 1.5 m and is not swung round by the head's pitch of
    // 80. Only the yaw of 40 reaches the body, so it stays upright however far the learner looks
    // down.
    EXPECT_EQ(body->Position(), Vector3(1, 1.5f, 2));
    EXPECT_NEAR(body->EulerAngles().y, 40, 1e-3f);
    EXPECT_NEAR(body->EulerAngles().x, 0, 1e-3f);
    // The bone takes what the body leaves out: pitch 80 is limited to -45, and roll 100 is limited
    // to 70 and appears on the bone's y axis as 290, which is -70.
    EXPECT_EQ(bone->LocalRotation(), Quaternion::Euler(-45, 290, 0));
    // The shoes start at 0.7 m and are brought to a height of 0.05 m, with x and z still under the
    // head.
    EXPECT_EQ(shoes->Position(), Vector3(1, 0.05f, 2));
}

// Two toolkit controllers at (±0.25, 1, 0) with kinematic grabs and a box between them that carries the
// kinematic track attachment and the rescale action.
struct ToolkitScene {
    Engine::Testing::World world;
    SceneObject *left = nullptr, *right = nullptr;
    Toolkit::InteractableObject* box = nullptr;
    SecondaryGrab_Rescale* rescale = nullptr;
    KinematicTrackObjectGrabAttach* attach = nullptr;

    ToolkitScene() {
        world.Build([&] {
            left = &Controller("Left", Vr::ControllerHand::Left, {-0.25f, 1, 0});
            right = &Controller("Right", Vr::ControllerHand::Right, {0.25f, 1, 0});
            SceneObject& object = world.Create("Box");
            object.GetTransform().SetPosition({0, 1, 0});
            object.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
            object.AddComponent<Rigidbody>().SetUseGravity(false);
            box = &object.AddComponent<Toolkit::InteractableObject>();
            attach = &object.AddComponent<KinematicTrackObjectGrabAttach>();
            box->grabAttachMechanicScript = attach;
            rescale = &object.AddComponent<SecondaryGrab_Rescale>();
            box->secondaryGrabActionScript = rescale;
        });
        // The box's faces are 0.1 m from its centre and the controllers 0.25 m, so spheres of 0.2
        // m overlap it by 0.05 m on both sides. This frame lets physics register those touches
        // before a test grabs.
        world.Step();
    }
    SceneObject& Controller(const char* name, Vr::ControllerHand hand, Vector3 at) {
        SceneObject& c = world.Create(name);
        c.GetTransform().SetPosition(at);
        c.AddComponent<Rigidbody>().SetIsKinematic(true);
        c.AddComponent<Toolkit::ControllerEvents>().hand = hand;
        auto& sphere = c.AddComponent<SphereCollider>();
        sphere.SetRadius(0.2f);
        sphere.SetIsTrigger(true);
        c.AddComponent<Toolkit::InteractTouch>();
        c.AddComponent<KinematicInteractGrab>();
        return c;
    }
    // The result is dereferenced unchecked, so pass only objects made by Controller, which adds
    // the component.
    KinematicInteractGrab& Grab(SceneObject& controller) {
        return *controller.GetComponent<KinematicInteractGrab>();
    }
};

TEST(ToolkitAddOns, AKinematicGrabKeepsTheBodysFlag) {
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic);
        ToolkitScene scene;
        // The attachment would make the body kinematic itself, as the next test shows, so it is
        // removed to leave the grab alone with the flag.
        scene.box->grabAttachMechanicScript.Reset();
        scene.box->GetRigidbody()->SetIsKinematic(kinematic);
        scene.Grab(*scene.right).AttemptGrab();
        ASSERT_TRUE(scene.box->IsGrabbed(scene.right));
        EXPECT_EQ(scene.box->GetRigidbody()->IsKinematic(), kinematic);
    }
}

TEST(ToolkitAddOns, TheKinematicAttachmentPutsTheBodyOnTheTrackPoint) {
    ToolkitScene scene;
    EXPECT_TRUE(scene.attach->IsKinematic());
    EXPECT_TRUE(scene.attach->IsTracked());
    EXPECT_FALSE(scene.attach->IsClimbable());
    // The controller takes hold 0.25 m to the right of the box, so the box lies at (-0.25, 0, 0)
    // from it. A turn of 90 degrees about the up axis swings that offset to (0, 0, 0.25), which
    // gives the expected position.
    scene.Grab(*scene.right).AttemptGrab();
    EXPECT_TRUE(scene.box->GetRigidbody()->IsKinematic());
    scene.right->GetTransform().SetPosition({0.55f, 1.3f, 0});
    scene.right->GetTransform().SetRotation(Quaternion::AngleAxis(90, Vector3::Up()));
    scene.world.Step();
    // Held where the controller took hold, turned with it, in one step.
    EXPECT_EQ(scene.box->GetTransform().Position(), Vector3(0.55f, 1.3f, 0.25f));
    EXPECT_EQ(scene.box->GetTransform().Rotation(), Quaternion::AngleAxis(90, Vector3::Up()));
}

TEST(ToolkitAddOns, RescaleByTheHandsSpreadWithinItsLimits) {
    struct Case {
        float secondHandDistance, expected;
    };
    for (Case c : {Case{6, 10}, Case{0.05f, 0.2f}, Case{1, 4}}) {
        SCOPED_TRACE(c.secondHandDistance);
        ToolkitScene scene;
        scene.rescale->uniformScaling = true;
        // The order matters: the first grab holds the box and the second starts the rescale
        // action, which records its starting factor as scale 1 / 0.25 m = 4.
        scene.Grab(*scene.left).AttemptGrab();
        scene.Grab(*scene.right).AttemptGrab();  // the second hand starts the action, 0.25 m from the box
        ASSERT_TRUE(scene.rescale->initialised);
        EXPECT_FLOAT_EQ(scene.rescale->initialScaleFactor, 4);
        // The box is at x = 0, so x is also the hand's distance from it. A distance of 1 gives 1 *
        // 4 = 4, 0.05 gives 0.2, and 6 would give 24 but is held at 10.
        scene.right->GetTransform().SetPosition({c.secondHandDistance, 1, 0});
        scene.rescale->ProcessFixedUpdate();
        EXPECT_EQ(scene.box->GetTransform().LocalScale(), Vector3(c.expected, c.expected, c.expected));
        auto* label = scene.rescale->scaleTxt->GetComponent<TextMesh>();
        EXPECT_EQ(label->text, SecondaryGrab_Rescale::ScaleLabel(c.expected));
        // The label shrinks as the box grows, to 0.1 / 10 = 0.01 at the largest scale.
        EXPECT_NEAR(scene.rescale->scaleTxt->GetTransform().LocalScale().x, 0.1f / c.expected, 1e-5f);
    }
    EXPECT_EQ(SecondaryGrab_Rescale::ScaleLabel(10), "<b><- CurrentScale: 10.00-></b>");
}

TEST(ToolkitAddOns, RescalePerAxisLeavesTheObjectAloneForANonPositiveResult) {
    ToolkitScene scene;
    scene.Grab(*scene.left).AttemptGrab();
    scene.Grab(*scene.right).AttemptGrab();
    Transform& box = scene.box->GetTransform();
    // The change in hand distance along each axis is added to the scale at the start: 1 + 0.2 =
    // 1.2 on x, while y and z do not move and stay at 1.
    scene.right->GetTransform().SetPosition({0.45f, 1, 0});  // 0.2 m farther out on x
    scene.rescale->ProcessFixedUpdate();
    EXPECT_EQ(box.LocalScale(), Vector3(1.2f, 1, 1));
    // A result of -0.25 would turn the box inside out, so the step is dropped and the last valid
    // scale of 1.2 remains.
    scene.right->GetTransform().SetPosition({-1.0f, 1, 0});  // x would become 1 - 1.25
    scene.rescale->ProcessFixedUpdate();
    EXPECT_EQ(box.LocalScale(), Vector3(1.2f, 1, 1));
    // A locked axis keeps its current value instead of returning to 1, while the other two take
    // the new scale.
    scene.rescale->lockXAxis = true;
    scene.rescale->ApplyScale({3, 2, 2});
    EXPECT_EQ(box.LocalScale(), Vector3(1.2f, 2, 2));
}

TEST(ToolkitAddOns, TheApplicationsGrabberIsNoTrainingGrabber) {
    GrabRig rig;
    ZyvoTrekorer::ZyvoGrabber* hand = nullptr;
    rig.world.Build([&] {
        // Both hands would answer to the same right-hand device, so the rig's own is switched off
        // to leave the grip to the new one.
        rig.right->GetSceneObject().SetActive(false);
        hand = &rig.Hand<ZyvoTrekorer::ZyvoGrabber>("AppHand", Platform::Vr::ControllerHand::Right);
    });
    ASSERT_TRUE(rig.GripAt(*hand, *rig.part));
    // The hand does hold the part, but ZyvoGrabber::From finds no training grabber behind it, so
    // the journal writes null. The exact match also rules out any further event, such as "before".
    EXPECT_EQ(rig.journal, (Strings{"touched null", "grab null"}));
}

}  // namespace
}  // namespace Zyvo::Interactions::Testing
