/*
 * Keeps the scenes and the build list they are made from. Load and unload requests are checked and
 * queued at once but carried out by ProcessSceneOperations, which Frame calls ahead of the
 * updates, so no scene is built or torn down halfway through them. An accepted request returns an
 * operation that completes when its turn is done; a refused one returns null.
 */
#include <algorithm>

#include "engine/Console.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine::detail {

SceneData* Core::FindScene(int handle) const {
    for (const auto& scene : scenes) {
        if (scene->handle == handle) return scene.get();
    }
    return nullptr;
}

// The returned reference stays valid while the list grows, because the list holds pointers; it
// ends when UnloadNow erases the scene.
SceneData& Core::NewScene(std::string name, int buildIndex, SceneData::Kind kind) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle++;
    scene->path = name;
    scene->name = std::move(name);
    scene->buildIndex = buildIndex;
    scene->kind = kind;
    scenes.push_back(std::move(scene));
    return *scenes.back();
}

int Core::AddToBuild(std::string name, SceneBuilder builder) {
    build.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(build.size()) - 1;
}

int Core::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < build.size(); ++i) {
        if (build[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The index is checked here, so ProcessSceneOperations can use it on the build list without
// another test.
std::shared_ptr<AsyncOperation> Core::RequestLoad(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build.size())) {
        Console::LogError("Scene with build index " + std::to_string(buildIndex) +
                          " couldn't be loaded because it has not been added to the build list.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    sceneOperations.push_back({PendingSceneOperation::Kind::Load, buildIndex, mode, 0, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> Core::RequestUnload(int sceneHandle) {
    SceneData* scene = FindScene(sceneHandle);
    if (!scene || !scene->loaded || scene->kind != SceneData::Kind::Normal) {
        Console::LogError("Cannot unload a scene that is not loaded.");
        return nullptr;
    }
    int loaded = 0;
    for (auto& s : scenes) {
        if (s->kind == SceneData::Kind::Normal && s->loaded) ++loaded;
    }
    // Queued unloads count as done: with two scenes loaded and one unload waiting, loaded drops to
    // 1 and a further request is refused.
    for (auto& pending : sceneOperations) {
        if (pending.kind == PendingSceneOperation::Kind::Unload) --loaded;
    }
    if (loaded <= 1) {
        Console::LogError("Unloading the last loaded scene '" + scene->name + "' is not supported.");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    sceneOperations.push_back(
        {PendingSceneOperation::Kind::Unload, -1, LoadSceneMode::Single, sceneHandle, operation});
    return operation;
}

void Core::BuildScene(SceneData& scene, const SceneBuilder& builder) {
    SceneData* previous = buildingScene;
    buildingScene = &scene;
    SuspendAwake();
    try {
        if (builder) builder(Scene(scene.handle));
    } catch (const std::exception& error) {
        Console::LogException(error);
    }
    // Also reached after a logged builder error, so the scene keeps what was made until then. Set
    // before ResumeAwake, during which buildingScene still points here.
    scene.loaded = true;
    ResumeAwake();
    buildingScene = previous;
}

void Core::UnloadNow(SceneData& scene) {
    // Destroying can run callbacks that add new roots, so each round takes the list as it stands,
    // up to eight times.
    for (int round = 0; round < 8 && !scene.roots.empty(); ++round) {
        std::vector<SceneObject*> taken;
        taken.swap(scene.roots);
        std::vector<Ref<SceneObject>> roots(taken.begin(), taken.end());
        for (const Ref<SceneObject>& root : roots) {
            if (SceneObject* object = root.Get()) DestroyObjectTree(*object);
        }
    }
    // Whatever the callbacks still put into the scene must not outlive it.
    while (!scene.roots.empty()) EraseObject(*scene.roots.back());
    scene.loaded = false;
    // Copied because the erase below destroys the scene. Listeners run before that, so FindScene
    // still gives them the scene, with loaded false.
    int handle = scene.handle;
    onSceneUnloaded.Raise(Scene(handle));
    std::erase_if(scenes, [&](const auto& s) { return s->handle == handle; });
    if (activeScene == handle) {
        // Falls back to the first normal scene still loaded, or stays 0; no change event is raised
        // here.
        activeScene = 0;
        for (auto& s : scenes) {
            if (s->kind == SceneData::Kind::Normal && s->loaded) {
                activeScene = s->handle;
                break;
            }
        }
    }
}

void Core::ProcessSceneOperations() {
    while (!sceneOperations.empty()) {
        std::vector<PendingSceneOperation> pending;
        // Requests made by callbacks go into the emptied queue, and the outer loop handles them in
        // this same call.
        pending.swap(sceneOperations);
        for (PendingSceneOperation& op : pending) {
            if (op.kind == PendingSceneOperation::Kind::Unload) {
                if (SceneData* scene = FindScene(op.sceneHandle); scene && scene->loaded) UnloadNow(*scene);
                // Completed even if the scene is already gone, so a coroutine waiting on the
                // operation can go on.
                op.operation->Complete();
                continue;
            }
            if (op.mode == LoadSceneMode::Single) {
                // Handles are collected first, since UnloadNow erases from the list being walked.
                std::vector<int> loaded;
                for (auto& s : scenes) {
                    if (s->kind == SceneData::Kind::Normal) loaded.push_back(s->handle);
                }
                for (int handle : loaded) {
                    if (SceneData* scene = FindScene(handle)) UnloadNow(*scene);
                }
            }
            const BuildEntry& entry = build[static_cast<std::size_t>(op.buildIndex)];
            SceneData& scene = NewScene(entry.name, op.buildIndex, SceneData::Kind::Normal);
            int handle = scene.handle;
            BuildScene(scene, entry.builder);
            // Single makes the new scene active in any case; another mode does so only when no
            // active scene is found.
            if (op.mode == LoadSceneMode::Single || !FindScene(activeScene)) {
                Scene previous(activeScene);
                activeScene = handle;
                if (op.mode == LoadSceneMode::Single) time.levelLoadTime = time.time;
                onActiveSceneChanged.Raise(previous, Scene(handle));
            }
            onSceneLoaded.Raise(Scene(handle), op.mode);
            op.operation->Complete();
        }
    }
}

}  // namespace Zyvo::Engine::detail
