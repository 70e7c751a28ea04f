#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "TestSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Runs an action from its Update, once.
class Spawner : public SceneBehaviour {
    ZYVO_COMPONENT(Spawner, SceneBehaviour)
public:
    std::function<void(Spawner&)> action;
    void Update() override {
        if (auto run = std::exchange(action, nullptr)) run(*this);
    }
};

class SelfDestroyer : public SceneBehaviour {
    ZYVO_COMPONENT(SelfDestroyer, SceneBehaviour)
public:
    int updates = 0;
    void Update() override {
        if (++updates == 1) Destroy(this);
    }
};

class Thrower : public SceneBehaviour {
    ZYVO_COMPONENT(Thrower, SceneBehaviour)
public:
    void Update() override { throw std::runtime_error("broken update"); }
};

class Plain : public SceneBehaviour {
    ZYVO_COMPONENT(Plain, SceneBehaviour)
};

Recorder& AddRecorder(SceneObject& object, std::string label) {
    return object.AddComponent<Recorder>([&](Recorder& r) { r.label = std::move(label); });
}

}  // namespace

TEST(Lifecycle, ObjectCreatedBeforeTheFirstFrame) {
    Journal journal;
    Testing::World world;
    AddRecorder(world.Create("a"), "a");
    EXPECT_EQ(journal.entries, (Strings{"a.Awake", "a.OnEnable"}));
    journal.Clear();
    world.Step(2);
    EXPECT_EQ(journal.entries, (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                        "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringAFrameStartsInTheNextFrame) {
    Journal journal;
    Testing::World world;
    world.Create("spawner").AddComponent<Spawner>().action = [](Spawner&) {
        AddRecorder(SceneObject::Create("late"), "late");
    };
    world.Step();
    EXPECT_EQ(journal.entries, (Strings{"late.Awake", "late.OnEnable"}));
    journal.Clear();
    world.Step();
    EXPECT_EQ(journal.entries, (Strings{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, InactiveHierarchyWaitsForActivation) {
    Journal journal;
    Testing::World world;
    SceneObject& parent = world.Create("parent");
    parent.SetActive(false);
    SceneObject& child = world.Create("child", &parent.GetTransform());
    AddRecorder(child, "child");
    world.Step();
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(journal.entries, (Strings{"child.Awake", "child.OnEnable"}));
    world.Step();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal.entries, (Strings{"child.Awake", "child.OnEnable", "child.Start", "child.FixedUpdate",
                                        "child.Update", "child.LateUpdate", "child.OnDisable", "child.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotStart) {
    Journal journal;
    Testing::World world;
    SceneObject& object = world.Create("a");
    Recorder& recorder = object.AddComponent<Recorder>([](Recorder& r) {
        r.label = "a";
        r.SetEnabled(false);
    });
    world.Step();
    EXPECT_EQ(journal.entries, (Strings{"a.Awake"}));
    recorder.SetEnabled(true);
    world.Step();
    EXPECT_EQ(journal.entries,
              (Strings{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.Clear();
    recorder.SetEnabled(false);
    world.Step();
    EXPECT_EQ(journal.entries, (Strings{"a.OnDisable"}));
}

TEST(Lifecycle, BuildDefersAwakeUntilWiringIsDone) {
    Journal journal;
    Testing::World world;
    world.Build([&] {
        SceneObject& a = world.Create("a");
        AddRecorder(a, "a");
        AddRecorder(world.Create("b", &a.GetTransform()), "b");
        EXPECT_TRUE(journal.entries.empty());
    });
    EXPECT_EQ(journal.entries, (Strings{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(Lifecycle, ComponentDestroyedInItsOwnUpdateIsGoneAtFrameEnd) {
    Testing::World world;
    SceneObject& object = world.Create("a");
    Ref<SelfDestroyer> ref = object.AddComponent<SelfDestroyer>();
    Ref<SceneObject> objectRef = object;
    world.Step();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(object.GetComponent<SelfDestroyer>(), nullptr);
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_TRUE(objectRef);
    EXPECT_THROW((void)ref->updates, Zyvo::InvalidOperationException);
}

TEST(Lifecycle, DestroyIsDeferredAndRunsDisableThenDestroyForTheSubtree) {
    Journal journal;
    Testing::World world;
    SceneObject& parent = world.Create("parent");
    AddRecorder(parent, "parent");
    AddRecorder(world.Create("child", &parent.GetTransform()), "child");
    Ref<SceneObject> parentRef = parent;
    world.Step();
    journal.Clear();

    world.Create("killer").AddComponent<Spawner>().action = [&](Spawner&) {
        Object::Destroy(parentRef.Get());
        EXPECT_TRUE(parentRef) << "still there until the frame ends";
    };
    world.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(journal.entries, (Strings{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
                                        "parent.LateUpdate", "child.LateUpdate", "parent.OnDisable", "child.OnDisable",
                                        "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(SceneObject::Find("child"), nullptr);
}

TEST(Lifecycle, DelayedAndImmediateDestroy) {
    Testing::World world;
    Ref<SceneObject> later = world.Create("later");
    Ref<SceneObject> now = world.Create("now");
    Object::Destroy(later.Get(), 0.1f);
    Object::DestroyImmediate(now.Get());
    EXPECT_FALSE(now);
    world.Step(4, 0.02);
    EXPECT_TRUE(later);
    world.Step(1, 0.02);
    EXPECT_FALSE(later);
}

TEST(Lifecycle, NeverAwokenComponentGetsNoDestroyCallback) {
    Journal journal;
    Testing::World world;
    SceneObject& object = world.Create("a");
    object.SetActive(false);
    AddRecorder(object, "a");
    Object::Destroy(object);
    world.Step();
    EXPECT_TRUE(journal.entries.empty());
}

TEST(Lifecycle, TransformCannotBeDestroyed) {
    Testing::World world;
    SceneObject& object = world.Create("a");
    Object::Destroy(&object.GetTransform());
    world.Step();
    EXPECT_EQ(&object.GetTransform(), object.GetComponent<Transform>());
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Destroying the transform component is not permitted"));
}

TEST(Lifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    Journal journal;
    Testing::World world;
    world.Create("bad").AddComponent<Thrower>();
    AddRecorder(world.Create("good"), "good");
    world.Step();
    EXPECT_EQ(world.Console().Count(LogType::Exception, "broken update"), 1u);
    EXPECT_NE(std::find(journal.entries.begin(), journal.entries.end(), "good.LateUpdate"), journal.entries.end());
}

TEST(Lifecycle, OnlyOverriddenCallbacksAreDispatched) {
    EXPECT_EQ(ComponentType::Of<Plain>().Callbacks(), CallbackNone);
    EXPECT_EQ(ComponentType::Of<SelfDestroyer>().Callbacks(), CallbackUpdate);
    EXPECT_EQ(ComponentType::Of<Recorder>().Callbacks(), CallbackFixedUpdate | CallbackUpdate | CallbackLateUpdate);
}

TEST(Lifecycle, DisablingAnotherBehaviourDuringUpdateSkipsIt) {
    Journal journal;
    Testing::World world;
    SceneObject& object = world.Create("a");
    Spawner& first = object.AddComponent<Spawner>();
    Recorder& second = AddRecorder(object, "second");
    world.Step();
    journal.Clear();
    first.action = [&](Spawner&) { second.SetEnabled(false); };
    world.Step();
    EXPECT_EQ(journal.entries, (Strings{"second.FixedUpdate", "second.OnDisable"}));
}
