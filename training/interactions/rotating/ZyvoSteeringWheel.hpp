#pragma once

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "training/interactions/ZyvoGrabbableEvents.hpp"

namespace Zyvo::Interactions {

// A wheel that turns about its local z axis as one or two hands move about its centre; it reports its angle
// and a value scaled to [-1, 1].
class ZyvoSteeringWheel : public ZyvoGrabbableEvents {
    ZYVO_COMPONENT(ZyvoSteeringWheel, ZyvoGrabbableEvents)
public:
    ZyvoSteeringWheel() = default;

    // No clamp when either bound is 0.
    float MinAngle = -360;
    float MaxAngle = 360;
    Engine::Ref<Engine::Transform> RotatorObject;
    float RotationSpeed = 0;
    bool AllowTwoHanded = true;
    bool ReturnToCenter = false;
    float ReturnToCenterSpeed = 360;
    Zyvo::Event<float> onAngleChange;
    Zyvo::Event<float> onValueChange;
    bool ShowEditorGizmos = true;

    float Angle() const { return angle; }
    float AngleInverted() const { return -angle; }
    float ScaleValue() { return GetScaledValue(angle, MinAngle, MaxAngle); }
    float ScaleValueInverted() { return -ScaleValue(); }
    Platform::Vr::Grabber* PrimaryGrabber() const { return GetPrimaryGrabber(); }
    Platform::Vr::Grabber* SecondaryGrabber() const { return GetSecondaryGrabber(); }
    // The holding hand of the right side, and of the left side.
    Platform::Vr::Grabber* GetPrimaryGrabber() const;
    Platform::Vr::Grabber* GetSecondaryGrabber() const;
    void ResetToNewValues(float minAngle, float maxAngle);

    void OnGrab(Platform::Vr::Grabber& grabber) override;
    virtual void UpdateAngleCalculations();
    virtual void ApplyAngleToSteeringWheel(float angle);
    virtual void CallEvents();
    virtual void ReturnToCenterAngle();
    virtual void UpdatePreviousAngle(float angle);
    virtual float GetScaledValue(float value, float min, float max);

    void Update() override;

protected:
    // Hand positions of the turn in progress; a copy starts with none.
    NotCopied<Engine::Vector3> rotatePosition;
    NotCopied<Engine::Vector3> previousPrimaryPosition;
    NotCopied<Engine::Vector3> previousSecondaryPosition;
    float angle = 0;
    float prevAngle = 0;

private:
    Platform::Vr::Grabber* HandOnSide(Platform::Vr::ControllerHand side) const;
    // The hand's signed step about the wheel's z axis since `previous`, which it then replaces.
    float Step(const Platform::Vr::Grabber& hand, Engine::Vector3& previous);
    Engine::Vector3 LocalHandPoint(const Platform::Vr::Grabber& hand) const;
};

}  // namespace Zyvo::Interactions
