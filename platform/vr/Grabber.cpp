/*
 * Samples the hand's pose each frame, tracks the closest grabbable in reach and turns button edges
 * into grabs and releases. Both go through the grabbable's GrabItem and DropItem; _held itself is
 * written in SetHeld. The pose history is kept newest first and shared by the two velocity
 * getters.
 */
#include "platform/vr/Grabber.hpp"

#include "engine/Application.hpp"
#include "engine/Time.hpp"
#include "platform/vr/GrabReach.hpp"
#include "platform/vr/GrabbableEventsBase.hpp"

namespace Zyvo::Platform::Vr {

using Engine::Quaternion;
using Engine::Vector3;

Grabber::~Grabber() = default;

GrabReach* Grabber::GetGrabReach() const { return GetComponentInChildren<GrabReach>(); }

void Grabber::GrabGrabbable(Grabbable& grabbable) {
    // Grabbing the item already in hand does nothing, so it gets no needless drop and second grab.
    if (!grabbable.IsActiveAndEnabled() || HeldGrabbable() == &grabbable) return;
    if (HoldingItem()) TryRelease();
    grabbable.GrabItem(*this);
}

void Grabber::TryRelease() {
    if (Grabbable* held = HeldGrabbable()) held->DropItem(this);
}

void Grabber::Awake() { Record(); }

void Grabber::OnDisable() {
    // A quitting application takes its scene down whole: nothing is left to fall or to hear of it.
    if (!Engine::Application::IsQuitting()) TryRelease();
}

void Grabber::Record() {
    // Shifts from the old end, so each slot is read before it is overwritten and slot 0 is free
    // for the new pose.
    for (int i = History - 1; i > 0; --i) {
        _positions[static_cast<std::size_t>(i)] = _positions[static_cast<std::size_t>(i - 1)];
        _rotations[static_cast<std::size_t>(i)] = _rotations[static_cast<std::size_t>(i - 1)];
        _times[static_cast<std::size_t>(i)] = _times[static_cast<std::size_t>(i - 1)];
    }
    _positions[0] = GetTransform().Position();
    _rotations[0] = GetTransform().Rotation();
    _times[0] = Engine::Time::time();
    if (_recorded < History) ++_recorded;
}

Vector3 Grabber::GetGrabberAveragedVelocity() const {
    if (_recorded < 2) return {};
    // With a full history of 5 samples this is index 4, so the span covers four frame intervals.
    std::size_t oldest = static_cast<std::size_t>(_recorded - 1);
    float span = _times[0] - _times[oldest];
    return span > 0 ? (_positions[0] - _positions[oldest]) / span : Vector3::Zero();
}

Vector3 Grabber::GetGrabberAveragedAngularVelocity() const {
    if (_recorded < 2) return {};
    std::size_t oldest = static_cast<std::size_t>(_recorded - 1);
    float span = _times[0] - _times[oldest];
    if (span <= 0) return {};
    float angle = 0;
    Vector3 axis;
    (_rotations[0] * Quaternion::Inverse(_rotations[oldest])).ToAngleAxis(angle, axis);
    // Takes the short way round: a turn of 350 degrees becomes -10, not a near-full spin.
    if (angle > 180) angle -= 360;
    return axis * (angle * Engine::Mathf::Deg2Rad / span);
}

void Grabber::Update() {
    // Recorded before the buttons are read, so a drop in this frame sees the current pose.
    Record();
    GrabReach* reach = GetGrabReach();
    Grabbable* closest = reach ? reach->ClosestGrabbable() : nullptr;
    if (closest != _closest.Get()) {
        if (Grabbable* old = _closest.Get()) {
            // Loops over a copy, so a callback that changes the listener list does not upset the
            // iteration.
            for (const auto& l : std::vector(old->EventListeners())) {
                if (l) l->OnNoLongerClosestGrabbable(handSide);
            }
        }
        _closest = closest;
        if (closest) {
            for (const auto& l : std::vector(closest->EventListeners())) {
                if (l) l->OnBecomesClosestGrabbable(handSide);
            }
        }
    }
    ControllerInput* input = ControllerInput::Instance();
    if (!input) return;
    Grabbable* held = HeldGrabbable();
    Grabbable* subject = held ? held : closest;
    GrabButton button =
        subject && subject->grabButton != GrabButton::Inherit ? subject->grabButton : defaultGrabButton;
    HoldType hold = subject && subject->holdType != HoldType::Inherit ? subject->holdType : defaultHoldType;
    bool down = button == GrabButton::Trigger ? input->TriggerDown(handSide) : input->GripDown(handSide);
    bool up = button == GrabButton::Trigger ? input->TriggerUp(handSide) : input->GripUp(handSide);
    // Tests the item held before this press, so the press that grabs in Toggle mode cannot also
    // let go.
    if (held) {
        bool lets = hold == HoldType::Toggle ? down : up;
        if (lets && held->canBeDropped) TryRelease();
    } else if (down && closest) {
        GrabGrabbable(*closest);
    }
}

}  // namespace Zyvo::Platform::Vr
