#pragma once

#include <vector>

#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Shell {

class MenuButtonBase;
class MenuElementBase;
class MenuToggleSubMenu;

// A menu panel: a tree of sub-menu toggles below it, each showing one sub-menu panel, with a fade for opening
// and closing. A networked component of the room whose observed stream carries nothing.
class MenuBase : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(MenuBase, Platform::Room::NetworkBehaviour)
public:
    // The group alpha that the fade drives.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Its direct children are scanned for menu elements; optional.
    Engine::Ref<Engine::Transform> _submenuTogglesParent;
    // Elements placed elsewhere in the panel.
    std::vector<Engine::Ref<MenuElementBase>> _extraMenuElements;
    Engine::Ref<MenuToggleSubMenu> _defaultSelectedSubmenuToggle;
    Engine::Ref<MenuToggleSubMenu> _lastSelectedSubmenuToggle;
    // Seconds; 0 changes at once.
    float _openCloseAnimationTime = 0;
    NotCopied<std::vector<Engine::Ref<MenuToggleSubMenu>>> _subMenuToggleList;

    NotCopied<bool> AnySubMenuOpened;
    // The menu whose toggle shows this panel; null at a root.
    Engine::Ref<MenuBase> ParentMenu;

    // Builds the tree below this panel.
    virtual void InitializeSubMenus();
    virtual void CloseMenu(bool playAnimation) = 0;
    // Called by every child button before its action; does nothing.
    virtual void ButtonPressed(MenuButtonBase* targetButton);
    // The radio rule: the other toggles go off and become interactable, the target cannot be pressed again.
    virtual void OnSubMenuOpened(MenuToggleSubMenu* targetToggle);
    virtual void OnSubMenuClosed();

    // Switches on the last selected sub-menu's toggle (or the default's) and every other toggle off.
    void OpenSubMenus();
    void ForgetLastSelectedSubMenu();
    // Switches on the first toggle that shows that panel; nothing when none does.
    void OpenSubMenuByToggle(MenuBase* subMenu);
    // Makes this panel visible through its whole chain of parents.
    void OpenMenuRecursively();
    // Hides the topmost panel above this one, with the fade-out or at once.
    void CloseRootMenu(bool playAnimation);
    void PlayOpenCloseAnimation(bool open);

    const std::vector<Engine::Ref<MenuToggleSubMenu>>& SubMenuToggles() const { return _subMenuToggleList; }

protected:
    MenuBase() = default;

    Engine::Coroutine OpenCloseAnimation(bool open);
    // Steps 1 and 3 of the radio rule, without the interactable changes (the root menus' rule).
    void SwitchOffOtherToggles(MenuToggleSubMenu* targetToggle);
    bool AnyToggleOn() const;
    void SetAlpha(float alpha);

private:
    void AddElement(MenuElementBase& element);

    NotCopied<Engine::CoroutineHandle> _openCloseAnimation;
};

}  // namespace Zyvo::Shell
