#pragma once

#include <functional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Coroutine.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Training {

// Utilities on scene hierarchies, components, random numbers, vectors and routines.
class ZyvoExtensionMethods {
public:
    // A whole number from min up to but excluding max.
    static int GetRandomNumber(int min, int max);
    // From min up to but excluding max, in steps of 0.000001.
    static float GetRandomNumber(float min, float max);
    // Breadth-first from the object itself; null, with an error line, when no object has the name.
    static Engine::SceneObject* FindByNameRecursive(Engine::SceneObject& object, std::string_view name);
    static void SetAllStatic(Engine::SceneObject& object, bool isStatic);
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 0;) {
            std::uniform_int_distribution<std::size_t> pick(0, i);
            std::swap(list[pick(Random())], list[i]);
        }
    }
    // A new texture of the render texture's size with its pixels; the active render texture is restored.
    static Engine::Texture2D* ToTexture2D(Engine::RenderTexture& texture);
    // The first T on the collider's object or its nearest ancestor.
    template <class T>
    static T* GetColliderComponent(const Engine::Collider& collider) {
        return GetComponentInParentsRecursively<T>(collider, true);
    }
    // Every T under the component's object, depth-first pre-order.
    template <class T>
    static void GetComponentsRecursively(const Engine::Component& component, std::vector<T*>& list) {
        Collect(component.GetTransform(), list);
    }
    template <class T>
    static T* GetComponentInParentsRecursively(const Engine::Component& component, bool includeSelf) {
        const Engine::Transform* at = &component.GetTransform();
        if (!includeSelf) at = at->Parent();
        for (; at; at = at->Parent()) {
            if (T* found = at->GetSceneObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    static void RunOnChildrenRecursive(Engine::Transform* root,
                                       const std::function<void(Engine::Transform&)>& action,
                                       bool includeRoot);
    static void RunOnChildrenRecursive(Engine::SceneObject* root,
                                       const std::function<void(Engine::SceneObject&)>& action,
                                       bool includeRoot);
    static void GetChildrenRecursive(const Engine::Transform& root, std::vector<Engine::Transform*>& list);
    // Puts the object of every collider under the component into the layer.
    static void SetCollidersLayer(const Engine::Component& component, int layer);
    static Engine::Vector3 Clamp(Engine::Vector3 target, Engine::Vector3 min, Engine::Vector3 max);
    // Stops the routine when the handle is set, and clears the handle.
    static void StopRoutine(Engine::CoroutineHandle& routine, Engine::SceneBehaviour& behaviour);

    // The objects the static flag was set on.
    static bool IsStatic(const Engine::SceneObject& object);

private:
    static std::mt19937& Random();
    template <class T>
    static void Collect(const Engine::Transform& at, std::vector<T*>& list) {
        for (T* found : at.GetSceneObject().GetComponents<T>()) list.push_back(found);
        for (std::size_t i = 0; i < at.ChildCount(); ++i) Collect(at.GetChild(i), list);
    }
};

}  // namespace Zyvo::Training
