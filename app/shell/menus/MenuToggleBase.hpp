#pragma once

#include "app/shell/menus/MenuElementBase.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Toggle.hpp"

namespace Zyvo::Shell {

// A menu toggle on a UI toggle: a change of its value calls OnToggleValueChanged, which gives the VR pulse.
class MenuToggleBase : public MenuElementBase, public Engine::IPointerEnterHandler {
    ZYVO_COMPONENT(MenuToggleBase, MenuElementBase)
public:
    static constexpr float ChangePulseStrength = 1.0f;
    static constexpr float HoverPulseStrength = 0.8f;

    MenuToggleBase() = default;

    // The UI toggle; looked up on the same object when not set.
    Engine::Ref<Engine::Toggle> Toggle;
    Engine::Ref<MenuBase> _parentMenu;

    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    void Initialize(MenuBase* parentMenu) override;
    virtual void OnToggleValueChanged(bool isOn);

    void OnPointerEnter(Engine::PointerEventData& eventData) override;

    void Awake() override;
    // Removes every listener from the toggle's value change.
    void OnDestroy() override;

private:
    void BindToggle();
};

}  // namespace Zyvo::Shell
