/*
 * Exercises the components that set up a VR player's rig, teleport targets and hand highlights,
 * using fakes that record the calls they receive. Objects are built inside World::Build, which
 * hands back raw pointers or fills fixture structs, and a Step lets the world run before results
 * are checked. Stimuli are then given directly, by raising the importer's event or calling the
 * trigger callbacks, so their order is fixed by the test. Expectations read either the components
 * left on the rig or the fakes' logs, which keep growing through a test.
 */
#include <gtest/gtest.h>

#include "app/shell/HandGrabCollisionTrigger.hpp"
#include "app/shell/VRCanTeleportOnAssigner.hpp"
#include "app/shell/tests/PlayerBlueprints.hpp"
#include "app/shell/tests/PlayerFakes.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/testing/World.hpp"
#include "platform/vr/toolkit/Pointer.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::SceneObject;
namespace Toolkit = Platform::Vr::Toolkit;

TEST(VRReferenceAssigner, TheFirstStaysTheInstanceAndEachModelFileFreesTheRightHand) {
    Engine::Testing::World world;
    FakeModelImporter importer;
    VRRig first, second;
    world.Build([&] {
        first.Create();
        second.Create();
        // Only the first rig's right hand carries the three pointer components, so the null checks
        // below show a real removal. Both left pointers start with enableTeleport false: true on
        // the first can then only come from an assigner, and false on the second shows that its
        // own rig was left alone.
        first.right->AddComponent<Toolkit::UiPointer>();
        first.right->AddComponent<Toolkit::Pointer>();
        first.right->AddComponent<Toolkit::StraightPointerRenderer>();
        first.left->AddComponent<Toolkit::Pointer>([](Toolkit::Pointer& p) { p.enableTeleport = false; });
        second.left->AddComponent<Toolkit::Pointer>([](Toolkit::Pointer& p) { p.enableTeleport = false; });
    });
    world.Step();
    EXPECT_EQ(VRReferenceAssigner::INSTANCE(), first.references);
    EXPECT_EQ(first.references->HeadTransform(), &first.head->GetTransform());
    EXPECT_EQ(first.references->RightGrabber(), first.rightGrabber);

    // Both assigners react, both on the first one's controllers; a second file finds nothing more to remove.
    for (int file = 0; file < 2; ++file) {
        importer.finished.Raise();
        // The checks wait for a step, so they hold whether a component goes at once or at the end
        // of the frame.
        world.Step();
        EXPECT_EQ(first.right->GetComponent<Toolkit::UiPointer>(), nullptr);
        EXPECT_EQ(first.right->GetComponent<Toolkit::Pointer>(), nullptr);
        EXPECT_EQ(first.right->GetComponent<Toolkit::StraightPointerRenderer>(), nullptr);
        EXPECT_TRUE(first.left->GetComponent<Toolkit::Pointer>()->enableTeleport);
        EXPECT_FALSE(second.left->GetComponent<Toolkit::Pointer>()->enableTeleport);
    }

    // A destroyed assigner leaves the importer's event and the instance.
    Engine::Object::Destroy(first.references);
    world.Step();
    // The second assigner was not destroyed, yet the instance becomes null instead of passing to
    // it.
    EXPECT_EQ(VRReferenceAssigner::INSTANCE(), nullptr);
    // Nothing is expected after this raise; the test passes if no handler reaches the destroyed
    // assigner.
    importer.finished.Raise();
}

TEST(VRCanTeleportOnAssigner, MarksEachListedObjectAtStart) {
    Engine::Testing::World world;
    FakeObjectDataManager registry;
    world.Build([&] {
        SceneObject& floor = world.Create("Floor");
        SceneObject& stairs = world.Create("Stairs");
        world.Create("Assigner").AddComponent<VRCanTeleportOnAssigner>([&](VRCanTeleportOnAssigner& a) {
            // The list is filled in the AddComponent callback, so it is in place before the step
            // that reads it.
            a._canTeleportOnObjects = {&floor, &stairs};
        });
    });
    world.Step();
    // An assertion that stops the test, because the next lines index entries 0 and 1. They also
    // fix the order: registrations follow the list.
    ASSERT_EQ(registry.added.size(), 2u);
    EXPECT_EQ(registry.added[0], std::make_pair(std::string("Floor"), ParameterFlags::CanTeleportOn));
    EXPECT_EQ(registry.added[1].first, "Stairs");
}

TEST(HandGrabCollisionTrigger, EachTouchedInteractableKeepsItsHighlightUntilTheHandLeavesIt) {
    Engine::Testing::World world;
    FakeHighlightLibrary highlights;
    HandGrabCollisionTrigger* hand = nullptr;
    Engine::Collider *cube = nullptr, *sphere = nullptr, *cubeSecond = nullptr, *plain = nullptr;
    world.Build([&] {
        // The interactable sits on the parent and the colliders on child objects, so the trigger
        // has to find the interactable through the touched collider's ancestors. The cube gets two
        // colliders to test overlapping touches, while the wall has no interactable at all.
        auto part = [&](const char* name) -> SceneObject& {
            SceneObject& object = world.Create(name);
            object.AddComponent<FakeInteractable>();
            return object;
        };
        SceneObject& cubeObject = part("Cube");
        SceneObject& sphereObject = part("Sphere");
        cube = &world.Create("CubeCollider", &cubeObject.GetTransform()).AddComponent<Engine::BoxCollider>();
        cubeSecond = &world.Create("CubeLid", &cubeObject.GetTransform()).AddComponent<Engine::BoxCollider>();
        sphere =
            &world.Create("SphereCollider", &sphereObject.GetTransform()).AddComponent<Engine::BoxCollider>();
        plain = &world.Create("Wall").AddComponent<Engine::BoxCollider>();
        hand = &world.Create("Hand").AddComponent<HandGrabCollisionTrigger>();
    });
    world.Step();

    // The wall must add nothing to the log. The cube's second collider adds nothing either,
    // because the cube is already highlighted, so these four enters produce just +Cube and
    // +Sphere.
    hand->OnTriggerEnter(*plain);
    hand->OnTriggerEnter(*cube);
    hand->OnTriggerEnter(*cubeSecond);
    hand->OnTriggerEnter(*sphere);
    EXPECT_EQ(hand->lastTouchedObj->Name(), "Sphere");
    // Leaving the cube ends the cube's highlight (once both its colliders are left), not the sphere's.
    hand->OnTriggerExit(*cube);
    hand->OnTriggerExit(*cubeSecond);
    EXPECT_EQ(highlights.calls, (std::vector<std::string>{"+Cube:8", "+Sphere:8", "-Cube:8"}));
    EXPECT_EQ(hand->lastTouchedObj->Name(), "Sphere");
    hand->OnTriggerExit(*plain);
    hand->OnTriggerExit(*sphere);
    EXPECT_EQ(highlights.calls.back(), "-Sphere:8");
    // With the last interactable left, the last touched object is cleared too; leaving the cube
    // earlier did not change it, since the sphere was the later touch.
    EXPECT_EQ(hand->lastTouchedObj.Get(), nullptr);

    // A hand that goes while touching ends what it started.
    hand->OnTriggerEnter(*cube);
    // The cube is touched again through one collider and never left, so the final -Cube can only
    // come from the hand's destruction. The hand pointer must not be used after this.
    Engine::Object::Destroy(&hand->GetSceneObject());
    world.Step();
    EXPECT_EQ(highlights.calls.back(), "-Cube:8");
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
