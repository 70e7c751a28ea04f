/*
 * Declares the central engine state and the operations that work on it: object lifetime, scenes,
 * time, coroutines and frame callbacks. Public classes such as Transform befriend Core, which lets
 * it change their private links. Objects and assets are owned here through unique_ptr, while
 * scenes and dispatch lists refer to them by raw pointer, so an object has to leave those lists
 * before it is freed. Requests for scene changes and destruction have queues of their own, with
 * separate Process methods to work them off.
 */
#pragma once

// Engine internals shared by the engine's own sources. Component writers use the public headers.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Event.hpp"
#include "engine/Application.hpp"
#include "engine/AsyncOperation.hpp"
#include "engine/Console.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/detail/SettingsStore.hpp"

namespace Zyvo::Engine::detail {

// Runs an engine callback; what it throws is logged with the component as context.
template <class Call>
void Guarded(const Object* context, Call&& call) {
    // Exceptions of the call end here, so a caller walking a list of callbacks can go on to the
    // next one.
    try {
        call();
    } catch (const std::exception& error) {
        Console::LogException(error, context);
    } catch (...) {
        Console::LogError("A callback threw something that is not an exception.", context);
    }
}

struct SceneData {
    enum class Kind { Normal, Survivors, Blueprints };
    int handle = 0;
    std::string name;
    std::string path;
    // -1 can never be a position in the build list, so it marks a scene without an entry there.
    int buildIndex = -1;
    Kind kind = Kind::Normal;
    // Loaded: its objects run. A scene being built is not loaded yet.
    bool loaded = false;
    // Not owning: the objects belong to Core's _objects.
    std::vector<SceneObject*> roots;
};

struct BuildEntry {
    std::string name;
    SceneBuilder builder;
};

struct PendingSceneOperation {
    enum class Kind { Load, Unload };
    // Has no default, unlike the fields after it, so whoever creates an entry must set it.
    Kind kind;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;
    // Shared with the requester, who gets the same type from RequestLoad or RequestUnload and may
    // keep it after this entry is gone.
    std::shared_ptr<AsyncOperation> operation;
};

struct TimeState {
    // Running totals are doubles because a float grows too coarse: beyond 131072 seconds (about 36
    // hours) its steps are 1/64 s, close to a whole frame at 60 Hz.
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, levelLoadTime = 0;
    // The default fixed step of 0.02 s makes 50 steps per second; 16 whole steps fit into the
    // default maximum of 1/3 s.
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1,
          maximumDeltaTime = 1.0f / 3;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Core {
public:
    explicit Core(RuntimeOptions options);
    ~Core();

    // A plain pointer that may be null; Get is the checked way to reach it.
    static Core* current;
    // The running engine; throws InvalidOperationException when there is none.
    static Core& Get();

    // ----- objects and lifecycle -----
    SceneObject& CreateObject(std::string name, SceneData* scene);
    SceneData* CreationScene();
    // Ownership arrives with the unique_ptr; the returned reference does not own the component.
    Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    Component& ReplaceTransform(SceneObject& object, std::unique_ptr<Component> transform);
    // Brings the component's callbacks in line with its object's state: Awake, OnEnable, OnDisable.
    void Refresh(Component& component);
    void SetActive(SceneObject& object, bool active);
    // Recomputes active-in-hierarchy below (and including) the object and sends the callbacks.
    void UpdateHierarchy(SceneObject& object);
    void SetParent(Transform& child, Transform* parent, bool worldPositionStays);
    void MoveToScene(SceneObject& root, SceneData* scene);
    bool IsLive(const SceneObject& object) const;
    // A counter rather than a flag, so suspensions can nest; each call needs its own ResumeAwake.
    void SuspendAwake() { ++_awakeSuspended; }
    void ResumeAwake();

    void Destroy(Object* object, float delay);
    // Unlike Destroy, this takes no delay. Code that is walking objects must expect pointers to
    // the destroyed one to dangle afterwards.
    void DestroyNow(Object* object);
    void ProcessDestroys();
    SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldSpace,
                             const Vector3* position, const Quaternion* rotation);
    Object& Adopt(std::unique_ptr<Object> asset);

    // ----- behaviours and coroutines -----
    CoroutineHandle StartCoroutine(Coroutine routine, SceneBehaviour* owner);
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutines(SceneBehaviour& owner);
    bool IsRunning(CoroutineHandle handle) const;

    // ----- frame -----
    void Frame(double unscaledDelta);
    FrameHookHandle AddHook(FramePhase phase, std::function<void()> action, int order);
    void RemoveHook(FrameHookHandle handle);
    void SetFocus(bool focused);
    void SetPause(bool paused);
    void Shutdown();

    // ----- scenes -----
    SceneData* FindScene(int handle) const;
    // Each scene is held by unique_ptr, so SceneData references and pointers stay valid when the
    // scenes vector grows.
    SceneData& NewScene(std::string name, int buildIndex, SceneData::Kind kind);
    int AddToBuild(std::string name, SceneBuilder builder);
    int BuildIndexOf(std::string_view name) const;
    std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> RequestUnload(int sceneHandle);
    void ProcessSceneOperations();
    void UnloadNow(SceneData& scene);
    void ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit);

    RuntimeOptions options;
    TimeState time;
    // Core has no mutex of its own; comparing against this id is how code can tell whether it runs
    // on the engine's thread.
    std::thread::id mainThread;

    // scenes, in load order; blueprints and survivors apart
    std::vector<std::unique_ptr<SceneData>> scenes;
    SceneData* survivors = nullptr;
    SceneData* blueprints = nullptr;
    int activeScene = 0;
    SceneData* buildingScene = nullptr;
    // Starts at 1, while the handle fields above default to 0, so a default value matches no scene
    // numbered from here.
    int nextSceneHandle = 1;
    std::vector<BuildEntry> build;
    std::vector<PendingSceneOperation> sceneOperations;
    Event<Scene, LoadSceneMode> onSceneLoaded;
    Event<Scene> onSceneUnloaded;
    Event<Scene, Scene> onActiveSceneChanged;

    // application
    std::string persistentDataPath, temporaryCachePath, dataPath;
    bool focused = true, paused = false, runInBackground = false, quitRequested = false, shutDown = false;
    int exitCode = 0;
    Event<bool> onFocusChanged, onPauseChanged;
    Event<> onQuitting;

    std::unique_ptr<SettingsStore> settings;
    // The transparent comparator allows lookup by string_view without building a std::string.
    std::map<std::string, Ref<Object>, std::less<>> resources;

    struct Hook {
        std::uint64_t id;
        int order;
        std::function<void()> action;
        // Lets an entry be marked as gone while it keeps its place in the vector, so a walk over
        // the hooks is not disturbed.
        bool removed;
    };

private:
    // A list of behaviours that tolerates changes while it is being run. Each behaviour keeps its
    // own index, passed by reference so that Add and Remove can update it, and removal needs no
    // search. Emptied places are counted as holes until Compact closes them.
    class DispatchList {
    public:
        void Add(SceneBehaviour& b, int& index);
        void Remove(int& index);
        template <class Call>
        void Run(int listId, Call&& call);
        // Live entries only: 10 items with 3 holes give 7.
        std::size_t Size() const { return _items.size() - _holes; }

    private:
        void Compact(int listId);
        std::vector<SceneBehaviour*> _items;
        std::size_t _holes = 0;
        // A count, so that a run started from inside another run can be tracked as well.
        int _running = 0;
    };

    struct CoroutineRecord {
        Coroutine::Handle handle;
        // Tells successive users of a slot apart: a stored pair (3, 1) no longer matches once slot
        // 3 holds generation 2, so a stale handle cannot reach the newer coroutine.
        std::uint32_t generation = 1;
        bool active = false, running = false, stopRequested = false;
        SceneBehaviour* owner = nullptr;
    };

    // The callback is a pointer to member, so one routine serves the different per-frame methods;
    // list is an index into _lists.
    void Dispatch(int list, void (SceneBehaviour::*callback)());
    void RunStarts();
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void MergePendingHooks();
    void ResumeCoroutines(bool endOfFrame);
    // Const: it only judges whether a coroutine may go on, and Resume does the work.
    bool CoroutineReady(const Coroutine::promise_type& promise, bool endOfFrame) const;
    void Resume(std::uint32_t slot);
    void FinishCoroutine(std::uint32_t slot);
    void AddToLists(SceneBehaviour& behaviour);
    void RemoveFromLists(SceneBehaviour& behaviour);
    void NotifyBehaviours(const std::function<void(SceneBehaviour&)>& call);
    void DestroyObjectTree(SceneObject& object);
    void DestroyComponent(Component& component);
    // Takes a component out of the dispatch lists and stops its coroutines, without callbacks.
    void Forget(Component& component);
    void DetachFromParent(SceneObject& object);
    void EraseObject(SceneObject& object);
    void ProcessTimedDestroys();
    void BuildScene(SceneData& scene, const SceneBuilder& builder);

    // The owning list. Erasing an entry frees the object, so scene roots and parent links must be
    // cleared first.
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Object>> _assets;
    std::vector<Ref<Object>> _destroyQueue;
    struct TimedDestroy {
        Ref<Object> object;
        // A point in time, whereas Destroy takes a delay.
        double at;
    };
    std::vector<TimedDestroy> _timedDestroys;

    int _awakeSuspended = 0;
    // Objects whose Awake is held back while _awakeSuspended is above zero.
    std::vector<Ref<SceneObject>> _awakeBacklog;

    std::array<DispatchList, 3> _lists;  // fixed update, update, late update
    std::vector<SceneBehaviour*> _starts;

    std::vector<CoroutineRecord> _coroutines;
    // Slots of _coroutines open for reuse, which keeps the indexes of the other records unchanged.
    std::vector<std::uint32_t> _freeCoroutines;
    std::vector<std::pair<std::uint32_t, std::uint32_t>>
        _coroutineOrder;  // (slot, generation) in start order
    bool _inEndOfFrame = false;

    // One list of hooks for each phase, with the phase as index.
    std::array<std::vector<Hook>, FramePhaseCount> _hooks;
    struct PendingHook {
        FramePhase phase;
        Hook hook;
    };
    // Adding to a vector during a walk over it can move its elements, so new hooks can wait here
    // until MergePendingHooks.
    std::vector<PendingHook> _pendingHooks;
    // -1 matches no phase, as phases index _hooks from 0.
    int _runningPhase = -1;
    std::uint64_t _nextHookId = 1;

public:
    bool InEndOfFramePass() const { return _inEndOfFrame; }
};

}  // namespace Zyvo::Engine::detail
