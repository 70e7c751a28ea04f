/*
 * Grabs and releases are matched through a list, because the release notification names no hand.
 * OnGrab adds the hand, and OnRelease looks for the first recorded hand that holds nothing.
 * Trigger calls act on the current hand alone, and a pressed flag for each side ties an up to an
 * earlier down.
 */
#include "training/interactions/ZyvoGrabbableEvents.hpp"

#include <algorithm>

namespace Zyvo::Interactions {

using Platform::Vr::ControllerHand;
using Platform::Vr::Grabber;

void ZyvoGrabbableEvents::OnGrab(Grabber& grabber) {
    GrabbableEventsBase::OnGrab(grabber);
    _grabbers.emplace_back(&grabber);
    OnObjectGrab.Raise(&grabber);
}

void ZyvoGrabbableEvents::OnRelease() {
    GrabbableEventsBase::OnRelease();
    // A destroyed hand holds nothing any more; it goes without a report.
    std::erase_if(_grabbers, [](const Engine::Ref<Grabber>& hand) { return !hand; });
    // With hands A and B recorded and only B empty, B is reported and A stays. One call reports at
    // most one hand.
    auto released = std::find_if(_grabbers.begin(), _grabbers.end(),
                                 [](const Engine::Ref<Grabber>& hand) { return !hand->HoldingItem(); });
    if (released == _grabbers.end()) return;
    Grabber* hand = released->Get();
    _grabbers.erase(released);
    OnObjectRelease.Raise(hand);
    thisGrabber = hand;
}

void ZyvoGrabbableEvents::OnTriggerDown() {
    GrabbableEventsBase::OnTriggerDown();
    Grabber* hand = thisGrabber.Get();
    if (!hand) return;
    OnTriggerDownEvent.Raise(hand);
    if (hand->handSide == ControllerHand::Right) {
        _rightControllerTriggerDown = true;
    } else if (hand->handSide == ControllerHand::Left) {
        _leftControllerTriggerDown = true;
    }
}

void ZyvoGrabbableEvents::OnTriggerUp() {
    GrabbableEventsBase::OnTriggerUp();
    Grabber* hand = thisGrabber.Get();
    if (!hand) return;
    // An up without a recorded down on the same side raises nothing.
    if (hand->handSide == ControllerHand::Right && _rightControllerTriggerDown) {
        _rightControllerTriggerDown = false;
        OnTriggerUpEvent.Raise(hand);
    } else if (hand->handSide == ControllerHand::Left && _leftControllerTriggerDown) {
        _leftControllerTriggerDown = false;
        OnTriggerUpEvent.Raise(hand);
    }
}

}  // namespace Zyvo::Interactions
