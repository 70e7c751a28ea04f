/*
 * Turns grabs and collisions into controller impulses; both callbacks end in Pulse, which picks
 * the devices by hand side.
 */
#include "platform/vr/GrabbableHaptics.hpp"

#include <vector>

#include "platform/vr/Grabbable.hpp"
#include "platform/vr/Grabber.hpp"
#include "platform/xr/InputDevices.hpp"

namespace Zyvo::Platform::Vr {

void GrabbableHaptics::Pulse(ControllerHand hand, float amplitude, float duration) {
    using C = Xr::InputDeviceCharacteristics;
    // Without this check, None would fall into the right-hand branch of the choice below.
    if (hand == ControllerHand::None) return;
    std::vector<Xr::InputDevice> devices;
    Xr::InputDevices::GetDevicesWithCharacteristics(
        C::HeldInHand | (hand == ControllerHand::Left ? C::Left : C::Right), devices);
    for (const Xr::InputDevice& device : devices) device.SendHapticImpulse(0, amplitude, duration);
}

void GrabbableHaptics::OnGrab(Grabber& grabber) {
    // The base call records the hand in thisGrabber, which this override would otherwise skip.
    GrabbableEventsBase::OnGrab(grabber);
    if (hapticsOnGrab) Pulse(grabber.handSide, grabAmplitude, grabDuration);
}

void GrabbableHaptics::OnCollisionEnter(const Engine::Collision&) {
    Grabbable* grabbable = grab.Get();
    if (!hapticsOnCollision || !grabbable || !grabbable->BeingHeld()) return;
    // An object held in both hands buzzes both controllers, each on its own side.
    for (const auto& hand : grabbable->HeldByGrabbers()) {
        if (hand) Pulse(hand->handSide, collisionAmplitude, collisionDuration);
    }
}

}  // namespace Zyvo::Platform::Vr
