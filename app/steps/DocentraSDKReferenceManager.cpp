/*
 * Forwards the button events of both controllers to one shared set, passing on the original
 * sender, so that a listener can serve either hand with one subscription. Awake subscribes with
 * this object as the owner, and OnDestroy removes the handlers by that same owner. An event added
 * to Relay must therefore be added to the list in OnDestroy too.
 */
#include "app/steps/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Work {

void DocentraSDKReferenceManager::Awake() {
    _instance.TryClaim(this);
    if (ControllerEvents* left = _leftControllerEvents.Get()) Relay(*left);
    if (ControllerEvents* right = _rightControllerEvents.Get()) Relay(*right);
}

void DocentraSDKReferenceManager::Relay(ControllerEvents& hand) {
    auto pass = [this](ControllerEvent& from, ControllerEvent& to) {
        // The target event is captured by reference and is a member of this manager, so the
        // handler must not outlive it.
        from.Add(this, "relay", [&to](Engine::Object* sender, const auto& e) { to.Raise(sender, e); });
    };
    pass(hand.TouchpadPressed, AnyTouchpadPressed);
    pass(hand.TouchpadReleased, AnyTouchpadReleased);
    pass(hand.TriggerPressed, AnyTriggerPressed);
    pass(hand.TriggerClicked, AnyTriggerClicked);
    pass(hand.TriggerReleased, AnyTriggerReleased);
    pass(hand.GripPressed, AnyGripPressed);
    pass(hand.GripClicked, AnyGripClicked);
    pass(hand.GripReleased, AnyGripReleased);
    pass(hand.StartMenuPressed, AnyStartMenuPressed);
    pass(hand.StartMenuReleased, AnyStartMenuReleased);
}

void DocentraSDKReferenceManager::OnDestroy() {
    for (ControllerEvents* hand : {_leftControllerEvents.Get(), _rightControllerEvents.Get()}) {
        if (!hand) continue;
        for (ControllerEvent* event :
             {&hand->TouchpadPressed, &hand->TouchpadReleased, &hand->TriggerPressed, &hand->TriggerClicked,
              &hand->TriggerReleased, &hand->GripPressed, &hand->GripClicked, &hand->GripReleased,
              &hand->StartMenuPressed, &hand->StartMenuReleased}) {
            event->RemoveAll(this);
        }
    }
    _instance.ClearIf(this);
}

bool DocentraSDKReferenceManager::IsColliderPlayerHand(const Engine::Collider& collider) const {
    // Compares identity, not hierarchy: another collider on the same hand does not count.
    return &collider == _leftPointerCollider.Get() || &collider == _rightPointerCollider.Get();
}

}  // namespace Zyvo::Work
