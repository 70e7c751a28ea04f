#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Exceptions.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Scene.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Engine {

namespace detail {
struct SceneData;
}

// An object of a scene: a name, a tag, a layer, an active flag, a transform and the components it owns.
class SceneObject final : public Object {
public:
    // Creates an active object at the origin, in the scene being built or else in the active scene.
    static SceneObject& Create(std::string name = "New Object");
    // Creates an object outside every scene: a blueprint for Instantiate. Its components never run.
    static SceneObject& CreateBlueprint(std::string name);

    ~SceneObject() override;

    Transform& GetTransform() const { return *_transform; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    // Throws ArgumentOutOfRangeException outside 0..31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene GetScene() const;
    bool IsBlueprint() const;
    // The object's root belongs to the survivors of scene loads.
    bool SurvivesSceneLoad() const;

    // Adds a component; its Awake and OnEnable run at once when the object is active. `init` runs first, so
    // fields can be set before Awake. Required components are added before it.
    template <class T>
    T& AddComponent();
    template <class T, class Init>
    T& AddComponent(Init&& init);
    // By type or type name; null (and an error in the log) for an abstract or unknown type.
    Component* AddComponent(const ComponentType& type);
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const ComponentType& type) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Children and parent searches include this object. Without includeInactive, objects that are not active
    // in the hierarchy are skipped.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& GetComponentAt(std::size_t index) const { return *_components.at(index); }
    // The position of the component in this object's list, or -1.
    int GetComponentIndex(const Component& component) const;

    // An active object by name, or by a path of names from a root ("Rig/Head"); null when there is none.
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindSceneObjectsWithTag(std::string_view tag);

private:
    friend class detail::Core;
    friend class Transform;
    struct CloneTag {};
    explicit SceneObject(std::string name);
    // The copy made by Instantiate: name, tag, layer, active flag and hide flags, no components yet.
    SceneObject(const SceneObject& other, CloneTag);

    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(const Transform& at, bool includeInactive, std::vector<T*>& out,
                           bool firstOnly) const;

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    detail::SceneData* _scene = nullptr;
    std::size_t _storeIndex = 0;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

// Makes the scene object's root survive every later scene load.
void DontDestroyOnLoad(SceneObject& object);

// ----- templates -----

template <class T>
T& SceneObject::AddComponent() {
    return AddComponent<T>([](T&) {});
}

namespace detail {
Component& AddTransformKind(SceneObject& object, std::unique_ptr<Component> transform);
}  // namespace detail

template <class T, class Init>
T& SceneObject::AddComponent(Init&& init) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    const ComponentType& type = ComponentType::Of<T>();
    for (const ComponentType* required : type.RequiredTypes()) {
        if (!GetComponent(*required)) AddComponent(*required);
    }
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (T* existing = dynamic_cast<T*>(_transform)) return *existing;
        auto created = std::make_unique<T>();
        init(*created);
        return static_cast<T&>(detail::AddTransformKind(*this, std::move(created)));
    } else {
        auto created = std::make_unique<T>();
        T& component = *created;
        init(component);
        Attach(std::move(created));
        return component;
    }
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
void SceneObject::CollectInChildren(const Transform& at, bool includeInactive, std::vector<T*>& out,
                                    bool firstOnly) const {
    const SceneObject& object = at.GetSceneObject();
    if (!includeInactive && !object._activeInHierarchy) return;
    for (const auto& component : object._components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        CollectInChildren(at.GetChild(i), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*_transform, includeInactive, found, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(*_transform, includeInactive, found, false);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const Transform* t = _transform; t; t = t->Parent()) {
        const SceneObject& object = t->GetSceneObject();
        if (!includeInactive && !object._activeInHierarchy) continue;
        for (const auto& component : object._components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = _transform; t; t = t->Parent()) {
        const SceneObject& object = t->GetSceneObject();
        if (!includeInactive && !object._activeInHierarchy) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _sceneObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _sceneObject->GetComponentInParent<T>(includeInactive);
}

namespace detail {
// Every scene object of the loaded scenes and of the survivors, roots first, each followed by its subtree.
void ForEachLiveObject(bool includeInactive, void (*visit)(SceneObject&, void*), void* context);
}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    detail::ForEachLiveObject(
        includeInactive,
        [](SceneObject& object, void* context) {
            auto& out = *static_cast<std::vector<T*>*>(context);
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                if (T* match = dynamic_cast<T*>(&object.GetComponentAt(i))) out.push_back(match);
            }
        },
        &found);
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    std::vector<T*> all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T& Object::Instantiate(const T& original, Transform* parent) {
    static_assert(std::is_base_of_v<Component, T>, "Instantiate copies scene objects or their components");
    const Component& component = original;
    const SceneObject& source = component.GetSceneObject();
    int index = source.GetComponentIndex(component);
    SceneObject& copy = Instantiate(source, parent, false);
    return dynamic_cast<T&>(copy.GetComponentAt(static_cast<std::size_t>(index)));
}

}  // namespace Zyvo::Engine
