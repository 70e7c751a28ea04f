#pragma once

#include <functional>
#include <string>

namespace Zyvo::Engine {
class SceneObject;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Work {

// What the work steps ask of the model-file import of the review tools, which sits beside them. The import
// fills these slots when it is created and empties them when it goes; an empty slot answers none.
struct WorkStepHooks {
    // The scene object registered under a model identifier, or null.
    static inline std::function<Engine::SceneObject*(const std::string& identifier)>
        GetSceneObjectByIdentifier;
    // The root under which the imported model's objects are built, or null; without it the room's imported
    // model root is asked.
    static inline std::function<Engine::Transform*()> CreatedObjectsParent;

    static Engine::SceneObject* SceneObjectByIdentifier(const std::string& identifier) {
        return GetSceneObjectByIdentifier ? GetSceneObjectByIdentifier(identifier) : nullptr;
    }
    static Engine::Transform* CreatedObjectsParentTransform();
};

}  // namespace Zyvo::Work
