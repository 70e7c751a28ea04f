/*
 * Drives scene loading, unloading and resource lookup through a Testing::World, which stands for
 * one engine run. A test registers scenes with build callbacks, asks SceneManager for a load and
 * then calls Step, because loads take effect in the next frame. Build indices follow the order of
 * the AddScene calls, starting at 0. Results are read from event handlers, journal entries,
 * coroutine logs and object lookups, mostly to pin down the order of things within a frame.
 */
#include <gtest/gtest.h>

#include "TestSupport.hpp"
#include "engine/Engine.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Publishes itself from Awake, so a non-null INSTANCE() tells a test that the object has woken.
class Manager : public SceneBehaviour {
    ZYVO_COMPONENT(Manager, SceneBehaviour)
public:
    static Manager* INSTANCE() { return _instance.Get(); }
    void Awake() override { _instance.Set(this); }

private:
    // Tests in one process share this static, yet the blueprint test expects it to be null before
    // anything is instantiated, so an instance must not carry over from an earlier world.
    inline static StaticInstance<Manager> _instance;
};

// Requests a second scene from a coroutine and polls it, logging one line for each frame spent
// waiting.
class Initializer : public SceneBehaviour {
    ZYVO_COMPONENT(Initializer, SceneBehaviour)
public:
    // Points to a vector owned by the test. It must be set before Start runs, which is why the
    // scene callback assigns it right after AddComponent.
    Strings* log = nullptr;
    void Start() override { StartCoroutine(LoadPlayerScene()); }

private:
    Coroutine LoadPlayerScene() {
        auto operation = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
        while (!operation->IsDone()) {
            log->push_back("waiting " + std::to_string(Time::frameCount()));
            // Gives the frame back to the engine; without this the loop would spin and the load
            // could not move on.
            co_await NextFrame{};
        }
        // Done implies that the new scene's objects have woken, so the manager should be there by
        // now.
        log->push_back(Manager::INSTANCE() ? "manager found" : "Target player scene does not have a manager");
    }
};

// One text serves as object name and recorder label, so Find("menu") and the entry
// "menu.OnDestroy" mean the same object. Setting the label after AddComponent is early enough,
// since objects wake after the scene callback has returned.
void Recorded(const char* label) { SceneObject::Create(label).AddComponent<Recorder>().label = label; }

}  // namespace

TEST(Scenes, SingleLoadReplacesTheOpenScenesAndKeepsSurvivors) {
    Journal journal;
    Testing::World world;
    world.AddScene("Menu", [](Scene) { Recorded("menu"); });
    world.AddScene("Training", [](Scene) { Recorded("training"); });
    Strings events;
    SceneManager::OnSceneLoaded().Add(
        [&](Scene scene, LoadSceneMode) { events.push_back("loaded " + scene.Name()); });
    SceneManager::OnSceneUnloaded().Add([&](Scene scene) { events.push_back("unloaded " + scene.Name()); });

    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Untitled") << "loads take effect in the next frame";
    world.Step();
    SceneObject& session = SceneObject::Create("Session");
    DontDestroyOnLoad(session);
    EXPECT_TRUE(session.SurvivesSceneLoad());
    EXPECT_EQ(session.GetScene().Name(), "DontDestroyOnLoad");
    // Lets Menu run a little, then the journal is cleared so that it holds only the swap to
    // Training. The events list is not cleared and covers both loads.
    world.Step(2);
    journal.Clear();

    SceneManager::LoadScene(1);
    world.Step();
    // In both swaps the old scene's unloaded event comes before the new scene's loaded event.
    EXPECT_EQ(events, (Strings{"unloaded Untitled", "loaded Menu", "unloaded Menu", "loaded Training"}));
    Scene active = SceneManager::GetActiveScene();
    EXPECT_EQ(active.Name(), "Training");
    EXPECT_EQ(active.BuildIndex(), 1);
    // The scene holding surviving objects is not counted.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneObject::Find("menu"), nullptr);
    // The address is compared: the object itself must live on, not a copy.
    EXPECT_EQ(SceneObject::Find("Session"), &session);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0);
    // The old scene goes before the new one wakes; Start follows in the same frame.
    EXPECT_EQ(journal.entries,
              (Strings{"menu.OnDisable", "menu.OnDestroy", "training.Awake", "training.OnEnable",
                       "training.Start", "training.FixedUpdate", "training.Update", "training.LateUpdate"}));
}

TEST(Scenes, AdditiveLoadKeepsTheFirstSceneAndItsSurvivors) {
    Testing::World world;
    world.AddScene("Start", [](Scene) {
        SceneObject::Create("Initializer");
        // Portal leaves Start while that scene is still being built, which is why Start has only
        // one root object below.
        DontDestroyOnLoad(SceneObject::Create("Portal"));
    });
    world.AddScene("Player", [](Scene) { SceneObject::Create("Rig"); });
    SceneManager::LoadScene("Start");
    world.Step();
    SceneManager::LoadScene("Player", LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Start");
    EXPECT_NE(SceneObject::Find("Initializer"), nullptr);
    EXPECT_NE(SceneObject::Find("Portal"), nullptr);
    EXPECT_EQ(SceneObject::Find("Rig")->GetScene(), SceneManager::GetSceneByName("Player"));
    EXPECT_EQ(SceneManager::GetSceneAt(1).Name(), "Player");
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(0).RootCount(), 1u);

    auto unload = SceneManager::UnloadSceneAsync("Player");
    ASSERT_NE(unload, nullptr);
    // Unloading also waits for the next frame.
    world.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneObject::Find("Rig"), nullptr);
    EXPECT_NE(SceneObject::Find("Portal"), nullptr);
    // Only Start is left, and the last scene can't be unloaded: the call returns null and logs an
    // error. Portal's separate scene does not count as another one.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Start"), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Unloading the last loaded scene"));
}

TEST(Scenes, AsynchronousLoadWatchedOncePerFrame) {
    Testing::World world;
    Strings log;
    world.AddScene("Start",
                   [&](Scene) { SceneObject::Create("Boot").AddComponent<Initializer>().log = &log; });
    world.AddScene("Player", [](Scene) { SceneObject::Create("Managers").AddComponent<Manager>(); });
    SceneManager::LoadScene(0);
    // In frame 1 Start opens, Boot requests the load and logs "waiting 1". In frame 2 the load
    // finishes before the routine resumes, so there is no second waiting line.
    world.Step(3);
    EXPECT_EQ(log, (Strings{"waiting 1", "manager found"}));
    EXPECT_EQ(Manager::INSTANCE(), Object::FindObjectOfType<Manager>());
}

TEST(Scenes, CoroutineAwaitsTheLoadOperation) {
    Testing::World world;
    world.AddScene("Player", [](Scene) { SceneObject::Create("Managers").AddComponent<Manager>(); });
    // Stays 0 if the routine never resumes, which the last check would show.
    std::int64_t resumedIn = 0;
    // The reference is a parameter, not a capture. A coroutine keeps its parameters in its own
    // frame, while captures live in the lambda object, a temporary that is gone before the routine
    // resumes.
    Coroutines::Start([](std::int64_t& resumedIn) -> Coroutine {
        co_await SceneManager::LoadSceneAsync("Player", LoadSceneMode::Additive);
        EXPECT_NE(Manager::INSTANCE(), nullptr);
        resumedIn = Time::frameCount();
    }(resumedIn));
    world.Step(3);
    EXPECT_EQ(resumedIn, 1) << "the load completes early in frame 1, the routine resumes after Update";
}

TEST(Scenes, LoadedEventComesAfterAwakeAndBeforeStart) {
    Journal journal;
    Testing::World world;
    world.AddScene("Lab", [](Scene scene) {
        EXPECT_FALSE(scene.IsLoaded());
        Recorded("lab");
    });
    // The handler writes into the same list as the recorders, so the event can be placed among the
    // Awake and Start entries.
    SceneManager::OnSceneLoaded().Add([&](Scene scene, LoadSceneMode mode) {
        journal.entries.push_back("loaded " + scene.Name() +
                                  (mode == LoadSceneMode::Single ? " single" : " additive"));
        EXPECT_TRUE(scene.IsLoaded());
    });
    auto operation = SceneManager::LoadSceneAsync("Lab");
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 0);
    world.Step();
    EXPECT_TRUE(operation->IsDone());
    // Guards the range below, which would run past the end with fewer than four entries. Later
    // entries of the frame are ignored.
    ASSERT_GE(journal.entries.size(), 4u);
    EXPECT_EQ((Strings(journal.entries.begin(), journal.entries.begin() + 4)),
              (Strings{"lab.Awake", "lab.OnEnable", "loaded Lab single", "lab.Start"}));
}

TEST(Scenes, UnknownScenesAndRunTimeScenes) {
    Testing::World world;
    // A bad name or index is reported by a null result or a logged error, not by an exception,
    // unlike GetSceneAt at the end of this test.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "Scene 'Nowhere' couldn't be loaded"));
    SceneManager::LoadScene(3);
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "build index 3"));

    Scene extra = SceneManager::CreateScene("Extra");
    SceneObject& object = world.Create("Mover");
    SceneManager::MoveSceneObjectToScene(object, extra);
    EXPECT_EQ(object.GetScene(), extra);
    Strings changes;
    SceneManager::OnActiveSceneChanged().Add(
        [&](Scene from, Scene to) { changes.push_back(from.Name() + ">" + to.Name()); });
    EXPECT_TRUE(SceneManager::SetActiveScene(extra));
    // No Step is needed: the active scene changes, and its event fires, within the call.
    EXPECT_EQ(changes, (Strings{"Untitled>Extra"}));
    EXPECT_EQ(SceneObject::Create("New").GetScene(), extra);
    // Mover, which was moved here, and New, which was created while this scene was active.
    EXPECT_EQ(extra.GetRootSceneObjects().size(), 2u);
    EXPECT_THROW(SceneManager::GetSceneAt(9), Zyvo::ArgumentOutOfRangeException);
}

TEST(Resources, AssetsAndBlueprintsByPath) {
    Testing::World world;
    // The asset takes its name from the last part of the path.
    auto& config = Resources::Create<TextAsset>("Config/Translations", "", "{\"a\":1}");
    EXPECT_EQ(config.Name(), "Translations");
    SceneObject& blueprint = SceneObject::CreateBlueprint("Player");
    blueprint.AddComponent<Manager>();
    Resources::Register("Blueprints/Player", blueprint);

    EXPECT_EQ(Resources::Load<TextAsset>("Config/Translations")->Text(), "{\"a\":1}");
    EXPECT_EQ(Resources::Load<SceneObject>("Config/Translations"), nullptr) << "wrong type";
    EXPECT_EQ(Resources::Load("Config/Missing"), nullptr);
    EXPECT_EQ(Resources::Load("Translations"), &config) << "a bare name finds its one entry";
    Resources::Create<TextAsset>("Other/Translations", "", "");
    EXPECT_EQ(Resources::Load("Translations"), nullptr) << "an ambiguous name finds nothing";
    // Leaves two entries for the counts below: the text asset and the blueprint.
    Resources::Remove("Other/Translations");
    EXPECT_EQ(Resources::LoadAll<Object>("Config").size(), 1u);
    EXPECT_EQ(Resources::LoadAll<Object>("").size(), 2u);

    // A leading slash is accepted although the path was registered without one.
    SceneObject* loaded = Resources::Load<SceneObject>("/Blueprints/Player");
    ASSERT_EQ(loaded, &blueprint);
    EXPECT_EQ(Manager::INSTANCE(), nullptr) << "blueprints never run";
    // The copy wakes during Instantiate, so the instance is set without a Step.
    SceneObject& player = Object::Instantiate(*loaded);
    EXPECT_EQ(Manager::INSTANCE(), player.GetComponent<Manager>());

    // Destroying an asset must also drop its path entry by the next frame, or Load would hand out
    // a dead object.
    Object::Destroy(config);
    world.Step();
    EXPECT_EQ(Resources::Load("Config/Translations"), nullptr);
    // The unique_ptr owns this asset. Destroy has to refuse it with an error, since deleting it
    // would make the pointer free it a second time.
    auto unowned = std::make_unique<TextAsset>("loose", "");
    Object::Destroy(unowned.get());
    world.Step();
    EXPECT_TRUE(world.Console().Contains(LogType::Error, "the engine does not own it"));
}
