/*
 * Passes a component's name, tag and transform through to its scene object, and reports changes of
 * a behaviour's enabled flag to the engine.
 */
#include "engine/Component.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/detail/Core.hpp"

namespace Zyvo::Engine {

Component::~Component() = default;

// The static empty string gives an unattached component something lasting to return by reference.
const std::string& Component::Name() const {
    static const std::string none;
    return _sceneObject ? _sceneObject->Name() : none;
}

void Component::SetName(std::string name) {
    if (_sceneObject) _sceneObject->SetName(std::move(name));
}

std::string Component::ToString() const { return Name() + " (" + GetType().FullName() + ")"; }

// Requires an attached component, as do Tag and CompareTag.
Transform& Component::GetTransform() const { return _sceneObject->GetTransform(); }

const std::string& Component::Tag() const { return _sceneObject->Tag(); }

bool Component::CompareTag(std::string_view tag) const { return _sceneObject->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not trigger another Refresh.
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (IsAttached() && detail::Core::current) detail::Core::current->Refresh(*this);
}

}  // namespace Zyvo::Engine
