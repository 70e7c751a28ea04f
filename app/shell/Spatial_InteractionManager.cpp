/*
 * Turns a toolkit manipulation event into the shared selection, dropping the previous object and
 * player before it looks at the new source.
 */
#include "app/shell/Spatial_InteractionManager.hpp"

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/HitSelection.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Shell {

void Spatial_InteractionManager::ReleaseObject() {
    // Called from the room's remote calls: raising here would abort them.
    Engine::Console::Log("Releasing an object is not supported on HoloLens; ignored.", this);
}

void Spatial_InteractionManager::Spatial_SelectObject(
    const Platform::Vr::MixedReality::ManipulationEventData& eventData) {
    // Runs ahead of the source check, so an event whose source is gone still clears both
    // selections.
    DeselectObject();
    DeselectPlayer();
    Engine::SceneObject* source = eventData.ManipulationSource.Get();
    if (!source) return;
    // The two lookups are independent, so one event can select both.
    if (auto* object = source->GetComponent<ICollabInteractableObject>())
        SelectObject(*object, nullptr, false);
    if (CollabConnectedEntityBase* player = PlayerAbove(&source->GetTransform()))
        SelectPlayer(*player, false);
}

}  // namespace Zyvo::Shell
