#include "app/shell/MobileInteractionManager.hpp"

#include "app/shell/CollabStandalonePlayer.hpp"
#include "app/shell/HitSelection.hpp"
#include "app/shell/util/XRDevice.hpp"
#include "engine/Application.hpp"
#include "engine/Mathf.hpp"
#include "engine/ui/EventSystem.hpp"
#include "platform/xr/Input.hpp"

namespace Zyvo::Shell {
namespace {

using Platform::Xr::Input;
using Platform::Xr::TouchPhase;

std::optional<Engine::RaycastHit> CastFromFirstTouch() {
    const Engine::Vector2 at = Input::GetTouch(0).position;
    return CastFromRigCamera({at.x, at.y, 0}, Engine::Mathf::Infinity,
                             Engine::QueryTriggerInteraction::UseGlobal);
}

}  // namespace

CollabStandalonePlayer* MobileInteractionManager::SpectatorBehaviour() const {
    return _spectatorBehaviour.Get();
}

void MobileInteractionManager::Awake() {
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android && !XRDevice::isPresent())
        SetInstance(this);
}

void MobileInteractionManager::InitializeInteractions() {
    _inputEnabled = true;
    _spectatorBehaviour =
        dynamic_cast<CollabStandalonePlayer*>(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
}

void MobileInteractionManager::ReleaseObject() {
    _dragObjectfingerID = -1;
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) room->StopTractorBeam();
}

void MobileInteractionManager::Update() {
    if (!_inputEnabled) return;
    const int count = Input::TouchCount();
    if (count == 0) {
        _multiFingerGesture = false;
        return;
    }
    // A gesture of two fingers or more is ignored entirely, from the second finger's touch until the screen
    // is free again: lifting its fingers one by one selects nothing either. Only the dragging finger's end
    // still lets go of what it drags, whatever the other fingers do.
    if (count > 1) _multiFingerGesture = true;
    if (_multiFingerGesture) {
        for (int i = 0; i < count; ++i) {
            const Platform::Xr::Touch other = Input::GetTouch(i);
            const bool lifted = other.phase == TouchPhase::Ended || other.phase == TouchPhase::Canceled;
            if (lifted && other.fingerId == _dragObjectfingerID) ReleaseObject();
        }
        return;
    }
    const Platform::Xr::Touch touch = Input::GetTouch(0);
    // Double taps and the like are left to the camera and the menus.
    if (touch.tapCount != 1) return;
    // Whether the touch was over a menu is known from the last handled frame.
    if (!_wasPointerOverEventSystemObject) {
        if (touch.phase == TouchPhase::Ended && touch.fingerId != _dragObjectfingerID) InteractFromTouch();
        if (touch.phase == TouchPhase::Began && SelectedObject()) TryDragObject(touch.fingerId);
    }
    if (touch.phase == TouchPhase::Ended && touch.fingerId == _dragObjectfingerID) ReleaseObject();
    const Engine::EventSystem* events = Engine::EventSystem::current();
    _wasPointerOverEventSystemObject = events && events->IsPointerOverGameObject(touch.fingerId);
}

void MobileInteractionManager::InteractFromTouch() {
    DeselectObject();
    DeselectPlayer();
    const std::optional<Engine::RaycastHit> hit = CastFromFirstTouch();
    if (!hit) return;
    const Engine::Transform* transform = hit->GetTransform();
    if (ICollabInteractableObject* object = InteractableOn(transform)) SelectObject(*object, &*hit);
    if (CollabConnectedEntityBase* player = PlayerAbove(transform)) SelectPlayer(*player);
}

void MobileInteractionManager::TryDragObject(int fingerId) {
    const std::optional<Engine::RaycastHit> hit = CastFromFirstTouch();
    ICollabInteractableObject* object = hit ? InteractableOn(hit->GetTransform()) : nullptr;
    if (!object || object != SelectedObject()) return;
    _dragObjectfingerID = fingerId;
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered())
        room->StartTractorBeam(*object, false);
}

}  // namespace Zyvo::Shell
