/*
 * Keeps a list of touched interactables with a count of the colliders the hand is in for each, so
 * that an object made of several colliders is highlighted once and stays so until the last one is
 * left. Enter and exit both find the object through the collider's parent and so agree on the
 * entry.
 */
#include "app/shell/HandGrabCollisionTrigger.hpp"

#include <algorithm>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Shell {
namespace {

// The interactable object whose collider this is: the collider's parent must carry the interactable.
Engine::SceneObject* InteractableOf(const Engine::Collider& collider) {
    // Only the direct parent is checked; a collider deeper down or on the interactable itself is
    // ignored.
    const Engine::Transform* parent = collider.GetTransform().Parent();
    if (!parent) return nullptr;
    Engine::SceneObject& object = parent->GetSceneObject();
    return object.GetComponent<ICollabInteractableObject>() ? &object : nullptr;
}

}  // namespace

std::vector<Engine::SceneObject*> HandGrabCollisionTrigger::TouchedObjects() const {
    std::vector<Engine::SceneObject*> objects;
    // Entries whose object no longer exists are skipped, not removed.
    for (const Touch& touch : _touched) {
        if (Engine::SceneObject* object = touch.object.Get()) objects.push_back(object);
    }
    return objects;
}

void HandGrabCollisionTrigger::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject* object = InteractableOf(other);
    if (!object) return;
    // Objects are added non-null, so an empty reference means the object has gone; its entry is
    // dropped here.
    std::erase_if(_touched, [](const Touch& t) { return !t.object; });
    auto it = std::find_if(_touched.begin(), _touched.end(),
                           [&](const Touch& t) { return t.object.Get() == object; });
    if (it != _touched.end()) {
        // With two colliders the count goes 1, 2 on entering and 1, 0 on leaving; only the first
        // and last steps touch the highlight.
        ++it->colliders;
        return;
    }
    _touched.push_back(Touch{Engine::Ref<Engine::SceneObject>(object), 1});
    lastTouchedObj = object;
    IHighlightLibrary::StartHighlight(object, HighlightInteractionFlags::Touch);
}

void HandGrabCollisionTrigger::OnTriggerExit(Engine::Collider& other) {
    Engine::SceneObject* object = InteractableOf(other);
    if (!object) return;
    auto it = std::find_if(_touched.begin(), _touched.end(),
                           [&](const Touch& t) { return t.object.Get() == object; });
    // The count is lowered only when an entry was found; an exit without one is ignored.
    if (it == _touched.end() || --it->colliders > 0) return;
    _touched.erase(it);
    // Each object's own highlight ends when the hand leaves it.
    IHighlightLibrary::StopHighlight(object, HighlightInteractionFlags::Touch);
    if (lastTouchedObj.Get() == object) lastTouchedObj = nullptr;
}

void HandGrabCollisionTrigger::OnDestroy() {
    // Ends the highlights still held, since the entries that would end them go away with this
    // component.
    for (const Touch& touch : _touched)
        IHighlightLibrary::StopHighlight(touch.object.Get(), HighlightInteractionFlags::Touch);
    _touched.clear();
}

}  // namespace Zyvo::Shell
