/*
 * Checks what Object::Instantiate copies, and when the copy comes to life. Originals are
 * blueprints or live objects carrying Part, whose fields cover plain values, references, a list
 * and an event. The tests compare the copy with its original: values are equal, references into
 * the copied subtree point at the copied counterparts, references to the outside stay. The
 * remaining tests cover the order of callbacks, placement, inactive originals and a component that
 * cannot be copied.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using EngineTests::Journal;
using EngineTests::Recorder;

namespace {

// Holds one field for each kind of data a copy treats in its own way: values are copied, Refs are
// remapped where their target is copied too, and the event starts without listeners.
class Part : public SceneBehaviour {
    ZYVO_COMPONENT(Part, SceneBehaviour)
public:
    int id = 0;
    std::string label;
    Ref<Part> partner;
    Ref<Transform> anchor;
    std::vector<Ref<Part>> list;
    Zyvo::Event<> OnChanged;
};

// The unique_ptr makes the class impossible to copy, which is what Instantiate has to refuse.
class Unique : public SceneBehaviour {
    ZYVO_COMPONENT(Unique, SceneBehaviour)
public:
    std::unique_ptr<int> value;
};

}  // namespace

TEST(Instantiate, CopiesValuesAndRemapsReferencesInsideTheCopy) {
    Testing::World world;
    SceneObject& outsider = world.Create("Outsider");
    Part& outside = outsider.AddComponent<Part>();

    SceneObject& blueprint = SceneObject::CreateBlueprint("Machine");
    blueprint.SetTag("Interactable");
    blueprint.SetLayer(10);
    Part& root = blueprint.AddComponent<Part>();
    SceneObject& arm = SceneObject::CreateBlueprint("Arm");
    arm.GetTransform().SetParent(&blueprint.GetTransform(), false);
    arm.GetTransform().SetLocalPosition({0, 1, 0});
    Part& armPart = arm.AddComponent<Part>();
    root.id = 7;
    root.label = "root";
    root.partner = armPart;
    root.anchor = arm.GetTransform();
    // Mixes a target inside the subtree with one outside, so the remapping is shown to be decided
    // for each element and not for the list as a whole.
    root.list = {armPart, outside};
    armPart.partner = outside;
    int raised = 0;
    root.OnChanged.Add([&] { ++raised; });

    SceneObject& copy = Object::Instantiate(blueprint);
    // Only the root of the copy gets the "(Clone)" suffix; the arm below keeps its plain name.
    EXPECT_EQ(copy.Name(), "Machine(Clone)");
    EXPECT_EQ(copy.Tag(), "Interactable");
    EXPECT_EQ(copy.Layer(), 10);
    EXPECT_FALSE(copy.IsBlueprint());
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
    SceneObject& copiedArm = copy.GetTransform().GetChild(0).GetSceneObject();
    EXPECT_EQ(copiedArm.Name(), "Arm");
    EXPECT_FLOAT_EQ(copiedArm.GetTransform().LocalPosition().y, 1);

    Part* copiedRoot = copy.GetComponent<Part>();
    Part* copiedArmPart = copiedArm.GetComponent<Part>();
    ASSERT_NE(copiedRoot, nullptr);
    EXPECT_NE(copiedRoot, &root);
    EXPECT_EQ(copiedRoot->id, 7);
    EXPECT_EQ(copiedRoot->label, "root");
    EXPECT_EQ(copiedRoot->partner.Get(), copiedArmPart) << "inside the subtree: points into the copy";
    EXPECT_EQ(copiedRoot->anchor.Get(), &copiedArm.GetTransform());
    ASSERT_EQ(copiedRoot->list.size(), 2u);
    EXPECT_EQ(copiedRoot->list[0].Get(), copiedArmPart);
    EXPECT_EQ(copiedRoot->list[1].Get(), &outside) << "outside the subtree: unchanged";
    EXPECT_EQ(copiedArmPart->partner.Get(), &outside);
    // Raises the event on the copy. The counter belongs to the listener added to the original, so
    // it would reach 1 if listeners were carried over.
    copiedRoot->OnChanged.Raise();
    EXPECT_EQ(raised, 0) << "listeners are not copied";
    // The blueprint keeps its own references.
    EXPECT_EQ(root.partner.Get(), &armPart);
}

TEST(Instantiate, CopyAwakesAfterTheWholeSubtreeExistsAndBlueprintsNeverRun) {
    // The journal is declared before the world, so it is destroyed after it and still exists while
    // the world is torn down.
    Journal journal;
    Testing::World world;
    SceneObject& blueprint = SceneObject::CreateBlueprint("B");
    blueprint.AddComponent<Recorder>().label = "root";
    SceneObject& child = SceneObject::CreateBlueprint("C");
    child.GetTransform().SetParent(&blueprint.GetTransform());
    child.AddComponent<Recorder>().label = "child";
    // A frame passes with only blueprints around, to show that their components get no callbacks
    // at all.
    world.Step();
    EXPECT_TRUE(journal.entries.empty());

    SceneObject& parent = world.Create("Parent");
    parent.GetTransform().SetPosition({5, 0, 0});
    // The position given is a world position, although a parent is passed: with the parent at x =
    // 5 and the copy at x = 0, the local x becomes 0 - 5 = -5.
    SceneObject& copy =
        Object::Instantiate(blueprint, Vector3{0, 0, 2}, Quaternion::Identity(), &parent.GetTransform());
    // Each object gets Awake and OnEnable together, parent before child, and both run inside
    // Instantiate without waiting for a frame.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(copy.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FLOAT_EQ(copy.GetTransform().Position().z, 2);
    EXPECT_FLOAT_EQ(copy.GetTransform().LocalPosition().x, -5);
}

TEST(Instantiate, ComponentCopyAndInactiveOriginal) {
    Testing::World world;
    SceneObject& original = world.Create("Lamp");
    Part& part = original.AddComponent<Part>();
    part.id = 3;
    original.SetActive(false);
    // Copying a component copies its whole object and returns the matching component of the copy.
    // The inactive state comes along, so the copy is inactive too.
    Part& copy = Object::Instantiate(part);
    EXPECT_EQ(copy.id, 3);
    EXPECT_NE(&copy, &part);
    EXPECT_FALSE(copy.GetSceneObject().ActiveSelf());
}

TEST(Instantiate, RefusesComponentsThatCannotBeCopied) {
    Testing::World world;
    SceneObject& original = world.Create("Holder");
    original.AddComponent<Unique>();
    // Counted before the attempt, so the check after the exception shows that no half-built copy
    // stays in the scene.
    std::size_t roots = SceneManager::GetActiveScene().RootCount();
    EXPECT_THROW(Object::Instantiate(original), Zyvo::NotSupportedException);
    EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), roots);
}
