#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/NotCopied.hpp"
#include "engine/ComponentType.hpp"
#include "engine/Object.hpp"

namespace Zyvo::Engine {

class SceneObject;
class Transform;

// The base of everything attached to a scene object. The scene object owns its components. The engine calls
// Awake once when the component first lives on an active object, OnEnable / OnDisable whenever it starts or
// stops being active and enabled, and OnDestroy when it goes (only after Awake).
class Component : public Object {
public:
    using Super = void;
    using ZyvoThisType = Component;
    static const ComponentType& StaticType() { return ComponentType::Of<Component>(); }
    virtual const ComponentType& GetType() const { return StaticType(); }
    template <class T>
    static constexpr std::uint32_t CallbackMaskFor() {
        return CallbackNone;
    }

    ~Component() override;

    const std::string& Name() const override;
    void SetName(std::string name) override;
    std::string ToString() const override;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shorthands for the same calls on the scene object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Components without an enabled flag are always enabled.
    virtual bool Enabled() const { return true; }
    // OnEnable has run and OnDisable has not run since.
    bool IsActiveAndEnabled() const { return _live; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;
    Component(const Component&) = default;
    bool IsAttached() const { return _sceneObject != nullptr; }

private:
    friend class detail::Core;
    friend class SceneObject;

    // The engine's bookkeeping; a copy starts unattached, not awoken and not live.
    NotCopied<SceneObject*> _sceneObject;
    NotCopied<bool> _awoken;
    NotCopied<bool> _live;
};

// A component that can be switched off without removing it.
class Behaviour : public Component {
    ZYVO_COMPONENT(Behaviour, Component)
public:
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

private:
    bool _enabled = true;
};

}  // namespace Zyvo::Engine
