/*
 * Follows one touched object at a time by counting the colliders of it that the controller meets.
 * Enter starts the touch or raises the count, and exit ends the touch when the count reaches zero.
 * ForceStopTouching ends it early but remembers the object as suppressed.
 */
#include "platform/vr/toolkit/InteractTouch.hpp"

#include "engine/SceneObject.hpp"
#include "platform/vr/toolkit/InteractableObject.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

InteractTouch::~InteractTouch() = default;

void InteractTouch::ForceStopTouching() {
    if (InteractableObject* touched = _touched.Get()) {
        touched->StopTouching(GetSceneObject());
        // The count is kept, so contacts still open are counted down by OnTriggerExit, which then
        // lifts the suppression.
        _suppressed = touched;
    }
    _touched.Reset();
}

void InteractTouch::OnTriggerEnter(Engine::Collider& other) {
    auto* object = other.GetComponentInParent<InteractableObject>();
    if (!object) return;
    if (object == _touched.Get() || object == _suppressed.Get()) {
        ++_contacts;
        return;
    }
    if (_touched) return;
    _touched = object;
    _contacts = 1;
    object->StartTouching(GetSceneObject());
}

void InteractTouch::OnTriggerExit(Engine::Collider& other) {
    auto* object = other.GetComponentInParent<InteractableObject>();
    if (!object || (object != _touched.Get() && object != _suppressed.Get())) return;
    // With two colliders inside, the first exit leaves 1 and the touch goes on; the second ends
    // it.
    if (--_contacts > 0) return;
    if (object == _touched.Get()) object->StopTouching(GetSceneObject());
    _touched.Reset();
    _suppressed.Reset();
}

}  // namespace Zyvo::Platform::Vr::Toolkit
