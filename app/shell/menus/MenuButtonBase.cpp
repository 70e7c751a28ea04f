/*
 * Joins a button component to the menu that owns it: a click first tells the parent menu, then
 * pulses the pointing hand and last runs the subclass's action, OnButtonPressed.
 */
#include "app/shell/menus/MenuButtonBase.hpp"

#include "app/shell/menus/MenuBase.hpp"

namespace Zyvo::Shell {

bool MenuButtonBase::Interactable() const { return Button && Button->Interactable(); }

void MenuButtonBase::SetInteractable(bool interactable) {
    if (Button) Button->SetInteractable(interactable);
}

void MenuButtonBase::BindButton() {
    // Awake and Initialize both come here, in either order; the early return keeps the click
    // handler from being added twice.
    if (Button) return;
    Button = GetComponent<Engine::Button>();
    if (Button) Button->onClick.Add(this, "OnClick", [this] { OnClick(); });
}

void MenuButtonBase::Awake() { BindButton(); }

void MenuButtonBase::Initialize(MenuBase* parentMenu) {
    BindButton();
    _parentMenu = parentMenu;
}

void MenuButtonBase::OnClick() {
    if (MenuBase* parent = _parentMenu.Get()) parent->ButtonPressed(this);
    PulsePointHand(ClickPulseStrength);
    OnButtonPressed();
}

void MenuButtonBase::OnPointerEnter(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (Interactable()) PulsePointHand(HoverPulseStrength);
}

void MenuButtonBase::OnDestroy() {
    if (Button) Button->onClick.Clear();
}

}  // namespace Zyvo::Shell
