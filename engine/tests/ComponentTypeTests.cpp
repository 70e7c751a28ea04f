/*
 * Checks the type information behind components and the lookups built on it. The small classes
 * form a chain of base types, a requirement, a plain interface and an abstract component; the
 * tests then read their ComponentType data, add them by name and search for them in a hierarchy.
 * The last test covers StaticInstance, a slot for one component that empties itself when that
 * component is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

namespace EngineTests {

class Body : public SceneBehaviour {
    ZYVO_COMPONENT(Body, SceneBehaviour)
};

// Names Body as a requirement. SteeringWheel declares none of its own and gets this one through
// its base.
class Wheel : public SceneBehaviour {
    ZYVO_COMPONENT(Wheel, SceneBehaviour)
public:
    using RequireComponents = std::tuple<Body>;
};

class SteeringWheel : public Wheel {
    ZYVO_COMPONENT(SteeringWheel, Wheel)
};

// A plain C++ class without ZYVO_COMPONENT, so it has no ComponentType of its own. Searches can
// still ask for it and find the components that implement it.
class IPressable {
public:
    virtual ~IPressable() = default;
    virtual void Press() = 0;
};

class Button : public SceneBehaviour, public IPressable {
    ZYVO_COMPONENT(Button, SceneBehaviour)
public:
    int presses = 0;
    void Press() override { ++presses; }
};

// Leaves Use() pure, so no instance can exist. The type is still registered and reports itself as
// abstract.
class AbstractTool : public SceneBehaviour {
    ZYVO_COMPONENT(AbstractTool, SceneBehaviour)
public:
    virtual void Use() = 0;
};

}  // namespace EngineTests

using namespace EngineTests;

TEST(ComponentType, NamesBasesAndLookup) {
    const ComponentType& steering = SteeringWheel::StaticType();
    EXPECT_EQ(steering.Name(), "SteeringWheel");
    EXPECT_EQ(steering.FullName(), "EngineTests.SteeringWheel");
    EXPECT_EQ(steering.Namespace(), "EngineTests");
    EXPECT_EQ(steering.Base(), &Wheel::StaticType());
    EXPECT_TRUE(steering.IsSubclassOf(SceneBehaviour::StaticType()));
    EXPECT_TRUE(steering.IsA(steering));
    // IsSubclassOf is strict and excludes the type itself, while IsA includes it.
    EXPECT_FALSE(steering.IsSubclassOf(steering));
    EXPECT_FALSE(Wheel::StaticType().IsA(steering));
    EXPECT_TRUE(RectTransform::StaticType().IsSubclassOf(Transform::StaticType()));
    EXPECT_EQ(ComponentRegistry::Find("EngineTests.SteeringWheel"), &steering);
    // The registry answers to the full name and to the bare class name, with the same type object.
    EXPECT_EQ(ComponentRegistry::Find("SteeringWheel"), &steering);
    EXPECT_EQ(ComponentRegistry::Find("Zyvo.Engine.Transform"), &Transform::StaticType());
    EXPECT_EQ(ComponentRegistry::Find("NoSuchComponent"), nullptr);
    EXPECT_TRUE(AbstractTool::StaticType().IsAbstract());
    EXPECT_TRUE(SceneBehaviour::StaticType().IsAbstract());
    EXPECT_EQ(steering.RequiredTypes(), (std::vector<const ComponentType*>{&Body::StaticType()}));
}

TEST(ComponentType, AddByNameAddsRequiredComponentsFirst) {
    Testing::World world;
    SceneObject& car = world.Create("Car");
    Component* added = car.AddComponent("EngineTests.SteeringWheel");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(&added->GetType(), &SteeringWheel::StaticType());
    EXPECT_NE(car.GetComponent<Body>(), nullptr);
    // Index 0 is the transform. Body takes 1 because a required component is added before the one
    // that asked for it.
    EXPECT_EQ(car.GetComponentIndex(*car.GetComponent<Body>()), 1);
    EXPECT_EQ(car.GetComponent<Wheel>(), added) << "a derived component answers for its base";
    EXPECT_EQ(car.GetComponent(Wheel::StaticType()), added);
    // An abstract type is known to the registry but cannot be created, so the result is null just
    // as for an unknown name.
    EXPECT_EQ(car.AddComponent("AbstractTool"), nullptr);
    EXPECT_EQ(car.AddComponent("Nothing"), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "unknown type 'Nothing'"));
    // Adding a transform kind that is already there gives the existing one.
    EXPECT_EQ(car.AddComponent("Zyvo.Engine.Transform"), &car.GetTransform());
}

TEST(ComponentType, SearchesByInterfaceInChildrenAndParents) {
    Testing::World world;
    SceneObject& panel = world.Create("Panel");
    SceneObject& row = world.Create("Row", &panel.GetTransform());
    SceneObject& hidden = world.Create("Hidden", &row.GetTransform());
    Button& visible = row.AddComponent<Button>();
    Button& inactive = hidden.AddComponent<Button>();
    // The tree is Panel > Row > Hidden, with a button on each of the lower two. Only the lowest
    // object is switched off, so searches that skip inactive objects see one button and those that
    // pass true see two.
    hidden.SetActive(false);

    EXPECT_EQ(panel.GetComponentInChildren<IPressable>(), &visible);
    EXPECT_EQ(panel.GetComponentsInChildren<Button>().size(), 1u);
    EXPECT_EQ(panel.GetComponentsInChildren<Button>(true).size(), 2u);
    EXPECT_EQ(hidden.GetComponentInParent<Button>(), &visible) << "the inactive object itself is skipped";
    EXPECT_EQ(hidden.GetComponentInParent<Button>(true), &inactive);
    // The search starts at the object itself: Row's own button is the one hit, as Panel has no
    // behaviour.
    EXPECT_EQ(row.GetComponentsInParent<SceneBehaviour>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Button>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Button>(true).size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<IPressable>(), &visible);

    Ref<IPressable> pressable = panel.GetComponentInChildren<IPressable>();
    pressable->Press();
    EXPECT_EQ(visible.presses, 1);
    // Takes Hidden down with it and leaves the references "visible" and "inactive" dangling. From
    // here on only the Ref may be read.
    Object::DestroyImmediate(&row);
    EXPECT_FALSE(pressable) << "a Ref to an interface reads null once its object is gone";
}

TEST(StaticInstance, ReadsNullAfterTheInstanceIsDestroyed) {
    Testing::World world;
    StaticInstance<Button> instance;
    Button& first = world.Create("first").AddComponent<Button>();
    Button& second = world.Create("second").AddComponent<Button>();
    EXPECT_TRUE(instance.TryClaim(&first));
    EXPECT_FALSE(instance.TryClaim(&second));
    EXPECT_EQ(instance.Get(), &first);
    // Destroy is deferred, so the slot is read only after a step has carried it out. Nobody clears
    // the slot by hand: it reads null by itself and can be claimed again.
    Object::Destroy(first.GetSceneObject());
    world.Step();
    EXPECT_EQ(instance.Get(), nullptr);
    EXPECT_TRUE(instance.TryClaim(&second));
    // Empties the slot because its argument is the current holder.
    instance.ClearIf(&second);
    EXPECT_EQ(instance.Get(), nullptr);
}
