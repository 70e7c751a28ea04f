#pragma once

#include <string>
#include <utility>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Tools {

// A copy of a resource blueprint and the component of type T it must carry. Throws
// InvalidOperationException when the blueprint is missing or lacks the component (the copy is destroyed).
template <class T>
std::pair<Engine::SceneObject&, T&> InstantiateBlueprint(const std::string& path) {
    const auto* blueprint = Engine::Resources::Load<Engine::SceneObject>(path);
    if (blueprint == nullptr)
        throw InvalidOperationException("The resource blueprint '" + path + "' is missing");
    Engine::SceneObject& created = Engine::Object::Instantiate(*blueprint);
    T* component = created.GetComponent<T>();
    if (component == nullptr) {
        Engine::Object::Destroy(created);
        throw InvalidOperationException("The resource blueprint '" + path + "' lacks the component it needs");
    }
    return {created, *component};
}

}  // namespace Zyvo::Tools
