/*
 * Turns trigger contacts on buttons and switches into events, moves the touched part and plays a
 * sound. A relay passes each contact to its device, which checks its delay, the linked panel's
 * list of colliders and the side of the touch before it acts. A button press then reaches the
 * panel's ButtonInteraction, which lights its indicator and raises its own event. The devices add
 * their relay handlers in Start or Awake and remove them in OnDestroy, as the handlers hold a bare
 * pointer to the device.
 */
#include "training/interactions/panels/PanelDevices.hpp"

#include <algorithm>
#include <memory>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "training/runtime/AudioManager.hpp"
#include "training/runtime/SFXParameters.hpp"
#include "training/runtime/ZyvoExtensionMethods.hpp"

namespace Zyvo::Interactions {

using Engine::Vector3;

namespace {

// The direction from the relay to the device's point nearest the touching collider, in the frame the relay
// is mounted in (its parent's), with that frame's depth dropped; zero when it has no length.
Vector3 TouchDirection(const Engine::Collider* device, const Engine::Collider& other,
                       const TriggerCollisionEventPasser& relay) {
    const Engine::Transform& at = relay.GetTransform();
    const Vector3 touch = other.GetTransform().Position();
    // Without a device collider the toucher's own position stands in for the nearest point.
    const Vector3 closest = device ? device->ClosestPoint(touch) : touch;
    Vector3 direction = closest - at.Position();
    // Using the parent's frame keeps the relay's own rotation, such as that of a flipped lever,
    // out of the result. Without a parent the direction stays in world space.
    if (const Engine::Transform* mount = at.Parent()) direction = mount->InverseTransformDirection(direction);
    direction.z = 0;
    return direction.Normalized();
}

void PlaySound(const char* key, Vector3 position) {
    Training::AudioManager* audio = Training::AudioManager::INSTANCE();
    if (!audio) return;
    auto parameters = std::make_shared<Training::SFXParameters>();
    parameters->Position = position;
    parameters->Pitch = Training::ZyvoExtensionMethods::GetRandomNumber(0.9f, 1.1f);
    parameters->Volume = 0.6f;
    parameters->SpacialBlend = 1;
    audio->PlayClipFromDictionary(key, parameters);
}

}  // namespace

// Compares by identity, so an empty list accepts no collider.
bool BaseInteractablePanel::CheckIfColliderValid(const Engine::Collider& collider) const {
    return std::any_of(_interactableColliders.begin(), _interactableColliders.end(),
                       [&](const auto& entry) { return entry.Get() == &collider; });
}

void BaseInteractablePanel::ButtonInteraction::StartCheckingInteraction() {
    if (_buttonObject) _buttonObject->OnButtonPressed.Add(this, "SetIndicated", [this] { SetIndicated(); });
}

// Lit before the event, so a listener that calls UnIndicate has the last word.
void BaseInteractablePanel::ButtonInteraction::SetIndicated() {
    if (_indicator) _indicator->StartIndication();
    OnInteractionHappened.Raise(*this);
}

void BaseInteractablePanel::ButtonInteraction::UnIndicate() {
    if (_indicator) _indicator->StopIndication();
}

void BaseInteractablePanel::ButtonInteraction::SetLinkedPanel(BaseInteractablePanel* panel) {
    if (_buttonObject) _buttonObject->LinkedPanel = panel;
}

// Sets the whole local position, so a sideways offset is not kept: at height 0 the part sits on
// its parent's origin.
void ButtonObject::PlaceAt(float height) {
    // Along its own up axis, in its parent's space.
    if (Engine::Transform* part = _pressObject.Get())
        part->SetLocalPosition(part->LocalRotation() * Vector3::Up() * height);
}

void ButtonObject::Start() {
    PlaceAt(_maxButtonHeight);
    TriggerCollisionEventPasser* relay = _eventPasser.Get();
    if (!relay) return;
    relay->OnTriggerEnterEvent.Add(
        this, "HandleTriggerEnter",
        [this](Engine::Collider& c, TriggerCollisionEventPasser& r) { HandleTriggerEnter(c, r); });
    relay->OnTriggerExitEvent.Add(
        this, "HandleTriggerExit",
        [this](Engine::Collider& c, TriggerCollisionEventPasser& r) { HandleTriggerExit(c, r); });
}

void ButtonObject::OnDestroy() {
    if (TriggerCollisionEventPasser* relay = _eventPasser.Get()) {
        relay->OnTriggerEnterEvent.RemoveAll(this);
        relay->OnTriggerExitEvent.RemoveAll(this);
    }
}

void ButtonObject::Update() {
    _currentDelay = Engine::Mathf::Clamp(_currentDelay - Engine::Time::deltaTime(), 0.0f, _pressDelay);
}

void ButtonObject::HandleTriggerEnter(Engine::Collider& other, TriggerCollisionEventPasser& relay) {
    if (_currentDelay > 0) return;
    // A button with no linked panel accepts any collider.
    if (LinkedPanel && !LinkedPanel->CheckIfColliderValid(other)) return;
    // A nearest point below the relay, in its mount's frame, means a touch from underneath and is
    // refused; y = 0 still presses.
    if (TouchDirection(_buttonCollider.Get(), other, relay).y < 0) return;
    _currentDelay = _pressDelay;
    if (_pressObject) PlaySound("ButtonPress", _pressObject->Position());
    OnButtonPressed.Raise();
    _pressed = true;
    PlaceAt(_minButtonHeight);
    Engine::Console::Log("Button pressed", this);
}

// The press delay runs on after release, so a quick second press is still held off.
void ButtonObject::HandleTriggerExit(Engine::Collider&, TriggerCollisionEventPasser&) {
    _pressed = false;
    OnButtonReleased.Raise();
    PlaceAt(_maxButtonHeight);
    Engine::Console::Log("Button released", this);
}

void OnOffSwitch::ShowState() {
    if (TriggerCollisionEventPasser* lever = _eventPasser.Get()) {
        lever->GetTransform().SetLocalEulerAngles(_localRotationAxis *
                                                  (_switchState ? _maxAngle : _minAngle));
    }
}

// Shows the start state without raising OnSwitchChange, so listeners must read that state
// themselves.
void OnOffSwitch::Awake() {
    _switchState = _switchStartState;
    ShowState();
    TriggerCollisionEventPasser* relay = _eventPasser.Get();
    if (!relay) return;
    relay->OnTriggerEnterEvent.Add(
        this, "HandleTriggerEvent",
        [this](Engine::Collider& c, TriggerCollisionEventPasser& r) { HandleTriggerEvent(c, r); });
    _switchCollider = relay->GetComponent<Engine::BoxCollider>();
}

void OnOffSwitch::OnDestroy() {
    if (TriggerCollisionEventPasser* relay = _eventPasser.Get()) relay->OnTriggerEnterEvent.RemoveAll(this);
}

void OnOffSwitch::Update() {
    _currentDelay = Engine::Mathf::Clamp(_currentDelay - Engine::Time::deltaTime(), 0.0f, _switchDelay);
}

void OnOffSwitch::HandleTriggerEvent(Engine::Collider& other, TriggerCollisionEventPasser& relay) {
    if (_currentDelay > 0) return;
    if (_linkedPanel && !_linkedPanel->CheckIfColliderValid(other)) return;
    const Engine::Transform& lever = relay.GetTransform();
    // The lever's axes in the frame the touch direction is measured in.
    const Engine::Transform* mount = lever.Parent();
    const Vector3 up = mount ? lever.LocalRotation() * Vector3::Up() : lever.Up();
    const Vector3 forward = mount ? lever.LocalRotation() * Vector3::Forward() : lever.Forward();
    // The lever's up and forward axes are at right angles, so this is 90 degrees.
    const float threshold = Vector3::Angle(up, forward);
    const float angle = Vector3::Angle(TouchDirection(_switchCollider.Get(), other, relay), up);
    // An off switch flips only for a touch at 90 degrees or more from the lever's up axis, an on
    // switch at 90 or less: at 120 degrees off turns on, and another touch at 120 then does
    // nothing.
    if (!_switchState && angle < threshold) return;
    if (_switchState && angle > threshold) return;
    _switchState = !_switchState;
    ShowState();
    _currentDelay = _switchDelay;
    PlaySound("SwitchFlick", lever.Position());
    // Raised last, so listeners find the state, lever angle and delay already set.
    OnSwitchChange.Raise(_switchState);
}

}  // namespace Zyvo::Interactions
