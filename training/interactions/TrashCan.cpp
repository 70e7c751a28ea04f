/*
 * Sorts what enters the trigger by trash type. A match is recorded, marked and hidden; anything
 * else triggers an error sound and is launched from the direction transform. The list holds
 * handles, so objects destroyed later drop out of the results by themselves.
 */
#include "training/interactions/TrashCan.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "platform/vr/Grabbable.hpp"
#include "training/interactions/RefList.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

std::vector<Training::DocentraSDKObject*> TrashCan::ObjectsInTrashCan() const {
    return LiveTargets(_objectsInTrashCan);
}

void TrashCan::OnTriggerEnter(Engine::Collider& other) {
    // Only solid colliders count, so trigger volumes attached to an object do not set off the bin.
    if (other.IsTrigger()) return;
    auto* object = Training::ZyvoExtensionMethods::GetColliderComponent<DocentraSDKObject>(other);
    if (!object) return;
    auto* grabbable = object->GetComponent<Platform::Vr::Grabbable>();
    // The object is taken out of the hand first, so that it is no longer held when it is hidden or
    // thrown.
    if (grabbable && grabbable->BeingHeld()) grabbable->DropItem(nullptr, true, true);
    if (object->GetTrashType() == GetTrashType()) {
        // An object that enters again is not listed twice, though the steps below still run for
        // it.
        bool listed = std::any_of(_objectsInTrashCan.begin(), _objectsInTrashCan.end(),
                                  [&](const auto& entry) { return entry.Get() == object; });
        if (!listed) _objectsInTrashCan.emplace_back(object);
        object->SetValue("CLEANEDUP");
        object->GetSceneObject().SetActive(false);
        object->OnDisposeInTrash();
        return;
    }
    if (Training::AudioManager* audio = Training::AudioManager::INSTANCE()) {
        audio->PlayClipFromDictionary("ErrorSound", "TrashCanErrorSound");
    }
    // Without a direction the rejected object stays where it is; the sound has already played.
    Engine::Transform* direction = _direction.Get();
    if (!direction) return;
    if (auto* body = object->GetComponent<Engine::Rigidbody>())
        body->SetVelocity(direction->Up().Normalized() * _force);
    object->GetTransform().SetPosition(direction->Position());
}

void TrashCan::LoopObjectsInTrashCan() {
    std::erase_if(_objectsInTrashCan, [](const auto& entry) { return !entry; });
    // Walks a copy, because code reacting to SetValue might change the list and invalidate the
    // iteration. The second check covers objects destroyed along the way.
    for (const auto& entry : std::vector<Engine::Ref<DocentraSDKObject>>(_objectsInTrashCan)) {
        if (!entry) continue;
        entry->SetValue("");
        entry->SetValue("CLEANEDUP");
    }
}

}  // namespace Zyvo::Interactions
