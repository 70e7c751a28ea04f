#pragma once

#include <array>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/Grabbable.hpp"

namespace Zyvo::Platform::Vr {

class GrabReach;

// A hand. Each frame it reads the input bridge: the grab button (grip by default) going down grabs the
// closest grabbable in reach, going up lets go (hold type HoldDown; Toggle lets go at the next press). Its
// averaged velocity over the last frames is what a drop throws with. A hand that is disabled, deactivated or
// destroyed lets go of what it holds (the grabbable's drop, with its release notifications), unless the
// application is quitting.
class Grabber : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Grabber, Engine::SceneBehaviour)
public:
    Grabber() = default;
    ~Grabber() override;

    ControllerHand handSide = ControllerHand::Left;
    GrabButton defaultGrabButton = GrabButton::Grip;
    HoldType defaultHoldType = HoldType::HoldDown;
    // The hand model; the grabbable may put it under itself while held.
    Engine::Ref<Engine::Transform> handsGraphics;

    Grabbable* HeldGrabbable() const { return _held.Get(); }
    bool HoldingItem() const { return _held.Get() != nullptr; }
    // The reach list on this object or below it, or null.
    GrabReach* GetGrabReach() const;

    // Takes hold of the grabbable at once (letting go of anything held first).
    void GrabGrabbable(Grabbable& grabbable);
    // Lets go of what it holds through the grabbable's DropItem.
    void TryRelease();

    Engine::Vector3 GetGrabberAveragedVelocity() const;
    // Radians per second.
    Engine::Vector3 GetGrabberAveragedAngularVelocity() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // The grabbable's bookkeeping.
    void SetHeld(Grabbable* grabbable) { _held = grabbable; }

private:
    static constexpr int History = 5;
    void Record();

    // Grab state and the recent hand poses; a copy starts empty-handed.
    NotCopied<Engine::Ref<Grabbable>> _held;
    NotCopied<Engine::Ref<Grabbable>> _closest;
    NotCopied<bool> _toggleHeld;
    NotCopied<std::array<Engine::Vector3, History>> _positions;
    NotCopied<std::array<Engine::Quaternion, History>> _rotations;
    NotCopied<std::array<float, History>> _times;
    NotCopied<int> _recorded;
};

}  // namespace Zyvo::Platform::Vr
