#pragma once

#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"
#include "training/interactions/panels/Indicator.hpp"

namespace Zyvo::Interactions {

class ButtonObject;

// The base of a control panel: the colliders allowed to operate its devices.
class BaseInteractablePanel : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BaseInteractablePanel, Engine::SceneBehaviour)
public:
    // Ties a button to the indicator that shows it was pressed.
    class ButtonInteraction {
    public:
        Engine::Ref<ButtonObject> _buttonObject;
        Engine::Ref<Indicator> _indicator;
        Zyvo::Event<ButtonInteraction&> OnInteractionHappened;

        void StartCheckingInteraction();
        void SetIndicated();
        void UnIndicate();
        void SetLinkedPanel(BaseInteractablePanel* panel);
    };

    std::vector<Engine::Ref<Engine::Collider>> _interactableColliders;

    const std::vector<Engine::Ref<Engine::Collider>>& InteractableColliders() const {
        return _interactableColliders;
    }
    bool CheckIfColliderValid(const Engine::Collider& collider) const;

protected:
    BaseInteractablePanel() = default;
    BaseInteractablePanel(const BaseInteractablePanel& other) = default;
};

// A push button pressed by a touch from above its relay's origin, debounced after each press.
class ButtonObject : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ButtonObject, Engine::SceneBehaviour)
public:
    ButtonObject() = default;

    Zyvo::Event<> OnButtonPressed;
    Zyvo::Event<> OnButtonReleased;

    float _minButtonHeight = 0;
    float _maxButtonHeight = 0;
    Engine::Ref<TriggerCollisionEventPasser> _eventPasser;
    Engine::Ref<Engine::Transform> _pressObject;
    Engine::Ref<Engine::BoxCollider> _buttonCollider;
    float _pressDelay = 0.1f;
    Engine::Ref<BaseInteractablePanel> LinkedPanel;

    bool Pressed() const { return _pressed; }
    void HandleTriggerEnter(Engine::Collider& other, TriggerCollisionEventPasser& relay);
    void HandleTriggerExit(Engine::Collider& other, TriggerCollisionEventPasser& relay);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceAt(float height);

    // The press in progress; a copy starts released.
    NotCopied<bool> _pressed;
    NotCopied<float> _currentDelay;
};

// A two-state lever flipped by a touch from the side its state allows, debounced after each flip.
class OnOffSwitch : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(OnOffSwitch, Engine::SceneBehaviour)
public:
    OnOffSwitch() = default;

    Zyvo::Event<bool> OnSwitchChange;

    float _minAngle = -40;
    float _maxAngle = 40;
    Engine::Vector3 _localRotationAxis;
    // Sits on the lever; its transform is the lever.
    Engine::Ref<TriggerCollisionEventPasser> _eventPasser;
    float _switchDelay = 0.1f;
    bool _switchStartState = false;

    bool SwitchState() const { return _switchState; }
    BaseInteractablePanel* LinkedPanel() const { return _linkedPanel.Get(); }
    void SetLinkedPanel(BaseInteractablePanel* panel) { _linkedPanel = panel; }
    void HandleTriggerEvent(Engine::Collider& other, TriggerCollisionEventPasser& relay);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowState();

    // The state and the collider found on starting; a copy keeps only the linked panel.
    NotCopied<bool> _switchState;
    NotCopied<float> _currentDelay;
    NotCopied<Engine::Ref<Engine::BoxCollider>> _switchCollider;
    Engine::Ref<BaseInteractablePanel> _linkedPanel;
};

}  // namespace Zyvo::Interactions
