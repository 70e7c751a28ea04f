#pragma once

#include "platform/vr/GrabbableEventsBase.hpp"

namespace Zyvo::Platform::Vr {

// Buzzes the holding hands' controllers: on a grab (as a listener of the grabbable) and, while held, when
// the grabbable's object collides with something.
class GrabbableHaptics : public GrabbableEventsBase {
    ZYVO_COMPONENT(GrabbableHaptics, GrabbableEventsBase)
public:
    GrabbableHaptics() = default;
    GrabbableHaptics(const GrabbableHaptics&) = default;

    bool hapticsOnGrab = true;
    float grabAmplitude = 0.5f;
    float grabDuration = 0.1f;
    bool hapticsOnCollision = false;
    float collisionAmplitude = 0.5f;
    float collisionDuration = 0.1f;

    void OnGrab(Grabber& grabber) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    // An impulse on channel 0 of every held-in-hand controller of that side.
    static void Pulse(ControllerHand hand, float amplitude, float duration);
};

}  // namespace Zyvo::Platform::Vr
