/*
 * Turns pointer clicks and finger contacts into button presses, and pins a valve to the local
 * position it had on waking. A pointer click reaches the UI button through the trigger's own click
 * event.
 */
#include "app/showroom/ShowroomButtonInput.hpp"

#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration {

void UiBtnPlayerPointerTrigger::Awake() {
    OnPlayerClick.Add(this, "InvokeBtn", [this] { InvokeBtn(); });
}

void UiBtnPlayerPointerTrigger::InvokeBtn() {
    if (_button) _button->onClick.Raise();
}

void KeepValveInPlace::Awake() { _startLocalPos = GetTransform().LocalPosition(); }

void KeepValveInPlace::LateUpdate() { GetTransform().SetLocalPosition(_startLocalPos); }

namespace ShowroomContact {

Shell::CollabHandsController* HandContact(const Engine::Collider& other) {
    return other.GetComponentInParent<Shell::CollabHandsController>(true);
}

bool OwnFingerPress(const Engine::Collider& other) {
    Shell::CollabHandsController* hands = HandContact(other);
    if (!hands) return false;
    // Comes before the tag and ownership tests, so another player's hand points as well.
    hands->pointToWatch();
    return other.GetSceneObject().CompareTag("PointerCollider") && hands->View() && hands->View()->IsMine();
}

}  // namespace ShowroomContact
}  // namespace Zyvo::Collaboration
