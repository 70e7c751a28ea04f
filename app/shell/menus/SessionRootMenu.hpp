#pragma once

#include "app/shell/menus/MenuToggleSubMenu.hpp"
#include "app/shell/menus/ObjectSubMenu.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/menus/VRMenu.hpp"

namespace Zyvo::Shell {

// What the wrist menu and the desktop menu share: the object menu, the notes list, the participants panel and
// the create-note panel, with the root menus' rule that pressing the open toggle again closes its sub-menu.
class SessionRootMenu : public RootMenuBase {
    ZYVO_COMPONENT(SessionRootMenu, RootMenuBase)
public:
    Engine::Ref<VRMenu> _createNoteMenu;
    Engine::Ref<MenuToggleSubMenu> _objectMenuToggle;
    Engine::Ref<ObjectSubMenu> _objectMenu;
    Engine::Ref<MenuToggleSubMenu> _notesMenuToggle;
    Engine::Ref<VRMenu> _participantsSubmenu;

    void TryOpenObjectMenu() override;
    void TryCloseObjectMenu() override;
    void OpenNotesMenu() override;
    void OpenCreateNoteMenu() override;
    void OpenParticipantsMenu() override;
    // Switches every listed sub-menu toggle off; the menu itself stays visible.
    void CloseMenu(bool playAnimation) override;
    void CloseCreateNoteMenu();
    bool CreateNoteMenuShown() const;

    void OnSubMenuOpened(MenuToggleSubMenu* targetToggle) override;
    void OnSubMenuClosed() override;

    void Update() override;

protected:
    SessionRootMenu() = default;

    // Fade-in, the menu tree with its default sub-menu, and the create-note panel's own tree, hidden.
    void BuildMenu();
    // The wrist menu's canvas height: for an open sub-menu (or the create-note panel), or at rest.
    virtual void SetCanvasHeight(bool submenu) { (void)submenu; }
};

}  // namespace Zyvo::Shell
