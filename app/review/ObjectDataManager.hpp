#pragma once

#include <cstdint>
#include <string>

#include "app/tools/ParameterFlags.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Tools {

// What an imported scene object is.
enum class ObjectFlags : std::uint16_t { None = 0, SceneObject = 1, POIObject = 2 };

constexpr ObjectFlags operator|(ObjectFlags a, ObjectFlags b) {
    return static_cast<ObjectFlags>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr ObjectFlags operator&(ObjectFlags a, ObjectFlags b) {
    return static_cast<ObjectFlags>(static_cast<std::uint16_t>(a) & static_cast<std::uint16_t>(b));
}
constexpr ObjectFlags operator~(ObjectFlags a) {
    return static_cast<ObjectFlags>(static_cast<std::uint16_t>(~static_cast<std::uint16_t>(a)));
}

// The process's registry of imported scene objects: their object and parameter flags, and the objects by the
// authoring tool's unique identifier. Entries are never removed; a destroyed object reads as unregistered.
// Main thread.
class ObjectDataManager {
public:
    static void SetObjectFlags(const Engine::SceneObject& object, ObjectFlags flags);
    // An unknown object is registered with None first.
    static ObjectFlags GetObjectFlags(const Engine::SceneObject& object);
    static void AddObjectFlags(const Engine::SceneObject& object, ObjectFlags flags);
    // An unknown object stays unregistered.
    static void RemoveObjectFlags(const Engine::SceneObject& object, ObjectFlags flags);

    static void SetParameterFlags(const Engine::SceneObject& object, ParameterFlags flags);
    static ParameterFlags GetParameterFlags(const Engine::SceneObject& object);
    static void AddParameterFlags(const Engine::SceneObject& object, ParameterFlags flags);
    static void RemoveParameterFlags(const Engine::SceneObject& object, ParameterFlags flags);

    // The first object registered under an identifier keeps it; a later one is refused with an error.
    static void AddSceneObjectIdentifier(const std::string& identifier, Engine::SceneObject& object);
    // Null, with an error, when none (or a destroyed one) is registered under it.
    static Engine::SceneObject* GetSceneObjectByIdentifier(const std::string& identifier);
};

}  // namespace Zyvo::Tools
