/*
 * Stores the run-time descriptions of component classes and finds them by name. ComponentType::Of
 * builds a description and passes it to Register, which keeps it for the life of the process and
 * indexes it by full and short name. Create and Copy then work through the function pointers in
 * it. One mutex guards the list and both indexes.
 */
#include "engine/ComponentType.hpp"

#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>

#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Engine {
namespace {

struct Registry {
    std::mutex mutex;
    // A deque keeps its elements in place when it grows at the end, so the pointers in the maps
    // and the references handed out stay valid.
    std::deque<ComponentType> types;
    std::map<std::string, const ComponentType*, std::less<>> byFullName;
    // Classes in different namespaces may share a short name, so this index holds several types
    // per name.
    std::multimap<std::string, const ComponentType*, std::less<>> byName;
};

// Built on first use, since component classes register themselves during static initialisation, in
// no fixed order between source files.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ComponentType::ComponentType(Description d)
    : _typeInfo(d.typeInfo),
      _base(d.base),
      _create(d.create),
      _copy(d.copy),
      _isInstance(d.isInstance),
      _required(std::move(d.required)),
      _callbacks(d.callbacks) {
    _fullName = detail::QualifiedTypeName(*_typeInfo);
    // "Zyvo.Engine.Transform" splits at the last dot into the name "Transform" and the namespace
    // "Zyvo.Engine".
    std::size_t cut = _fullName.rfind('.');
    _name = cut == std::string::npos ? _fullName : _fullName.substr(cut + 1);
    _namespace = cut == std::string::npos ? std::string() : _fullName.substr(0, cut);
}

bool ComponentType::IsA(const ComponentType& other) const {
    // Walks up the base chain comparing addresses, so a type also counts as itself.
    for (const ComponentType* t = this; t; t = t->_base) {
        if (t == &other) return true;
    }
    return false;
}

// Gives null for a type without a create function, such as an abstract class.
std::unique_ptr<Component> ComponentType::Create() const { return _create ? _create() : nullptr; }

std::unique_ptr<Component> ComponentType::Copy(const Component& original) const {
    return _copy ? _copy(original) : nullptr;
}

bool ComponentType::IsInstance(const Component& component) const { return _isInstance(component); }

Component* ComponentType::AddTo(SceneObject& object) const { return object.AddComponent(*this); }

const ComponentType& ComponentRegistry::Register(ComponentType::Description description) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    const ComponentType& type = registry.types.emplace_back(std::move(description));
    // emplace keeps an existing entry, so for a repeated full name Find returns the type
    // registered first.
    registry.byFullName.emplace(type.FullName(), &type);
    registry.byName.emplace(type.Name(), &type);
    return type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    if (auto it = registry.byFullName.find(name); it != registry.byFullName.end()) return it->second;
    auto [first, last] = registry.byName.equal_range(name);
    // A short name counts only when exactly one type has it; otherwise the caller needs the full
    // name.
    if (first != last && std::next(first) == last) return first->second;
    return nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    std::vector<const ComponentType*> all;
    // Lists types in order of registration; Of prepares the base first, so a base comes before the
    // types derived from it.
    for (const ComponentType& type : registry.types) all.push_back(&type);
    return all;
}

}  // namespace Zyvo::Engine
