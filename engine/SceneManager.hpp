#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Event.hpp"
#include "engine/AsyncOperation.hpp"
#include "engine/Scene.hpp"

namespace Zyvo::Engine {

class SceneObject;

enum class LoadSceneMode { Single, Additive };

// Fills a scene with its objects. It runs when the scene loads; the objects' Awake and OnEnable run after it
// returns, so wiring done in the builder is in place when they run.
using SceneBuilder = std::function<void(Scene)>;

// Scenes by name and build index. Loads and unloads take effect in the next frame, before Start; a single
// load first unloads every loaded scene, keeping only the survivors (DontDestroyOnLoad).
class SceneManager {
public:
    // Adds a scene to the build list; returns its build index (the order of adding).
    static int AddToBuild(std::string name, SceneBuilder builder);
    static int SceneCountInBuildSettings();

    // An unknown scene logs an error and loads nothing; the asynchronous forms then return null.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and an error) for a scene that is not loaded, or the last loaded one.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // An empty scene made at run time, loaded at once.
    static Scene CreateScene(std::string name);
    static Scene GetActiveScene();
    // False for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    // The loaded scenes in load order, without the survivors' scene.
    static int SceneCount();
    static Scene GetSceneAt(int index);
    // Moves a root object (with its subtree) into another loaded scene.
    static void MoveSceneObjectToScene(SceneObject& object, Scene scene);

    // Raised after a scene has loaded and its objects have run Awake and OnEnable, before their Start.
    static Event<Scene, LoadSceneMode>& OnSceneLoaded();
    static Event<Scene>& OnSceneUnloaded();
    // (previous active scene, new active scene)
    static Event<Scene, Scene>& OnActiveSceneChanged();
};

}  // namespace Zyvo::Engine
