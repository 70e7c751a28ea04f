#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Zyvo::Engine {

class Component;
class SceneObject;

// Which per-frame callbacks a behaviour type overrides; the frame loop only calls those.
enum ComponentCallback : std::uint32_t {
    CallbackNone = 0,
    CallbackFixedUpdate = 1,
    CallbackUpdate = 2,
    CallbackLateUpdate = 4,
};

// The run-time description of a component class: its names, its base, how to create and copy it, and the
// components it requires. Every component class declares itself with ZYVO_COMPONENT(Class, Base).
class ComponentType {
public:
    // The class name without namespace ("Transform").
    const std::string& Name() const { return _name; }
    // The namespace-qualified name with dots ("Zyvo.Engine.Transform"); what ComponentRegistry::Find takes.
    const std::string& FullName() const { return _fullName; }
    // "Zyvo.Engine"; empty for a class outside any namespace.
    const std::string& Namespace() const { return _namespace; }
    const ComponentType* Base() const { return _base; }
    // This type or one derived from it.
    bool IsA(const ComponentType& other) const;
    bool IsSubclassOf(const ComponentType& other) const { return this != &other && IsA(other); }
    bool IsAbstract() const { return !_create; }
    bool CanCopy() const { return _copy != nullptr; }
    // The components that an object must carry for this one, added first by AddComponent.
    const std::vector<const ComponentType*>& RequiredTypes() const { return _required; }
    std::uint32_t Callbacks() const { return _callbacks; }
    const std::type_info& TypeInfo() const { return *_typeInfo; }

    // Adds a component of this type to the object, as AddComponent<T> would; null for an abstract type.
    Component* AddTo(SceneObject& object) const;
    bool IsInstance(const Component& component) const;

    template <class T>
    static const ComponentType& Of();

    // Engine internals.
    std::unique_ptr<Component> Create() const;
    std::unique_ptr<Component> Copy(const Component& original) const;

    struct Description {
        const std::type_info* typeInfo;
        const ComponentType* base;
        std::unique_ptr<Component> (*create)();
        std::unique_ptr<Component> (*copy)(const Component&);
        bool (*isInstance)(const Component&);
        std::vector<const ComponentType*> required;
        std::uint32_t callbacks;
    };
    explicit ComponentType(Description description);

private:
    template <class Tuple, std::size_t... I>
    static std::vector<const ComponentType*> TypesOf(std::index_sequence<I...>) {
        return {&Of<std::tuple_element_t<I, Tuple>>()...};
    }

    const std::type_info* _typeInfo;
    std::string _name, _fullName, _namespace;
    const ComponentType* _base;
    std::unique_ptr<Component> (*_create)();
    std::unique_ptr<Component> (*_copy)(const Component&);
    bool (*_isInstance)(const Component&);
    std::vector<const ComponentType*> _required;
    std::uint32_t _callbacks;
};

// All component types known to the process, by name.
class ComponentRegistry {
public:
    // By full name ("Zyvo.Engine.Transform"), or by class name when exactly one type has it; null otherwise.
    static const ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();
    static const ComponentType& Register(ComponentType::Description description);
};

namespace detail {
template <class T>
concept HasRequirements = requires {
    typename T::RequireComponents;
};
}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    static_assert(std::is_same_v<typename T::ZyvoThisType, T>,
                  "declare the component class with ZYVO_COMPONENT(Class, Base)");
    static const ComponentType& type = []() -> const ComponentType& {
        Description d;
        d.typeInfo = &typeid(T);
        if constexpr (std::is_same_v<typename T::Super, void>) {
            d.base = nullptr;
        } else {
            d.base = &Of<typename T::Super>();
        }
        d.create = nullptr;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            d.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        d.copy = nullptr;
        if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
            d.copy = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        if constexpr (std::is_same_v<T, Component>) {
            d.isInstance = [](const Component&) { return true; };
        } else {
            d.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        }
        if constexpr (detail::HasRequirements<T>) {
            using Tuple = typename T::RequireComponents;
            d.required = TypesOf<Tuple>(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
        }
        d.callbacks = T::template CallbackMaskFor<T>();
        return ComponentRegistry::Register(std::move(d));
    }();
    return type;
}

}  // namespace Zyvo::Engine

// Declares a component class to the engine: its type description, its base, and registration by name. Put it
// first in the class body. Optionally the class lists required components with
// `using RequireComponents = std::tuple<A, B>;`.
#define ZYVO_COMPONENT(Class, BaseClass)                                                   \
public:                                                                                    \
    using Super = BaseClass;                                                               \
    using ZyvoThisType = Class;                                                            \
    static const ::Zyvo::Engine::ComponentType& StaticType() {                             \
        return ::Zyvo::Engine::ComponentType::Of<Class>();                                 \
    }                                                                                      \
    const ::Zyvo::Engine::ComponentType& GetType() const override { return StaticType(); } \
                                                                                           \
private:                                                                                   \
    inline static const ::Zyvo::Engine::ComponentType& _zyvoRegisteredType = StaticType(); \
                                                                                           \
public:
