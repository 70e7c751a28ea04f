/*
 * Answers questions about scenes and passes load and unload requests to the engine core, which
 * owns the scene records. A Scene holds just a number, and its getters look the record up anew on
 * each call, so a handle to a scene that is gone gives neutral answers instead of a dangling
 * pointer. The manager's functions go through Core::Get, and its searches and counts consider
 * scenes of the Normal kind only, which hides the records the core keeps for blueprints and
 * survivors.
 */
#include "engine/SceneManager.hpp"

#include "engine/Console.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

using detail::Core;
using detail::SceneData;

// ----- Scene -----

namespace {
// Checks for a current core first, so a Scene can be queried even when no engine exists; it then
// reads as not valid.
SceneData* Data(int handle) { return Core::current ? Core::current->FindScene(handle) : nullptr; }
// Name and Path return references, so the fallback needs a string that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

bool Scene::IsValid() const { return Data(_handle) != nullptr; }
bool Scene::IsLoaded() const {
    // A record can exist before its scene has finished loading, so a scene may be valid but not
    // yet loaded.
    SceneData* data = Data(_handle);
    return data && data->loaded;
}
const std::string& Scene::Name() const {
    SceneData* data = Data(_handle);
    return data ? data->name : Empty();
}
const std::string& Scene::Path() const {
    SceneData* data = Data(_handle);
    return data ? data->path : Empty();
}
int Scene::BuildIndex() const {
    SceneData* data = Data(_handle);
    return data ? data->buildIndex : -1;
}
std::size_t Scene::RootCount() const {
    SceneData* data = Data(_handle);
    return data ? data->roots.size() : 0;
}
std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
    SceneData* data = Data(_handle);
    // The caller gets a copy of the list, so moving or adding roots while going through it does
    // not disturb the iteration.
    return data ? data->roots : std::vector<SceneObject*>();
}

// ----- SceneManager -----

int SceneManager::AddToBuild(std::string name, SceneBuilder builder) {
    return Core::Get().AddToBuild(std::move(name), std::move(builder));
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Core::Get().build.size()); }

namespace {
std::shared_ptr<AsyncOperation> LoadByName(std::string_view name, LoadSceneMode mode) {
    Core& core = Core::Get();
    int index = core.BuildIndexOf(name);
    // A negative index means the name is not in the build list; the request never reaches the
    // core, and null tells the asynchronous callers so.
    if (index < 0) {
        Console::LogError("Scene '" + std::string(name) +
                          "' couldn't be loaded because it has not been added to the build list.");
        return nullptr;
    }
    return core.RequestLoad(index, mode);
}
}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { LoadByName(name, mode); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    Core::Get().RequestLoad(buildIndex, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return LoadByName(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Core::Get().RequestLoad(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return Core::Get().RequestUnload(scene.Handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // An unmatched name arrives as the default handle 0, and the other overload passes that on to
    // the core like any handle.
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::CreateScene(std::string name) {
    SceneData& scene = Core::Get().NewScene(std::move(name), -1, SceneData::Kind::Normal);
    // There is no builder to wait for, so the scene counts as loaded at once. It does not become
    // the active scene here.
    scene.loaded = true;
    return Scene(scene.handle);
}

Scene SceneManager::GetActiveScene() { return Scene(Core::Get().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    Core& core = Core::Get();
    SceneData* data = core.FindScene(scene.Handle());
    if (!data || !data->loaded || data->kind != SceneData::Kind::Normal) return false;
    // Choosing the scene that is already active succeeds without raising the event.
    if (core.activeScene == data->handle) return true;
    Scene previous(core.activeScene);
    // Set before the event is raised, so a handler that calls GetActiveScene sees the new scene;
    // the old handle has to be saved first for the same event.
    core.activeScene = data->handle;
    core.onActiveSceneChanged.Raise(previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& scene : Core::Get().scenes) {
        // Loaded is not checked, so a scene still loading can be returned. If several scenes share
        // the name, the first in the core's list wins.
        if (scene->kind == SceneData::Kind::Normal && scene->name == name) return Scene(scene->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& scene : Core::Get().scenes) {
        // Scenes made at run time carry index -1, so without the test for buildIndex >= 0 a query
        // for -1 would return one of them.
        if (scene->kind == SceneData::Kind::Normal && scene->buildIndex == buildIndex && buildIndex >= 0) {
            return Scene(scene->handle);
        }
    }
    return Scene();
}

int SceneManager::SceneCount() {
    int count = 0;
    for (auto& scene : Core::Get().scenes) {
        if (scene->kind == SceneData::Kind::Normal && scene->loaded) ++count;
    }
    return count;
}

Scene SceneManager::GetSceneAt(int index) {
    int at = 0;
    for (auto& scene : Core::Get().scenes) {
        if (scene->kind != SceneData::Kind::Normal || !scene->loaded) continue;
        // The counter advances only for loaded normal scenes: with A loaded, B loading and C
        // loaded, index 1 is C. A negative index matches nothing and ends in the throw, as does
        // one at or past SceneCount.
        if (at++ == index) return Scene(scene->handle);
    }
    throw ArgumentOutOfRangeException::For("index", "The scene index is out of range.");
}

void SceneManager::MoveSceneObjectToScene(SceneObject& object, Scene scene) {
    Core& core = Core::Get();
    SceneData* data = core.FindScene(scene.Handle());
    // The survivors' and blueprints' scenes are refused here; DontDestroyOnLoad hands its object
    // to the core directly instead.
    if (!data || !data->loaded || data->kind != SceneData::Kind::Normal) {
        throw ArgumentException("The target scene is not loaded.");
    }
    core.MoveToScene(object, data);
}

// These return references to the core's own events, so handlers must be added to the result
// itself, not to a copy of it.
Event<Scene, LoadSceneMode>& SceneManager::OnSceneLoaded() { return Core::Get().onSceneLoaded; }
Event<Scene>& SceneManager::OnSceneUnloaded() { return Core::Get().onSceneUnloaded; }
Event<Scene, Scene>& SceneManager::OnActiveSceneChanged() { return Core::Get().onActiveSceneChanged; }

}  // namespace Zyvo::Engine
