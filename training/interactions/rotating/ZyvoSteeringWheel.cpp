/*
 * Turns hand movement around the wheel's centre into an angle. While the wheel is held, Update
 * adds the hands' steps to the angle; otherwise it can ease the angle back to 0. It then poses
 * RotatorObject, raises the events and stores the angle as the previous one. That order matters,
 * because CallEvents detects a change by comparing the two angles before the older one is
 * overwritten.
 */
#include "training/interactions/rotating/ZyvoSteeringWheel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "platform/vr/Grabbable.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;
using Platform::Vr::ControllerHand;
using Platform::Vr::Grabber;

Grabber* ZyvoSteeringWheel::HandOnSide(ControllerHand side) const {
    if (!grab) return nullptr;
    for (const auto& hand : grab->HeldByGrabbers()) {
        if (hand && hand->handSide == side) return hand.Get();
    }
    return nullptr;
}

Grabber* ZyvoSteeringWheel::GetPrimaryGrabber() const { return HandOnSide(ControllerHand::Right); }
Grabber* ZyvoSteeringWheel::GetSecondaryGrabber() const { return HandOnSide(ControllerHand::Left); }

// Both angles are zeroed together, so the reset alone does not raise onAngleChange.
void ZyvoSteeringWheel::ResetToNewValues(float minAngle, float maxAngle) {
    angle = 0;
    prevAngle = 0;
    MinAngle = minAngle;
    MaxAngle = maxAngle;
}

// Dropping z flattens the hand onto the wheel's plane, so moving towards or away from the wheel
// does not count as turning.
Vector3 ZyvoSteeringWheel::LocalHandPoint(const Grabber& hand) const {
    Vector3 local = GetTransform().InverseTransformPoint(hand.GetTransform().Position());
    local.z = 0;
    return local;
}

// Stores where the hand starts; otherwise the first Step would measure from the place of an
// earlier grab and the wheel would jump.
void ZyvoSteeringWheel::OnGrab(Grabber& grabber) {
    ZyvoGrabbableEvents::OnGrab(grabber);
    if (&grabber == GetSecondaryGrabber()) {
        previousSecondaryPosition = LocalHandPoint(grabber);
    } else if (Grabber* primary = GetPrimaryGrabber()) {
        previousPrimaryPosition = LocalHandPoint(*primary);
    }
}

// The size comes from the arc cosine and the sign from the cross product. From (1, 0) to (0, 1)
// the step is -90, and since the caller subtracts it, the angle grows by 90.
float ZyvoSteeringWheel::Step(const Grabber& hand, Vector3& previous) {
    rotatePosition = LocalHandPoint(hand);
    const float lengths =
        std::sqrt((previous.x * previous.x + previous.y * previous.y) *
                  (rotatePosition.x * rotatePosition.x + rotatePosition.y * rotatePosition.y));
    float step = 0;
    // A hand at the centre has no direction, so it gives no step and no division by zero.
    if (lengths >= 1e-15f) {
        float cosine = (previous.x * rotatePosition.x + previous.y * rotatePosition.y) / lengths;
        // Rounding can push the cosine just past 1, where acos gives NaN.
        step = std::acos(Engine::Mathf::Clamp(cosine, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg;
        if (rotatePosition.x * previous.y - rotatePosition.y * previous.x < 0) step = -step;
    }
    previous = rotatePosition;
    return step;
}

void ZyvoSteeringWheel::UpdateAngleCalculations() {
    float d = 0;
    Grabber* primary = GetPrimaryGrabber();
    Grabber* secondary = GetSecondaryGrabber();
    if (primary) d += Step(*primary, previousPrimaryPosition);
    if (AllowTwoHanded && secondary) d += Step(*secondary, previousSecondaryPosition);
    if (primary && secondary) d *= 0.5f;
    angle -= d;
    if (MinAngle != 0 && MaxAngle != 0) angle = Engine::Mathf::Clamp(angle, MinAngle, MaxAngle);
}

void ZyvoSteeringWheel::ApplyAngleToSteeringWheel(float value) {
    if (RotatorObject) RotatorObject->SetLocalEulerAngles({0, 0, value});
}

void ZyvoSteeringWheel::CallEvents() {
    if (angle != prevAngle) onAngleChange.Raise(angle);
    onValueChange.Raise(GetScaledValue(angle, MinAngle, MaxAngle));
}

// The bound at 0 prevents overshoot: at speed 360 and a frame of 0.01 s the step is 3.6, so an
// angle of 2 ends at 0.
void ZyvoSteeringWheel::ReturnToCenterAngle() {
    const float step = ReturnToCenterSpeed * Engine::Time::deltaTime();
    if (angle > 0)
        angle = std::max(0.0f, angle - step);
    else if (angle < 0)
        angle = std::min(0.0f, angle + step);
    if (std::fabs(angle) <= 0.02f) angle = 0;
}

void ZyvoSteeringWheel::UpdatePreviousAngle(float value) { prevAngle = value; }

// Maps min to -1 and max to 1, so the two must differ. With -360 and 360, a value of 90 gives 450
// / 360 - 1 = 0.25.
float ZyvoSteeringWheel::GetScaledValue(float value, float min, float max) {
    return (value - min) / ((max - min) * 0.5f) - 1;
}

void ZyvoSteeringWheel::Update() {
    if (grab && grab->BeingHeld()) {
        UpdateAngleCalculations();
    } else if (ReturnToCenter) {
        ReturnToCenterAngle();
    }
    ApplyAngleToSteeringWheel(angle);
    CallEvents();
    UpdatePreviousAngle(angle);
}

}  // namespace Zyvo::Interactions
