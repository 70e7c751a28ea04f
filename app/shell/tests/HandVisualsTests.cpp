/*
 * Feeds values into fake controllers, steps the world, and checks how hand animators, pose
 * amounts, colliders, controller models and teleport cursors react. Input is set on a device first
 * and takes effect in the steps that follow, so a test sets, steps and then reads. RightHand is
 * the rig for the mesh handler and hand controller tests, while the other tests build their own
 * small objects. Device values persist until they are set again, so later checks in a test depend
 * on earlier ones.
 */
#include <gtest/gtest.h>

#include "app/shell/CollabHandsController.hpp"
#include "app/shell/ControllerMeshHandler.hpp"
#include "app/shell/HandsController.hpp"
#include "app/shell/HololensReferenceAssigner.hpp"
#include "app/shell/TeleportCursor.hpp"
#include "app/shell/ZyvoHandController.hpp"
#include "app/shell/tests/Controllers.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/Grabber.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Shell;
namespace Vr = Zyvo::Platform::Vr;
namespace Xr = Zyvo::Platform::Xr;
using Xr::CommonUsages;

namespace {

// Declares the animator parameters that the hand components in these tests write and the tests
// read back, with matching types. It is one combined set, so a given component need not use all of
// it.
Animator& HandAnimator(SceneObject& object) {
    auto& animator = object.AddComponent<Animator>();
    animator.AddParameter("Pose", AnimatorControllerParameterType::Int);
    for (const char* name :
         {"ThumbBtn", "ThumbGrip", "ThumbJoystick", "Fist", "Pointer", "Pen", "DisableInput"}) {
        animator.AddParameter(name, AnimatorControllerParameterType::Bool);
    }
    animator.AddParameter("FistGrab", AnimatorControllerParameterType::Float);
    return animator;
}

// A right hand: the hand controller with its animator and controller model, and its grabber below it.
struct RightHand {
    // Held by reference: the world must be created before the rig and outlive it.
    Testing::World& world;
    ShellTests::Controllers controllers;
    ZyvoHandController* hand = nullptr;
    ControllerMeshHandler* meshes = nullptr;
    Animator* animator = nullptr;
    Vr::Grabber* grabber = nullptr;
    SceneObject* oculus = nullptr;
    SceneObject* pico = nullptr;

    // The controllers are set up in the initialiser list, so the input exists before the hand
    // components are built.
    RightHand(Testing::World& w, bool hideMesh) : world(w), controllers(w) {
        world.Build([&] {
            SceneObject& root = world.Create("RightHand");
            oculus = &world.Create("Oculus", &root.GetTransform());
            pico = &world.Create("Pico", &root.GetTransform());
            // Placed below the root and not assigned to the mesh handler or the hand, which have
            // to find it themselves.
            grabber = &world.Create("Grabber", &root.GetTransform()).AddComponent<Vr::Grabber>();
            grabber->handSide = Vr::ControllerHand::Right;
            animator = &HandAnimator(world.Create("Model", &root.GetTransform()));
            meshes = &root.AddComponent<ControllerMeshHandler>([&](ControllerMeshHandler& m) {
                m._hideControllerMeshOnStart = hideMesh;
                m._oculusController.MeshRoot = oculus;
                // Any recognisable object would do; the test only checks that Trigger() returns
                // the one from the Oculus entry.
                m._oculusController.Trigger = grabber->GetSceneObject();
                m._picoController.MeshRoot = pico;
            });
            // Added last, when the animator, the mesh handler and the grabber already exist in the
            // hierarchy. It gets no references from the rig.
            hand = &root.AddComponent<ZyvoHandController>();
        });
        world.Step();
    }
};

}  // namespace

TEST(ControllerMeshHandler, ShowsTheOculusModelUnlessHiddenAtStart) {
    for (bool hide : {true, false}) {
        Testing::World world;
        RightHand rig(world, hide);
        // The Pico model stays hidden in both runs; the flag decides only about the Oculus one.
        EXPECT_FALSE(rig.pico->ActiveSelf());
        EXPECT_EQ(rig.oculus->ActiveSelf(), !hide);
        EXPECT_EQ(rig.meshes->IsVisible(), !hide);
        EXPECT_EQ(rig.meshes->grabber.Get(), rig.grabber);
        // The side is not set on the mesh handler; Right is the value given to the grabber it
        // found.
        EXPECT_EQ(rig.meshes->Handside(), Vr::ControllerHand::Right);
        EXPECT_EQ(rig.meshes->Trigger(), &rig.grabber->GetSceneObject());
        // The argument is the wanted visibility, not a request to flip. Since the model is visible
        // when hide is false, passing hide reverses the state in both runs.
        rig.meshes->ToggleController(hide);
        EXPECT_EQ(rig.meshes->IsVisible(), hide);
    }
}

TEST(ZyvoHandController, PosesTheHandFromTheRightController) {
    Testing::World world;
    // The controller model starts hidden, so the first checks see the pose that comes from the
    // input values.
    RightHand rig(world, true);
    using ShellTests::Controllers;
    const auto& device = rig.controllers.right;

    // A trigger of exactly 0 on a controller without index-finger touch: the finger points fully.
    Controllers::Set(device, CommonUsages::grip, 0.3f);
    // The trigger has not been set, so it still reads 0 here.
    world.Step();
    EXPECT_FLOAT_EQ(rig.hand->gripAmount, 0.3f);
    EXPECT_FLOAT_EQ(rig.hand->pointAmount, 1);
    EXPECT_FLOAT_EQ(rig.hand->thumbAmount, 1);

    // Without index touch the finger points by the part of the trigger not pulled: 0.4 gives 0.6.
    // The same trigger under SteamVR gives just 0.15. The thumb amount is 0 in the row where the
    // thumb rests near the controller and 1 in the others.
    const struct {
        float trigger;
        bool indexTouch, steam, thumbNear;
        float point, thumb;
    } cases[] = {
        {0.4f, false, false, false, 0.6f, 1},
        {0.4f, false, true, true, 0.15f, 0},
        {0, true, false, false, 1, 1},
        {1, true, true, false, 0, 1},
    };
    for (const auto& c : cases) {
        Controllers::Set(device, CommonUsages::trigger, c.trigger);
        Controllers::Set(device, CommonUsages::thumbrest, c.thumbNear);
        // Set only for touching rows and never reset, so rows without touch must come before those
        // with it.
        if (c.indexTouch) Controllers::Set(device, CommonUsages::indexTouch, 1.0f);
        rig.controllers.input->inputSource = c.steam ? Vr::InputSource::SteamVR : Vr::InputSource::XRInput;
        world.Step();
        EXPECT_NEAR(rig.hand->pointAmount, c.point, 1e-6f) << c.trigger;
        EXPECT_FLOAT_EQ(rig.hand->thumbAmount, c.thumb) << c.trigger;
    }

    // The controller model shows: "Pose" 3, the thumb follows the buttons, grip and stick.
    rig.meshes->ShowController();
    Controllers::Set(device, CommonUsages::thumbrest, true);
    Controllers::Set(device, CommonUsages::secondaryButton, true);
    Controllers::Set(device, CommonUsages::primary2DAxisClick, true);
    // Two steps let the change to the controller model settle before the pose is read.
    world.Step(2);
    EXPECT_EQ(rig.animator->GetInteger("Pose"), 3);
    // The thumb rest is touched, which gave 0 in the table above, yet the amount is 1: with the
    // model showing, the thumb rest no longer lowers it.
    EXPECT_FLOAT_EQ(rig.hand->thumbAmount, 1);
    EXPECT_TRUE(rig.animator->GetBool("ThumbBtn"));
    EXPECT_TRUE(rig.animator->GetBool("ThumbGrip"));
    EXPECT_TRUE(rig.animator->GetBool("ThumbJoystick"));

    // Without an active grabber the amounts drop to 0 until one is found again.
    rig.grabber->SetEnabled(false);
    // Grip is still held at 0.3 on the device, so the 0 comes from the missing grabber. The same
    // 0.3 returns below without new input.
    world.Step();
    EXPECT_EQ(rig.hand->gripAmount, 0);
    EXPECT_EQ(rig.hand->pointAmount, 0);
    rig.grabber->SetEnabled(true);
    // Two steps leave time to find the grabber again and then to read the input.
    world.Step(2);
    EXPECT_FLOAT_EQ(rig.hand->gripAmount, 0.3f);
}

TEST(CollabHandsController, FistAndPointerFollowTheControllerUnlessInputIsDisabled) {
    Testing::World world;
    ShellTests::Controllers controllers(world);
    CollabHandsController* hand = nullptr;
    Animator* animator = nullptr;
    SceneObject* pointer = nullptr;
    world.Build([&] {
        SceneObject& object = world.Create("LeftHand");
        animator = &HandAnimator(object);
        pointer = &world.Create("Pointer", &object.GetTransform());
        hand = &object.AddComponent<CollabHandsController>([&](CollabHandsController& h) {
            h._handAnimation = animator;
            h._pointerCollider = pointer;
        });
    });
    using ShellTests::Controllers;
    Controllers::Set(controllers.left, CommonUsages::grip, 0.7f);
    Controllers::Set(controllers.left, CommonUsages::trigger, 0.9f);
    // The other controller gets a different grip, so a hand reading the wrong side would fail the
    // 0.7 check. The hand's side is left at its default here.
    Controllers::Set(controllers.right, CommonUsages::grip, 0.1f);
    world.Step();
    EXPECT_TRUE(animator->GetBool("Fist"));
    EXPECT_FLOAT_EQ(animator->GetFloat("FistGrab"), 0.7f);
    EXPECT_TRUE(animator->GetBool("Pointer"));
    EXPECT_TRUE(pointer->ActiveSelf());

    // Both values now lie below what makes a fist or a pointing finger, whereas 0.7 and 0.9 were
    // above it.
    Controllers::Set(controllers.left, CommonUsages::grip, 0.2f);
    Controllers::Set(controllers.left, CommonUsages::trigger, 0.1f);
    world.Step();
    EXPECT_FALSE(animator->GetBool("Fist"));
    // The grip has dropped to 0.2, but the float keeps 0.7: it is not updated while the fist is
    // open.
    EXPECT_FLOAT_EQ(animator->GetFloat("FistGrab"), 0.7f);
    EXPECT_FALSE(pointer->ActiveSelf());

    // A locked fist keeps its pose whatever the input does.
    hand->FistEnabled();
    hand->pointToWatch();
    world.Step(2);
    EXPECT_TRUE(animator->GetBool("Fist"));
    EXPECT_TRUE(animator->GetBool("Pointer"));
    EXPECT_TRUE(pointer->ActiveSelf());
    // The locked fist counts as closed, so the float follows the grip again and takes the 0.2
    // still held on the device.
    EXPECT_FLOAT_EQ(animator->GetFloat("FistGrab"), 0.2f);
    hand->FistDisabled();
    // After the release the low input is in charge again, and both poses go off in the next frame.
    world.Step();
    EXPECT_FALSE(animator->GetBool("Fist"));
    EXPECT_FALSE(animator->GetBool("Pointer"));

    // Takes effect immediately, without a step. Holding the pen also switches the pointer collider
    // off.
    hand->PenEnabled();
    EXPECT_TRUE(animator->GetBool("Pen"));
    EXPECT_FALSE(pointer->ActiveSelf());
    hand->PenDisabled();
    EXPECT_FALSE(animator->GetBool("Pen"));
    // PenDisabled turns the collider on directly, although the trigger is still at 0.1; no step
    // has run since to let the input decide.
    EXPECT_TRUE(pointer->ActiveSelf());

    // The right hand reads the right controller.
    hand->_HandSide = HandSide::Right;
    Controllers::Set(controllers.right, CommonUsages::grip, 0.6f);
    world.Step();
    // The left controller still holds 0.2, so 0.6 can only have come from the right one.
    EXPECT_FLOAT_EQ(animator->GetFloat("FistGrab"), 0.6f);
}

TEST(HandsController, ToolkitHandsFollowTheTriggerAndTheGrabSphereShrinks) {
    Testing::World world;
    ShellTests::Controllers controllers(world);
    Animator* animator = nullptr;
    SphereCollider* sphere = nullptr;
    Vr::Toolkit::ControllerEvents* events = nullptr;
    world.Build([&] {
        SceneObject& object = world.Create("Hand");
        // Both components below share this one source of events, so a single trigger value drives
        // the fist and the sphere.
        events = &object.AddComponent<Vr::Toolkit::ControllerEvents>();
        animator = &HandAnimator(object);
        sphere = &object.AddComponent<SphereCollider>();
        object.AddComponent<HandsController>([&](HandsController& h) {
            h.Hand_Animation = animator;
            h.ControllerEvents = events;
        });
        object.AddComponent<HandGrabCollisionController>([&](HandGrabCollisionController& h) {
            h._ControllerEvents = events;
            h.SphereInteractionCollider = sphere;
            // The larger radius comes first: the sphere shrinks as the trigger is pulled.
            h.MinMaxSpheresize = {0.1f, 0.02f};
        });
    });
    // The radii fit 0.1 * (1 - trigger) - 0.02 with 0.02 as the lower limit: 0.08 at rest and 0.05
    // at 0.3. At a full pull the formula alone would give -0.02, and the limit of 0.02 is expected
    // instead.
    const struct {
        float trigger;
        bool fist;
        float radius;
    } cases[] = {{0, false, 0.08f}, {0.3f, true, 0.05f}, {1, true, 0.02f}};
    for (const auto& c : cases) {
        ShellTests::Controllers::Set(controllers.right, CommonUsages::trigger, c.trigger);
        // Two steps give the events component time to pick up the trigger before the hand and the
        // sphere are checked.
        world.Step(2);
        EXPECT_EQ(animator->GetBool("Fist"), c.fist) << c.trigger;
        EXPECT_NEAR(sphere->Radius(), c.radius, 1e-6f) << c.trigger;
    }
}

TEST(CustomStraightPointerRenderer, TheCursorShowsWhetherThePointerHitsSomething) {
    Testing::World world;
    CustomStraightPointerRenderer* renderer = nullptr;
    SceneObject *valid = nullptr, *invalid = nullptr;
    world.Build([&] {
        SceneObject& blueprint = SceneObject::CreateBlueprint("Cursor");
        auto& cursor = blueprint.AddComponent<TeleportCursor>();
        auto& v = SceneObject::CreateBlueprint("Valid");
        auto& i = SceneObject::CreateBlueprint("Invalid");
        // The two cursor objects become children of the blueprint, so copying the blueprint copies
        // them as well.
        v.GetTransform().SetParent(&blueprint.GetTransform());
        i.GetTransform().SetParent(&blueprint.GetTransform());
        cursor._validCursor = &v;
        cursor._invalidCursor = &i;
        renderer = &world.Create("Pointer").AddComponent<CustomStraightPointerRenderer>(
            [&](CustomStraightPointerRenderer& r) { r.customCursor = &blueprint; });
    });
    // Gives the renderer a frame to create its own cursor from the blueprint.
    world.Step();
    ASSERT_NE(renderer->_customCursor.Get(), nullptr);
    // Read from the renderer's copy and not from the blueprint, whose objects do not change when
    // the pointer moves.
    valid = renderer->_customCursor->_validCursor.Get();
    invalid = renderer->_customCursor->_invalidCursor.Get();
    ASSERT_NE(valid, nullptr);
    // The valid cursor must hang below the renderer's own cursor, which shows that the reference
    // was redirected to the copy and does not still point into the blueprint.
    EXPECT_EQ(&valid->GetTransform().Parent()->GetSceneObject(), renderer->Cursor());

    // A default hit is enough: what decides the cursor is whether a hit is passed, and
    // std::nullopt stands for none.
    RaycastHit hit;
    renderer->UpdateRenderer(hit, true);
    EXPECT_TRUE(valid->ActiveSelf());
    EXPECT_FALSE(invalid->ActiveSelf());
    renderer->UpdateRenderer(std::nullopt, true);
    EXPECT_FALSE(valid->ActiveSelf());
    EXPECT_TRUE(invalid->ActiveSelf());
}

TEST(HololensReferenceAssigner, TheLastOneCreatedIsTheInstance) {
    Testing::World world;
    HololensReferenceAssigner *first = nullptr, *second = nullptr;
    world.Build([&] {
        first = &world.Create("First").AddComponent<HololensReferenceAssigner>();
        second = &world.Create("Second").AddComponent<HololensReferenceAssigner>();
    });
    // The newest object replaces the earlier one, the reverse of EffectManager, where the first
    // keeps its place.
    EXPECT_EQ(HololensReferenceAssigner::INSTANCE(), second);
    Object::Destroy(&second->GetSceneObject());
    world.Step();
    // The first object still exists, but it does not become the instance again once the second is
    // destroyed.
    EXPECT_EQ(HololensReferenceAssigner::INSTANCE(), nullptr);
    (void)first;
}
