#pragma once

#include <functional>
#include <string>

namespace Zyvo::Engine {
class SceneObject;
class Transform;
}  // namespace Zyvo::Engine

namespace Zyvo::Work {

class SessionInfo;

// What the work steps ask of the layers beside them: the model-file import of the review tools, the room
// manager's connection and the shell's local player. Those fill these slots when they are created and empty them when they go; an empty
// slot answers none.
struct WorkStepHooks {
    // The scene object registered under a model identifier, or null.
    static inline std::function<Engine::SceneObject*(const std::string& identifier)> GetSceneObjectByIdentifier;
    // The root under which the imported model's objects are built, or null.
    static inline std::function<Engine::Transform*()> CreatedObjectsParent;

    // Connects to the room service with the session's settings.
    static inline std::function<void(const SessionInfo& session)> ConnectToMasterServer;
    // Joins or creates the session's room once connected.
    static inline std::function<void()> ConnectToRoom;
    // The head or view transform of the local player, or null while there is none.
    static inline std::function<Engine::Transform*()> LocalPlayerPivot;

    static Engine::SceneObject* SceneObjectByIdentifier(const std::string& identifier) {
        return GetSceneObjectByIdentifier ? GetSceneObjectByIdentifier(identifier) : nullptr;
    }
    static Engine::Transform* CreatedObjectsParentTransform() {
        return CreatedObjectsParent ? CreatedObjectsParent() : nullptr;
    }
    static Engine::Transform* LocalPlayerPivotTransform() { return LocalPlayerPivot ? LocalPlayerPivot() : nullptr; }
};

}  // namespace Zyvo::Work
