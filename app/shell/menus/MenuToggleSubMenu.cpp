/*
 * Ties a sub-menu panel to a toggle: a value change first opens or closes the panel, then tells
 * the parent menu.
 */
#include "app/shell/menus/MenuToggleSubMenu.hpp"

#include "app/shell/menus/VRMenu.hpp"

namespace Zyvo::Shell {

void MenuToggleSubMenu::Initialize(MenuBase* parentMenu) {
    MenuToggleBase::Initialize(parentMenu);
    // The sub-menu gets the same parent menu as this toggle.
    if (VRMenu* subMenu = SubMenu()) subMenu->ParentMenu = parentMenu;
}

void MenuToggleSubMenu::OnToggleValueChanged(bool isOn) {
    VRMenu* subMenu = SubMenu();
    MenuBase* parent = _parentMenu.Get();
    if (isOn) {
        if (subMenu) subMenu->OpenMenu(false);
        if (parent) parent->OnSubMenuOpened(this);
    } else {
        if (subMenu) subMenu->CloseMenu(false);
        if (parent) parent->OnSubMenuClosed();
    }
}

void MenuToggleSubMenu::OnEnable() {
    // Becoming active changes no value, so the handler is called directly; the parent is told
    // again as well.
    if (Toggle) OnToggleValueChanged(Toggle->IsOn());
}

}  // namespace Zyvo::Shell
