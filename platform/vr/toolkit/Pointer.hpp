#pragma once

#include <optional>

#include "core/Event.hpp"
#include "engine/Layers.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

class PointerRenderer;

struct DestinationMarkerEventArgs {
    Engine::Vector3 destinationPosition;
    Engine::RaycastHit raycastHit;
    Engine::Ref<Engine::Transform> target;
    bool enableTeleport = false;
    ControllerReference controllerReference;
};
using DestinationMarkerEvent = Event<Engine::Object*, const DestinationMarkerEventArgs&>;

// The older toolkit's controller pointer: while its activation button (the touchpad by default) is held it
// casts along the controller's forward axis; its renderer shows the line and cursor. Entering and leaving a
// collider raise DestinationMarkerEnter and DestinationMarkerExit; letting go of the button over a collider
// raises DestinationMarkerSet (a teleport destination when enableTeleport is on).
class Pointer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(Pointer, Engine::SceneBehaviour)
public:
    enum class ActivationButton { Touchpad = 0, Trigger = 1, Grip = 2, ButtonOne = 3 };

    Pointer() = default;
    ~Pointer() override;

    bool enableTeleport = true;
    ActivationButton activationButton = ActivationButton::Touchpad;
    float maximumLength = 100;
    Engine::LayerMask layersToIgnore = Engine::LayerMask::Of(Engine::Physics::IgnoreRaycastLayer);
    Engine::Ref<PointerRenderer> pointerRenderer;

    DestinationMarkerEvent DestinationMarkerEnter, DestinationMarkerExit, DestinationMarkerSet;

    bool IsActivated() const { return _active; }
    // The collider the pointer rests on now, if any.
    const std::optional<Engine::RaycastHit>& CurrentHit() const { return _hit; }
    // Activates or deactivates the pointer from code, as the button would.
    void Toggle(bool active);

    void Update() override;

private:
    bool ButtonHeld() const;
    DestinationMarkerEventArgs Args() const;
    // Pointing state; a copy starts inactive.
    NotCopied<bool> _active;
    NotCopied<std::optional<Engine::RaycastHit>> _hit;
};

// Draws a pointer: told each frame what the pointer hits; a collision is valid when it hits anything.
class PointerRenderer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(PointerRenderer, Engine::SceneBehaviour)
public:
    ~PointerRenderer() override;

    bool IsValidCollision() const { return _valid; }
    bool IsVisible() const { return _visible; }
    Event<bool> PointerStateChanged;

    // The pointer's calls.
    void UpdateRenderer(const std::optional<Engine::RaycastHit>& hit, bool active);

protected:
    PointerRenderer() = default;
    PointerRenderer(const PointerRenderer&) = default;
    // Raised when the validity or visibility changes; the base raises PointerStateChanged(valid).
    virtual void EmitStateEvent();

private:
    // Collision state; a copy starts hidden.
    NotCopied<bool> _valid;
    NotCopied<bool> _visible;
    NotCopied<bool> _emitted;
};

// A straight line from the controller with a cursor object at its end; the cursor is made on first use (from
// `customCursor` when set).
class StraightPointerRenderer : public PointerRenderer {
    ZYVO_COMPONENT(StraightPointerRenderer, PointerRenderer)
public:
    StraightPointerRenderer() = default;
    ~StraightPointerRenderer() override;

    Engine::Ref<Engine::SceneObject> customCursor;
    Engine::SceneObject* Cursor() const { return _cursor.Get(); }

    void Start() override;

protected:
    virtual Engine::SceneObject& CreateCursor();

private:
    // Made on first use; a copy makes its own.
    NotCopied<Engine::Ref<Engine::SceneObject>> _cursor;
};

// The older toolkit's UI pointer of a controller (its UI input); kept as a component the rig carries.
class UiPointer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(UiPointer, Engine::SceneBehaviour)
public:
    UiPointer() = default;
};

// Buzzes a controller through the XR layer: strength is the amplitude (clamped to 0..1); one impulse for the
// whole duration, whatever the pulse interval.
class Haptics {
public:
    static void TriggerHapticPulse(const ControllerReference& controller, float strength,
                                   float duration = 0.05f, float pulseInterval = 0.01f);
};

}  // namespace Zyvo::Platform::Vr::Toolkit
