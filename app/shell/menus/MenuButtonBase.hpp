#pragma once

#include "app/shell/menus/MenuElementBase.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace Zyvo::Shell {

// A menu button on a UI button. A click runs the click sequence: the parent menu's ButtonPressed, the VR
// pulse, then the button's own action (OnButtonPressed).
class MenuButtonBase : public MenuElementBase, public Engine::IPointerEnterHandler {
    ZYVO_COMPONENT(MenuButtonBase, MenuElementBase)
public:
    static constexpr float ClickPulseStrength = 1.0f;
    static constexpr float HoverPulseStrength = 0.8f;

    // The UI button; looked up on the same object when not set.
    Engine::Ref<Engine::Button> Button;
    // Null for a button used outside a menu tree.
    Engine::Ref<MenuBase> _parentMenu;

    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    void Initialize(MenuBase* parentMenu) override;

    void OnClick();
    void OnPointerEnter(Engine::PointerEventData& eventData) override;

    // The creation step: binds the click when the button is taken from the object here.
    void Awake() override;
    // Removes every listener from the button's click.
    void OnDestroy() override;

protected:
    MenuButtonBase() = default;

    virtual void OnButtonPressed() = 0;

private:
    void BindButton();
};

}  // namespace Zyvo::Shell
