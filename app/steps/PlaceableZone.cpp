/*
 * Watches a trigger volume and sets matching objects down on its anchor. With forced release, a
 * held part is dropped and placed on entry; otherwise entry only lists the object, and `Update`
 * places it once no hand holds it. Both paths end in `PlaceInZone`, which reports the arrival
 * through the object's value before it moves the object.
 */
#include "app/steps/PlaceableZone.hpp"

#include <algorithm>

#include "app/steps/DocentraSDKExtensionMethods.hpp"
#include "app/steps/NestedWorkPart.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace Zyvo::Work {

void PlaceableZone::InitializeZone(Engine::Transform* anchor, std::string targetID, const std::string& zoneID,
                                   bool destroyWhenPlaced, bool forceRelease) {
    _placeObjectsAnchor = anchor;
    _targetuID = std::move(targetID);
    _destroyWhenPlaced = destroyWhenPlaced;
    _forceRelease = forceRelease;
    Initialize(zoneID);
}

void PlaceableZone::Start() {
    if (Engine::Text* label = _label.Get()) label->SetText(ID());
}

void PlaceableZone::OnTriggerEnter(Engine::Collider& other) {
    DocentraSDKObject* object = DocentraSDKExtensionMethods::GetColliderComponent<DocentraSDKObject>(other);
    if (!object) return;
    if (!_forceRelease) {
        // An object with several colliders can enter more than once, so the list takes it only the
        // first time.
        if (std::find(_docentraSDKObjectsInZone.begin(), _docentraSDKObjectsInZone.end(), object) ==
            _docentraSDKObjectsInZone.end()) {
            _docentraSDKObjectsInZone.emplace_back(object);
        }
        return;
    }
    INestedWorkPart* part = FindNestedPart(object->GetSceneObject());
    // In this mode a part that no hand holds is left alone. A held one is dropped even when it is
    // not the target, but only the target is then placed.
    if (!part || !part->IsHeld()) return;
    part->DropFromHand();
    if (IsTarget(*object)) PlaceInZone(*object);
}

void PlaceableZone::OnTriggerExit(Engine::Collider& other) {
    if (DocentraSDKObject* object =
            DocentraSDKExtensionMethods::GetColliderComponent<DocentraSDKObject>(other)) {
        Forget(*object);
    }
}

void PlaceableZone::Update() {
    DocentraSDKObject::Update();
    std::erase_if(_docentraSDKObjectsInZone,
                  [](const Engine::Ref<DocentraSDKObject>& object) { return !object; });
    // A copy: placing takes the object off the list, and the scan goes on with the one after it.
    std::vector<Engine::Ref<DocentraSDKObject>> waiting = _docentraSDKObjectsInZone;
    for (const auto& entry : waiting) {
        DocentraSDKObject* object = entry.Get();
        // Placing an earlier entry runs step code, which may have destroyed this one since the
        // copy was made.
        if (!object) continue;
        INestedWorkPart* part = FindNestedPart(object->GetSceneObject());
        if (!part || part->IsHeld() || !IsTarget(*object)) continue;
        PlaceInZone(*object);
    }
}

void PlaceableZone::PlaceInZone(DocentraSDKObject& object) {
    // Tells after `SetValue` whether the object survived whatever the new value set off.
    Engine::Ref<DocentraSDKObject> placed(&object);
    // May complete a waiting step at once, which can remove this zone at the end of the frame.
    object.SetValue(ID());
    if (!placed) return;
    Engine::Transform& transform = object.GetTransform();
    if (Engine::Transform* anchor = _placeObjectsAnchor.Get()) {
        transform.SetRotation(anchor->Rotation());
        transform.SetPosition(anchor->Position());
    }
    if (auto* body = object.GetSceneObject().GetComponent<Engine::Rigidbody>()) {
        // Without these two settings, gravity or a collision could move the part off the anchor.
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
    // Left on the list, the object would be placed again by the next `Update`.
    Forget(object);
    if (_destroyWhenPlaced) Engine::Object::Destroy(&GetSceneObject());
}

void PlaceableZone::Forget(const DocentraSDKObject& object) {
    std::erase_if(_docentraSDKObjectsInZone,
                  [&object](const Engine::Ref<DocentraSDKObject>& entry) { return entry.Get() == &object; });
}

}  // namespace Zyvo::Work
