/*
 * Binds a menu toggle to the UI toggle on its object and turns value changes and pointer hovers
 * into pulses. Awake and Initialize both go through BindToggle, so either may run first.
 */
#include "app/shell/menus/MenuToggleBase.hpp"

#include "app/shell/menus/MenuBase.hpp"

namespace Zyvo::Shell {

bool MenuToggleBase::Interactable() const { return Toggle && Toggle->Interactable(); }

void MenuToggleBase::SetInteractable(bool interactable) {
    if (Toggle) Toggle->SetInteractable(interactable);
}

void MenuToggleBase::BindToggle() {
    // The listener is added only together with the lookup, so Awake followed by Initialize does
    // not subscribe twice.
    if (Toggle) return;
    Toggle = GetComponent<Engine::Toggle>();
    if (Toggle)
        Toggle->onValueChanged.Add(this, "OnToggleValueChanged",
                                   [this](bool isOn) { OnToggleValueChanged(isOn); });
}

void MenuToggleBase::Awake() { BindToggle(); }

void MenuToggleBase::Initialize(MenuBase* parentMenu) {
    BindToggle();
    _parentMenu = parentMenu;
}

void MenuToggleBase::OnToggleValueChanged(bool isOn) {
    (void)isOn;
    PulsePointHand(ChangePulseStrength);
}

void MenuToggleBase::OnPointerEnter(Engine::PointerEventData& eventData) {
    (void)eventData;
    // A disabled or unbound toggle gives no hover pulse.
    if (Interactable()) PulsePointHand(HoverPulseStrength);
}

void MenuToggleBase::OnDestroy() {
    if (Toggle) Toggle->onValueChanged.Clear();
}

}  // namespace Zyvo::Shell
