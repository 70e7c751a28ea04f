/*
 * Checks the order and timing of component callbacks from creation to destruction. Recorder
 * components write their label and the callback's name to a Journal, and the tests compare the
 * entries after creating, activating, stepping or destroying. Small behaviours such as Spawner and
 * Mourner run a test's action from inside a callback, to reach the cases where the hierarchy
 * changes while the engine is walking it. Many tests step once and clear the journal first, so
 * that start-up entries don't mix with the ones under test.
 */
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
        // The action is moved out before it runs. It can therefore run only once, and its closure
        // stays alive in the local variable even if the action sets a new one or destroys this
        // component.
        if (auto run = std::exchange(action, nullptr)) run(*this);
    }
};

class SelfDestroyer : public SceneBehaviour {
    ZYVO_COMPONENT(SelfDestroyer, SceneBehaviour)
public:
    int updates = 0;
    void Update() override {
        // Asks for its own destruction in the first update only.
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
    // The label is set in the setup function, which runs before Awake; set after AddComponent
    // returned, it would come too late for the entries of Awake and OnEnable.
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
    // Start comes once, ahead of the first FixedUpdate. Each step at its default length holds one
    // fixed update.
    EXPECT_EQ(journal.entries, (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                        "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringAFrameStartsInTheNextFrame) {
    Journal journal;
    Testing::World world;
    world.Create("spawner").AddComponent<Spawner>().action = [](Spawner&) {
        AddRecorder(SceneObject::Create("late"), "late");
    };
    world.Step();
    // Awake and OnEnable run at once inside AddComponent, but the new object takes no part in the
    // rest of the frame that created it; Start waits for the next one.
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
    // The child's own flag stays set. It is the parent that keeps it from being active in the
    // hierarchy, and so from waking up.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // Activation runs the overdue Awake and OnEnable at once, with no step in between.
    parent.SetActive(true);
    EXPECT_EQ(journal.entries, (Strings{"child.Awake", "child.OnEnable"}));
    world.Step();
    // A later round of switching off and on repeats only OnDisable and OnEnable; Awake and Start
    // are not run again.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal.entries,
              (Strings{"child.Awake", "child.OnEnable", "child.Start", "child.FixedUpdate", "child.Update",
                       "child.LateUpdate", "child.OnDisable", "child.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotStart) {
    Journal journal;
    Testing::World world;
    SceneObject& object = world.Create("a");
    Recorder& recorder = object.AddComponent<Recorder>([](Recorder& r) {
        r.label = "a";
        // Disabled before Awake. The component still awakes, but OnEnable, Start and the frame
        // callbacks wait until it is enabled.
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
    // Inside Build objects are wired without any callback running. When the function returns, they
    // awake with the parent ahead of its child.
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
    // What remains is the transform: the component went, its object did not.
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_TRUE(objectRef);
    // Access through a Ref whose target is gone throws, where a raw pointer would dangle.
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

    // The request comes in Update, yet both recorders still get their LateUpdate in this frame.
    // Only afterwards is the subtree taken down.
    world.Create("killer").AddComponent<Spawner>().action = [&](Spawner&) {
        Object::Destroy(parentRef.Get());
        EXPECT_TRUE(parentRef) << "still there until the frame ends";
    };
    world.Step();
    EXPECT_FALSE(parentRef);
    // The whole subtree gets OnDisable before any of it gets OnDestroy, and the parent goes ahead
    // of the child in both rounds.
    EXPECT_EQ(journal.entries,
              (Strings{"parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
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
    // Four steps of 0.02 reach 0.08, short of the delay of 0.1; the fifth reaches it.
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
    // The object was inactive from before the recorder was added, so Awake never ran, and
    // OnDestroy is kept for components that awoke.
    Object::Destroy(object);
    world.Step();
    EXPECT_TRUE(journal.entries.empty());
}

TEST(Lifecycle, TransformCannotBeDestroyed) {
    Testing::World world;
    SceneObject& object = world.Create("a");
    // The request is refused with an error, and the object keeps the same transform.
    Object::Destroy(&object.GetTransform());
    world.Step();
    EXPECT_EQ(&object.GetTransform(), object.GetComponent<Transform>());
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Destroying the transform component is not permitted"));
}

TEST(Lifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    Journal journal;
    Testing::World world;
    world.Create("bad").AddComponent<Thrower>();
    AddRecorder(world.Create("good"), "good");
    world.Step();
    EXPECT_EQ(world.Console().Count(LogType::Exception, "broken update"), 1u);
    // The recorder was created after the throwing component, and LateUpdate comes after Update, so
    // this entry shows that the frame went on past the exception.
    EXPECT_NE(std::find(journal.entries.begin(), journal.entries.end(), "good.LateUpdate"),
              journal.entries.end());
}

TEST(Lifecycle, OnlyOverriddenCallbacksAreDispatched) {
    // The mask is read from the type, without an instance. It covers the callbacks of the frame
    // loop: Recorder logs Awake and OnEnable as well, but these do not show up in it.
    EXPECT_EQ(ComponentType::Of<Plain>().Callbacks(), CallbackNone);
    EXPECT_EQ(ComponentType::Of<SelfDestroyer>().Callbacks(), CallbackUpdate);
    EXPECT_EQ(ComponentType::Of<Recorder>().Callbacks(),
              CallbackFixedUpdate | CallbackUpdate | CallbackLateUpdate);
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
    // The spawner was added first, so its Update runs ahead of the recorder's. FixedUpdate had
    // already happened; Update and LateUpdate are then skipped in the same frame.
    EXPECT_EQ(journal.entries, (Strings{"second.FixedUpdate", "second.OnDisable"}));
}

namespace {

// Runs an action from its OnDisable or OnDestroy, once.
class Mourner : public SceneBehaviour {
    ZYVO_COMPONENT(Mourner, SceneBehaviour)
public:
    std::function<void(Mourner&)> onDisable, onDestroy;
    void OnDisable() override {
        if (auto run = std::exchange(onDisable, nullptr)) run(*this);
    }
    void OnDestroy() override {
        if (auto run = std::exchange(onDestroy, nullptr)) run(*this);
    }
};

// Plants another of its kind under itself when it is destroyed, for ever.
class Sprout : public SceneBehaviour {
    ZYVO_COMPONENT(Sprout, SceneBehaviour)
public:
    void OnDestroy() override {
        SceneObject& next = SceneObject::Create("sprout");
        // Being parented under the dying object makes the new one part of the tree that is being
        // destroyed, so destruction finds one more member each time.
        next.GetTransform().SetParent(&GetTransform(), false);
        next.AddComponent<Sprout>();
    }
};

// Plants another root object of its kind (in the active scene) when it is destroyed, for ever.
class Weed : public SceneBehaviour {
    ZYVO_COMPONENT(Weed, SceneBehaviour)
public:
    // Static, so it outlives each weed and can be asked after the unload whether the last one
    // planted is gone.
    static inline Ref<SceneObject> latest;
    void OnDestroy() override {
        SceneObject& next = SceneObject::Create("weed");
        next.AddComponent<Weed>();
        latest = next;
    }
};

Coroutine Ticking(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

// Keeps one label's entries in their order. The dot is part of the match, so a label that merely
// begins with the same letters is not picked up.
Strings Only(const Strings& entries, const std::string& label) {
    Strings out;
    for (const std::string& e : entries) {
        if (e.starts_with(label + ".")) out.push_back(e);
    }
    return out;
}

}  // namespace

// Objects and components that join a dying tree during its callbacks go with it, with their own callbacks,
// and nothing of them is called afterwards.
TEST(Lifecycle, WhatJoinsADyingTreeDiesWithIt) {
    enum class Joins { ComponentAdded, ChildCreated, ObjectMovedUnder };
    // A newcomer made during the destruction gets the full set of callbacks, from Awake to
    // OnDestroy. One that was moved in had awoken earlier, before the journal was cleared, so only
    // the last two are left for it.
    const Strings created = {"newcomer.Awake", "newcomer.OnEnable", "newcomer.OnDisable",
                             "newcomer.OnDestroy"};
    const Strings moved = {"newcomer.OnDisable", "newcomer.OnDestroy"};
    for (Joins joins : {Joins::ComponentAdded, Joins::ChildCreated, Joins::ObjectMovedUnder}) {
        for (bool inDestroy : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(joins)
                                            << (inDestroy ? " in OnDestroy" : " in OnDisable"));
            Journal journal;
            Testing::World world;
            SceneObject& dying = world.Create("dying");
            Mourner& mourner = dying.AddComponent<Mourner>();
            SceneObject& bystander = world.Create("bystander");
            Ref<Recorder> newcomer;
            if (joins == Joins::ObjectMovedUnder) newcomer = &AddRecorder(bystander, "newcomer");
            int ticks = 0;
            auto join = [&](Mourner& self) {
                if (joins == Joins::ComponentAdded) {
                    newcomer = &AddRecorder(self.GetSceneObject(), "newcomer");
                } else if (joins == Joins::ChildCreated) {
                    SceneObject& child = SceneObject::Create("child");
                    child.GetTransform().SetParent(&self.GetTransform(), false);
                    newcomer = &AddRecorder(child, "newcomer");
                } else {
                    bystander.GetTransform().SetParent(&self.GetTransform(), false);
                }
                // A running coroutine on the newcomer shows whether it is still driven afterwards:
                // its ticks must stand still once the tree is gone.
                newcomer->StartCoroutine(Ticking(ticks));
            };
            (inDestroy ? mourner.onDestroy : mourner.onDisable) = join;
            world.Step();
            journal.Clear();
            Ref<SceneObject> bystanderRef = bystander;

            Object::DestroyImmediate(&dying);
            // Read right after the immediate destroy; the three frames that follow must not add to
            // it.
            int ticksAtDestroy = ticks;
            world.Step(3);
            EXPECT_FALSE(newcomer);
            EXPECT_EQ(ticks, ticksAtDestroy);
            EXPECT_EQ(Only(journal.entries, "newcomer"), joins == Joins::ObjectMovedUnder ? moved : created);
            if (joins == Joins::ObjectMovedUnder) {
                EXPECT_FALSE(bystanderRef);
            }
            EXPECT_EQ(SceneObject::Find("child"), nullptr);
        }
    }
}

TEST(Lifecycle, ATreeThatKeepsGrowingWhileDestroyedEndsWithAnError) {
    Testing::World world;
    world.Create("sprout").AddComponent<Sprout>();
    world.Step();
    // Every OnDestroy plants another sprout under the dying one, so the work would never run out
    // by itself. The engine gives up with an error, and still no sprout is left.
    Object::Destroy(SceneObject::Find("sprout"));
    world.Step(3);
    EXPECT_EQ(SceneObject::Find("sprout"), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "kept joining 'sprout' while it was destroyed"));
}

TEST(Lifecycle, ADestroyFromInsideADestroyIsLeftToTheFirst) {
    Journal journal;
    Testing::World world;
    SceneObject& parent = world.Create("parent");
    AddRecorder(parent, "parent");
    SceneObject& child = world.Create("child", &parent.GetTransform());
    Ref<SceneObject> parentRef = parent;
    // Both calls come while the parent is already being destroyed. They return without doing the
    // work again, so the parent still exists right after them and the outer call finishes the job.
    child.AddComponent<Mourner>().onDestroy = [&](Mourner& self) {
        Object::DestroyImmediate(parentRef.Get());
        Object::DestroyImmediate(&self);
        EXPECT_TRUE(parentRef);
    };
    // Added after the mourner on the same child, so its OnDestroy is still to come when the nested
    // calls are made. Its entry proves that the outer destroy carried on, and the list below that
    // nothing ran twice.
    Ref<Recorder> last = &AddRecorder(child, "last");
    world.Step();
    journal.Clear();
    Object::DestroyImmediate(&parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(last);
    EXPECT_EQ(journal.entries,
              (Strings{"parent.OnDisable", "last.OnDisable", "parent.OnDestroy", "last.OnDestroy"}));
}

TEST(Lifecycle, AnUnloadedSceneTakesWhatItsCallbacksLeftBehind) {
    Testing::World world;
    int growing = world.AddScene("Growing", [](Scene) { SceneObject::Create("weed").AddComponent<Weed>(); });
    SceneManager::LoadScene(growing, LoadSceneMode::Additive);
    world.Step();
    Scene scene = SceneManager::GetSceneByName("Growing");
    // SceneObject::Create puts new objects into the active scene. With this scene active, weeds
    // planted during its unload land in the very scene that is going away.
    ASSERT_TRUE(SceneManager::SetActiveScene(scene));
    SceneManager::UnloadSceneAsync(scene);
    world.Step(2);
    EXPECT_FALSE(Weed::latest) << "the last weed planted in the scene went with it";
    EXPECT_EQ(SceneObject::Find("weed"), nullptr);
}

// A member's turn decides: moved out before its callbacks, an object stays; after them, it goes.
TEST(Lifecycle, AnObjectMovedOutOfADyingTreeStaysOnlyBeforeItsTurn) {
    Journal journal;
    Testing::World world;
    SceneObject& parent = world.Create("parent");
    SceneObject& early = world.Create("early", &parent.GetTransform());
    SceneObject& late = world.Create("late", &parent.GetTransform());
    SceneObject& mover = world.Create("mover", &parent.GetTransform());
    AddRecorder(early, "early");
    AddRecorder(late, "late");
    // The two moves differ only in timing. The parent's turn comes first, so "early" leaves before
    // its own OnDisable; "mover" is the last child, so "late" has had its OnDisable by the time it
    // is moved out.
    parent.AddComponent<Mourner>().onDisable = [&](Mourner&) { early.GetTransform().SetParent(nullptr); };
    mover.AddComponent<Mourner>().onDisable = [&](Mourner&) { late.GetTransform().SetParent(nullptr); };
    Ref<SceneObject> earlyRef = early, lateRef = late;
    world.Step();
    journal.Clear();
    Object::DestroyImmediate(&parent);
    // Moving "late" to the root no longer saves it: it gets OnDestroy too, even though it has left
    // the tree.
    EXPECT_EQ(journal.entries, (Strings{"late.OnDisable", "late.OnDestroy"}));
    ASSERT_TRUE(earlyRef);
    EXPECT_FALSE(lateRef);
    EXPECT_FALSE(early.IsDestroying());
    world.Step();
    // The survivor goes on as before, with neither an OnDisable nor a second OnEnable.
    EXPECT_EQ(Only(journal.entries, "early"),
              (Strings{"early.FixedUpdate", "early.Update", "early.LateUpdate"}));
}
