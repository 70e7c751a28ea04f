/*
 * Casts a ray while a controller button is held and reports what it meets. Update sets the active
 * state from the button, casts, and compares the new collider with the last one to raise exit and
 * enter events. Toggle handles the end of pointing, and both pass the result to the renderer,
 * which raises its own event only on a change. _hit is the shared state: Args builds event
 * arguments from it, so when it is replaced decides what listeners see.
 */
#include "platform/vr/toolkit/Pointer.hpp"

#include <vector>

#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/vr/GrabbableHaptics.hpp"
#include "platform/xr/InputDevices.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

Pointer::~Pointer() = default;

bool Pointer::ButtonHeld() const {
    auto* events = GetComponentInParent<ControllerEvents>();
    if (!events) return false;
    switch (activationButton) {
        case ActivationButton::Touchpad:
            return events->touchpadPressed;
        case ActivationButton::Trigger:
            return events->triggerPressed;
        case ActivationButton::Grip:
            return events->gripPressed;
        case ActivationButton::ButtonOne:
            return events->buttonOnePressed;
    }
    return false;
}

DestinationMarkerEventArgs Pointer::Args() const {
    DestinationMarkerEventArgs args;
    args.enableTeleport = enableTeleport;
    if (auto* events = GetComponentInParent<ControllerEvents>())
        args.controllerReference = events->GetReference();
    if (_hit) {
        args.raycastHit = *_hit;
        args.destinationPosition = _hit->point;
        args.target = _hit->GetTransform();
    }
    return args;
}

void Pointer::Toggle(bool active) {
    // Update calls this each frame, so an unchanged state must not raise the events again.
    if (active == _active) return;
    _active = active;
    if (!active) {
        if (_hit) {
            // Built while _hit still holds the last target; Set comes before Exit and both carry
            // the same arguments.
            DestinationMarkerEventArgs args = Args();
            DestinationMarkerSet.Raise(this, args);
            DestinationMarkerExit.Raise(this, args);
        }
        _hit.reset();
    }
    if (PointerRenderer* renderer = pointerRenderer.Get()) renderer->UpdateRenderer(_hit, _active);
}

void Pointer::Update() {
    // The button has the last word: a Toggle(true) from code is undone here on the next frame if
    // the button is not held.
    Toggle(ButtonHeld());
    if (!_active) return;
    Engine::Transform& origin = GetTransform();
    // The mask is inverted, so layers in layersToIgnore are left out of the cast.
    auto hit = Engine::Physics::Raycast(origin.Position(), origin.Forward(), maximumLength, ~layersToIgnore,
                                        Engine::QueryTriggerInteraction::Ignore);
    Engine::Collider* before = _hit ? _hit->collider.Get() : nullptr;
    Engine::Collider* now = hit ? hit->collider.Get() : nullptr;
    // Raised before _hit changes, so moving from collider A to B gives an exit describing A, then
    // an enter describing B.
    if (before != now && _hit) DestinationMarkerExit.Raise(this, Args());
    // Replaced even on the same collider, so the hit point follows the pointer.
    _hit = hit;
    if (before != now && _hit) DestinationMarkerEnter.Raise(this, Args());
    if (PointerRenderer* renderer = pointerRenderer.Get()) renderer->UpdateRenderer(_hit, _active);
}

PointerRenderer::~PointerRenderer() = default;

void PointerRenderer::UpdateRenderer(const std::optional<Engine::RaycastHit>& hit, bool active) {
    bool valid = active && hit.has_value();
    // _emitted lets the first call through even when it reports inactive and no hit, which equals
    // the starting state.
    if (_emitted && valid == _valid && active == _visible) return;
    _valid = valid;
    _visible = active;
    _emitted = true;
    EmitStateEvent();
}

// Carries validity only: a pointer that becomes visible without a hit raises false.
void PointerRenderer::EmitStateEvent() { PointerStateChanged.Raise(_valid); }

StraightPointerRenderer::~StraightPointerRenderer() = default;

void StraightPointerRenderer::Start() {
    if (!_cursor) _cursor = &CreateCursor();
}

Engine::SceneObject& StraightPointerRenderer::CreateCursor() {
    Engine::SceneObject* blueprint = customCursor.Get();
    Engine::SceneObject& cursor = blueprint ? Engine::Object::Instantiate(*blueprint, &GetTransform())
                                            : Engine::SceneObject::Create("Cursor");
    // Instantiate was already given the parent, so only the plain cursor is parented here.
    if (!blueprint) cursor.GetTransform().SetParent(&GetTransform(), false);
    return cursor;
}

void Haptics::TriggerHapticPulse(const ControllerReference& controller, float strength, float duration,
                                 float) {
    if (controller.hand == ControllerHand::None) return;
    GrabbableHaptics::Pulse(controller.hand, strength, duration);
}

}  // namespace Zyvo::Platform::Vr::Toolkit
