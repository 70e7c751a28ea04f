/*
 * Runs one panel's part of a tree of menus. InitializeSubMenus must come first: it hands this menu
 * to each element as its parent and collects the sub-menu toggles that the other methods search
 * and switch. Opening goes through those toggles, and the last choice is kept so that OpenSubMenus
 * can restore it. Climbing the ParentMenu links reaches the panels above, and the fade drives the
 * group alpha and the scene object's active state.
 */
#include "app/shell/menus/MenuBase.hpp"

#include <algorithm>

#include "app/shell/menus/MenuElementBase.hpp"
#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Shell {

void MenuBase::AddElement(MenuElementBase& element) {
    element.Initialize(this);
    if (auto* toggle = dynamic_cast<MenuToggleSubMenu*>(&element)) {
        // The toggle's sub-menu is told to build its own level before the toggle is listed here.
        if (VRMenu* subMenu = toggle->SubMenu()) subMenu->InitializeSubMenus();
        _subMenuToggleList.emplace_back(toggle);
    }
}

void MenuBase::InitializeSubMenus() {
    // A rebuild starts from an empty list, so a second call does not enter the same toggles twice.
    _subMenuToggleList.clear();
    if (Engine::Transform* parent = _submenuTogglesParent.Get()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            if (auto* element = parent->GetChild(i).GetSceneObject().GetComponent<MenuElementBase>())
                AddElement(*element);
        }
    }
    for (const Engine::Ref<MenuElementBase>& entry : _extraMenuElements) {
        if (MenuElementBase* element = entry.Get()) AddElement(*element);
    }
}

void MenuBase::ButtonPressed(MenuButtonBase* targetButton) { (void)targetButton; }

void MenuBase::SwitchOffOtherToggles(MenuToggleSubMenu* targetToggle) {
    for (const auto& entry : _subMenuToggleList) {
        MenuToggleSubMenu* toggle = entry.Get();
        if (toggle && toggle != targetToggle && toggle->Toggle) toggle->Toggle->SetIsOn(false);
    }
    // Recorded after the others are off, so a close notification raised meanwhile cannot wipe the
    // new selection.
    _lastSelectedSubmenuToggle = targetToggle;
    AnySubMenuOpened = true;
}

void MenuBase::OnSubMenuOpened(MenuToggleSubMenu* targetToggle) {
    for (const auto& entry : _subMenuToggleList) {
        MenuToggleSubMenu* toggle = entry.Get();
        if (!toggle || toggle == targetToggle) continue;
        if (toggle->Toggle) toggle->Toggle->SetIsOn(false);
        toggle->SetInteractable(true);
    }
    if (targetToggle) targetToggle->SetInteractable(false);
    _lastSelectedSubmenuToggle = targetToggle;
    AnySubMenuOpened = true;
}

bool MenuBase::AnyToggleOn() const {
    return std::any_of(_subMenuToggleList.begin(), _subMenuToggleList.end(), [](const auto& entry) {
        MenuToggleSubMenu* toggle = entry.Get();
        return toggle && toggle->Toggle && toggle->Toggle->IsOn();
    });
}

void MenuBase::OnSubMenuClosed() {
    // While another toggle is on, this closing is only a change of sub-menu, so the selection and
    // the flag stay.
    if (AnyToggleOn()) return;
    _lastSelectedSubmenuToggle.Reset();
    AnySubMenuOpened = false;
}

void MenuBase::OpenSubMenus() {
    MenuToggleSubMenu* target =
        _lastSelectedSubmenuToggle ? _lastSelectedSubmenuToggle.Get() : _defaultSelectedSubmenuToggle.Get();
    // The target goes on first, so that no toggle going off finds every toggle off and forgets the selection.
    if (target && target->Toggle) target->Toggle->SetIsOn(true);
    for (const auto& entry : _subMenuToggleList) {
        MenuToggleSubMenu* toggle = entry.Get();
        if (toggle && toggle != target && toggle->Toggle) toggle->Toggle->SetIsOn(false);
    }
}

void MenuBase::ForgetLastSelectedSubMenu() { _lastSelectedSubmenuToggle.Reset(); }

void MenuBase::OpenSubMenuByToggle(MenuBase* subMenu) {
    for (const auto& entry : _subMenuToggleList) {
        MenuToggleSubMenu* toggle = entry.Get();
        if (toggle && toggle->SubMenu() && static_cast<MenuBase*>(toggle->SubMenu()) == subMenu) {
            if (toggle->Toggle) toggle->Toggle->SetIsOn(true);
            return;
        }
    }
}

void MenuBase::OpenMenuRecursively() {
    MenuBase* current = this;
    // For panel C under B under A, called on C: B switches on the toggle for C, then A the one for
    // B. The topmost panel has no parent toggle and is not activated here.
    while (MenuBase* parent = current->ParentMenu.Get()) {
        parent->OpenSubMenuByToggle(current);
        current = parent;
    }
}

void MenuBase::CloseRootMenu(bool playAnimation) {
    MenuBase* top = this;
    while (MenuBase* parent = top->ParentMenu.Get()) top = parent;
    if (playAnimation) {
        top->PlayOpenCloseAnimation(false);
    } else {
        top->GetSceneObject().SetActive(false);
    }
}

void MenuBase::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = alpha;
}

void MenuBase::PlayOpenCloseAnimation(bool open) {
    // Only one fade may drive the alpha at a time.
    if (_openCloseAnimation.IsRunning()) StopCoroutine(_openCloseAnimation);
    _openCloseAnimation.Unwrapped() = {};
    if (open) {
        // The object must be active before the routine below can start on it.
        GetSceneObject().SetActive(true);
    } else if (!GetSceneObject().ActiveInHierarchy()) {
        // Already hidden (and a routine cannot run on it).
        GetSceneObject().SetActive(false);
        return;
    }
    _openCloseAnimation = StartCoroutine(OpenCloseAnimation(open));
}

Engine::Coroutine MenuBase::OpenCloseAnimation(bool open) {
    float timer = 0;
    // With a time of 0.5 s and 0.125 s elapsed the ratio is 0.25: alpha 0.25 when opening, 0.75
    // when closing. A time of 0 skips the loop, and with it the division, and goes straight to the
    // end state.
    while (timer < _openCloseAnimationTime) {
        float ratio = std::clamp(timer / _openCloseAnimationTime, 0.0f, 1.0f);
        SetAlpha(open ? ratio : 1 - ratio);
        timer += Engine::Time::deltaTime();
        co_await Engine::NextFrame{};
    }
    if (open) {
        SetAlpha(1);
    } else {
        SetAlpha(0);
        GetSceneObject().SetActive(false);
    }
}

}  // namespace Zyvo::Shell
