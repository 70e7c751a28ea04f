/*
 * Resolves a scene object to the part interface the work steps use, and strips that role from an
 * object again. The ancestor search applies the single-object lookup at each level, so it too can
 * add a link component to the object it returns.
 */
#include "app/steps/NestedWorkPart.hpp"

#include "app/collaboration/NestedInteractableObject.hpp"
#include "app/steps/NestedPartLink.hpp"
#include "engine/SceneObject.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"

namespace Zyvo::Work {

INestedWorkPart* FindNestedPart(const Engine::SceneObject& object) {
    if (auto* part = object.GetComponent<INestedWorkPart>()) return part;
    if (!object.GetComponent<Collaboration::NestedInteractableObject>()) return nullptr;
    // The steps' view of a room part is made when first needed.
    return &const_cast<Engine::SceneObject&>(object).AddComponent<NestedPartLink>();
}

INestedWorkPart* FindNestedPartInParent(const Engine::SceneObject& object) {
    for (const Engine::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (INestedWorkPart* part = FindNestedPart(at->GetSceneObject())) return part;
    }
    return nullptr;
}

void RemoveNestedPart(Engine::SceneObject& object) {
    for (auto* part : object.GetComponents<INestedWorkPart>()) {
        // `INestedWorkPart` is no engine object, so the cast finds the component behind it, which
        // is what can be destroyed.
        if (auto* component = dynamic_cast<Engine::Object*>(part))
            Engine::Object::DestroyImmediate(component);
    }
    for (auto* part : object.GetComponents<Collaboration::NestedInteractableObject>())
        Engine::Object::DestroyImmediate(part);
    for (auto* grab : object.GetComponents<Platform::Vr::Toolkit::InteractableObject>())
        Engine::Object::DestroyImmediate(grab);
}

}  // namespace Zyvo::Work
