/*
 * Casts rays from the mouse position to drive the cursor, the selection and the dragging of
 * objects. InitializeInteractions or EnableInput has to switch input on before Update does
 * anything. A press chooses what the click means and notes in _clickedSelectedObj whether it began
 * a drag, and the release in Update uses that note to end it.
 */
#include "app/shell/DesktopInteractionManager.hpp"

#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/HitSelection.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/xr/Cursor.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {
namespace {

using Platform::Xr::Input;

std::optional<Engine::RaycastHit> CastFromMouse(float maxDistance) {
    return CastFromRigCamera(Input::MousePosition(), maxDistance, Engine::QueryTriggerInteraction::Collide);
}

IPlayerPointerTrigger* PointerTargetOf(const Engine::RaycastHit& hit) {
    const Engine::Collider* collider = hit.collider.Get();
    return collider ? collider->GetSceneObject().GetComponent<IPlayerPointerTrigger>() : nullptr;
}

}  // namespace

CollabStandalonePlayer* DesktopInteractionManager::SpectatorBehaviour() const {
    return _spectatorBehaviour.Get();
}

void DesktopInteractionManager::InitializeInteractions() {
    _inputEnabled = true;
    // Null when the local player is of another kind or does not exist.
    _spectatorBehaviour =
        dynamic_cast<CollabStandalonePlayer*>(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
}

void DesktopInteractionManager::ReleaseObject() {
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) room->StopTractorBeam();
}

void DesktopInteractionManager::Update() {
    if (!_inputEnabled) return;
    UpdateHoverMouse();
    const Engine::EventSystem* events = Engine::EventSystem::current();
    // Presses over the UI are left to it. The release below has no such test, so a drag that ends
    // over the UI still stops.
    if (Input::GetMouseButtonDown(0) && !(events && events->IsPointerOverGameObject())) InteractFromMouse();
    if (Input::GetMouseButtonUp(0) && _clickedSelectedObj) {
        if (ICollabInteractionManager* room = ICollabInteractionManager::Registered())
            room->StopTractorBeam();
    }
}

void DesktopInteractionManager::UpdateHoverMouse() {
    const std::optional<Engine::RaycastHit> hit = CastFromMouse(HoverDistance);
    // Over nothing the cursor stays as it was.
    if (!hit) return;
    // Hover reaches 5 and a click 10, so a target at distance 7 can be clicked without the cursor
    // changing.
    if (PointerTargetOf(*hit)) {
        Platform::Xr::Cursor::SetCursor(_clickableItem.Get(), _cursorOffset, Platform::Xr::CursorMode::Auto);
    } else {
        Platform::Xr::Cursor::SetCursor(nullptr, {0, 0}, Platform::Xr::CursorMode::Auto);
    }
}

void DesktopInteractionManager::InteractFromMouse() {
    // Read before DeselectObject clears the selection. The first click on an object only selects
    // it; the second finds it equal to previous and starts the drag. The pointer is only compared,
    // never dereferenced.
    const ICollabInteractableObject* previous = SelectedObject();
    _clickedSelectedObj = false;
    // Done before the cast, so a click on nothing clears both selections.
    DeselectObject();
    DeselectPlayer();
    const std::optional<Engine::RaycastHit> hit = CastFromMouse(ClickDistance);
    if (!hit) return;
    const Engine::Transform* transform = hit->GetTransform();
    // The first match wins: an interactable, then a player, then a pointer target.
    if (ICollabInteractableObject* object = InteractableOn(transform)) {
        SelectObject(*object, &*hit);
        if (object == previous) {
            _clickedSelectedObj = true;
            if (ICollabInteractionManager* room = ICollabInteractionManager::Registered())
                room->StartTractorBeam(*object, false);
        }
    } else if (CollabConnectedEntityBase* player = PlayerAbove(transform)) {
        SelectPlayer(*player);
    } else if (IPlayerPointerTrigger* target = PointerTargetOf(*hit)) {
        target->TriggerEvent();
    }
}

}  // namespace Zyvo::Shell
