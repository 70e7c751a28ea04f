#pragma once

#include "app/shell/menus/MenuToggleBase.hpp"

namespace Zyvo::Shell {

class VRMenu;

// The toggle that shows a sub-menu panel while it is on and reports to its parent menu.
class MenuToggleSubMenu : public MenuToggleBase {
    ZYVO_COMPONENT(MenuToggleSubMenu, MenuToggleBase)
public:
    MenuToggleSubMenu() = default;

    Engine::Ref<VRMenu> _subMenu;
    VRMenu* SubMenu() const { return _subMenu.Get(); }

    void Initialize(MenuBase* parentMenu) override;
    // On: the sub-menu opens at once and the parent hears of it; off: it closes at once. No pulse.
    void OnToggleValueChanged(bool isOn) override;
    // Each time the toggle's object becomes active, the sub-menu follows the toggle again.
    void OnEnable() override;
};

}  // namespace Zyvo::Shell
