/*
 * Turns a lever toward the hand that holds it and reports its tilt. FixedUpdate does the turning;
 * Update reads the resulting angle, makes a percentage of it, raises the change event every frame
 * and the end events on arrival. The two share initialOffset: Update resets it to identity while
 * the lever is free, and FixedUpdate takes identity as the sign to measure it anew.
 */
#include "training/interactions/rotating/ZyvoLever.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "platform/vr/Grabber.hpp"

namespace Zyvo::Interactions {

using Engine::Quaternion;
using Engine::Vector3;

void ZyvoLever::Awake() {
    DocentraSDKObject::Awake();
    GetTransform().SetLocalEulerAngles({InitialXRotation, 0, 0});
}

void ZyvoLever::Start() {
    grab = GetComponent<Platform::Vr::Grabbable>();
    rb = GetComponent<Engine::Rigidbody>();
    hingedJoint = GetComponent<Engine::HingeJoint>();
    configJoint = GetComponent<Engine::ConfigurableJoint>();
    audioSource = GetComponent<Engine::AudioSource>();
    if (!audioSource && (SwitchOnSound || SwitchOffSound))
        audioSource = &GetSceneObject().AddComponent<Engine::AudioSource>();
    // Without a joint the percentage has no range, and a constant 0 % would report a false "DOWN".
    if (!HasJoint()) {
        Engine::Console::LogError(
            GetSceneObject().Name() +
                ": the lever has neither a hinge nor a configurable joint; it reports no end.",
            this);
    }
}

// The hinge wins when both joints exist. Limits of -45 and 45 make 0 degrees 50 % and 45 degrees
// 100 %; angles outside the limits are not clamped, and the limits must differ, as their span is
// the divisor.
float ZyvoLever::GetAnglePercentage(float currentAngle) {
    if (Engine::HingeJoint* hinge = hingedJoint.Get()) {
        return (currentAngle - hinge->limits.min) / (hinge->limits.max - hinge->limits.min) * 100;
    }
    if (Engine::ConfigurableJoint* joint = configJoint.Get()) {
        float low = joint->lowAngularXLimit.limit;
        float high = joint->highAngularXLimit.limit;
        return (currentAngle - low) / (high - low) * 100;
    }
    return 0;
}

// Clamped to the lever's own range, not to the joint limits that GetAnglePercentage uses.
void ZyvoLever::SetLeverAngle(float angle) {
    GetTransform().SetLocalEulerAngles(
        {Engine::Mathf::Clamp(angle, MinimumXRotation, MaximumXRotation), 0, 0});
}

void ZyvoLever::OnLeverChange(float percentage) { onLeverChange.Raise(percentage); }

void ZyvoLever::PlaySwitch(Engine::AudioClip* clip) {
    if (!clip || !audioSource) return;
    audioSource->SetClip(clip);
    audioSource->Play();
}

void ZyvoLever::OnLeverDown() {
    PlaySwitch(SwitchOffSound.Get());
    onLeverDown.Raise();
    SetValue("DOWN");
    // Dropped last, so listeners hear of the end while the lever is still held.
    if (DropLeverOnActivation && grab) grab->DropItem(grab->GetPrimaryGrabber(), false, false);
}

void ZyvoLever::OnLeverUp() {
    PlaySwitch(SwitchOnSound.Get());
    onLeverUp.Raise();
    SetValue("UP");
    if (DropLeverOnActivation && grab) grab->DropItem(grab->GetPrimaryGrabber(), false, false);
}

void ZyvoLever::Update() {
    DocentraSDKObject::Update();
    const bool held = grab && grab->BeingHeld();
    if (Engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(!AllowPhysicsForces && !held);
    if (!held) initialOffset = Quaternion::Identity();
    // Brings the 0 to 360 reading to a signed angle: 330.7 becomes 330, then -30.
    float angle = std::floor(GetTransform().LocalEulerAngles().x);
    if (angle > 180) angle -= 360;
    LeverPercentage = GetAnglePercentage(angle);
    OnLeverChange(LeverPercentage);
    if (HasJoint()) {
        const float p = LeverPercentage;
        const float t = SwitchTolerance;
        // One flag serves both ends. With a tolerance of 1.25, above 97.75 counts as up and below
        // 2.25 as down; the flag clears between them, so the lever must be seen there for a frame
        // before either end is reported again.
        if (p + t > 99 && !wasInToleranceLastFrame) {
            wasInToleranceLastFrame = true;
            OnLeverUp();
        } else if (p - t < 1 && !wasInToleranceLastFrame) {
            wasInToleranceLastFrame = true;
            OnLeverDown();
        } else if (p + t <= 99 && p - t >= 1 && wasInToleranceLastFrame) {
            wasInToleranceLastFrame = false;
        }
    }
    _lastLocalAngle = GetTransform().LocalEulerAngles();
}

void ZyvoLever::FixedUpdate() {
    Engine::Transform& own = GetTransform();
    Platform::Vr::Grabbable* grabbable = grab.Get();
    if (grabbable && grabbable->BeingHeld()) {
        Platform::Vr::Grabber* hand = grabbable->GetPrimaryGrabber();
        if (!hand) return;
        const Quaternion start = own.Rotation();
        Vector3 local = own.InverseTransformPoint(hand->GetTransform().Position());
        // Without the sideways part, the look-at turns the lever about its local x axis alone.
        local.x = 0;
        // Used to find the target; the SetRotation below decides where the lever ends up this
        // step.
        own.LookAt(own.TransformPoint(local), own.Up());
        Quaternion target = own.Rotation();
        if (Quaternion::Dot(initialOffset, Quaternion::Identity()) > 0.999999f) {
            initialOffset = start * Quaternion::Inverse(target);
        }
        if (!SnapToGrabber) target = target * initialOffset;
        if (UseSmoothLook)
            target = Quaternion::Slerp(start, target, Engine::Time::fixedDeltaTime() * SmoothLookSpeed);
        own.SetRotation(target);
    } else if (grabbable && ReturnToCenter && !AllowPhysicsForces) {
        // Centre is the zero local rotation, not InitialXRotation.
        own.SetLocalRotation(Quaternion::Slerp(own.LocalRotation(), Quaternion::Identity(),
                                               Engine::Time::fixedDeltaTime() * ReturnLookSpeed));
    }
}

}  // namespace Zyvo::Interactions
