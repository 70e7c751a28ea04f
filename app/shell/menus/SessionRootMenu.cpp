/*
 * Runs the shared root menu by switching toggles rather than panels: a toggle's change opens or
 * closes its panel and reports back through OnSubMenuOpened or OnSubMenuClosed, which set the
 * canvas height. The create-note panel is opened and closed directly instead, and it and the
 * sub-menus give way to each other.
 */
#include "app/shell/menus/SessionRootMenu.hpp"

#include "app/shell/InteractionManager.hpp"

namespace Zyvo::Shell {

namespace {
ICollabInteractableObject* Selection() {
    InteractionManager* manager = InteractionManager::INSTANCE();
    return manager ? manager->SelectedObject() : nullptr;
}
bool IsOn(const Engine::Ref<MenuToggleSubMenu>& toggle) {
    return toggle && toggle->Toggle && toggle->Toggle->IsOn();
}
void SwitchTo(const Engine::Ref<MenuToggleSubMenu>& toggle, bool on) {
    if (toggle && toggle->Toggle) toggle->Toggle->SetIsOn(on);
}
}  // namespace

void SessionRootMenu::BuildMenu() {
    PlayOpenCloseAnimation(true);
    InitializeSubMenus();
    OpenSubMenus();
    if (VRMenu* createNote = _createNoteMenu.Get()) {
        createNote->InitializeSubMenus();
        createNote->CloseMenu(false);
    }
}

bool SessionRootMenu::CreateNoteMenuShown() const {
    return _createNoteMenu && _createNoteMenu->GetSceneObject().ActiveSelf();
}

void SessionRootMenu::Update() {
    // Checked each frame, so the toggle follows the selection without listening to an event.
    if (MenuToggleSubMenu* toggle = _objectMenuToggle.Get()) toggle->SetInteractable(Selection() != nullptr);
}

void SessionRootMenu::OnSubMenuOpened(MenuToggleSubMenu* targetToggle) {
    // The other toggles go off before the height is set, because a closing one can come back
    // through OnSubMenuClosed and set the height itself.
    SwitchOffOtherToggles(targetToggle);
    SetCanvasHeight(true);
    CloseCreateNoteMenu();
}

void SessionRootMenu::OnSubMenuClosed() {
    MenuBase::OnSubMenuClosed();
    // Read after the base has handled the closing; the open height stays while AnySubMenuOpened is
    // still true.
    SetCanvasHeight(AnySubMenuOpened);
}

void SessionRootMenu::TryOpenObjectMenu() {
    ICollabInteractableObject* selected = Selection();
    if (!selected) return;
    if (IsOn(_objectMenuToggle)) {
        // The toggle is already on and needs no switch, so the open menu is filled again for the
        // new selection.
        if (_objectMenu) _objectMenu->InitializeMenu(selected);
        return;
    }
    // While a note is being written, selecting an object keeps the create-note panel open.
    bool writingNote = CreateNoteMenuShown();
    // Switching on leads to OnSubMenuOpened, which closes the create-note panel; that is why its
    // state is read beforehand.
    SwitchTo(_objectMenuToggle, true);
    if (writingNote) OpenCreateNoteMenu();
}

void SessionRootMenu::TryCloseObjectMenu() {
    if (IsOn(_objectMenuToggle)) SwitchTo(_objectMenuToggle, false);
}

void SessionRootMenu::OpenNotesMenu() { SwitchTo(_notesMenuToggle, true); }

void SessionRootMenu::CloseMenu(bool playAnimation) {
    (void)playAnimation;
    for (const auto& toggle : SubMenuToggles()) SwitchTo(toggle, false);
}

void SessionRootMenu::OpenCreateNoteMenu() {
    // The sub-menus close first, since their reports can set the resting height; the last call
    // then sets the open height for the panel.
    CloseMenu(false);
    if (VRMenu* createNote = _createNoteMenu.Get()) createNote->OpenMenu(false);
    SetCanvasHeight(true);
}

void SessionRootMenu::CloseCreateNoteMenu() {
    if (VRMenu* createNote = _createNoteMenu.Get()) createNote->CloseMenu(false);
}

void SessionRootMenu::OpenParticipantsMenu() {
    if (VRMenu* participants = _participantsSubmenu.Get()) participants->OpenMenuRecursively();
}

}  // namespace Zyvo::Shell
