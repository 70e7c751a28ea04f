/*
 * Arranges the object menu for a target: its name goes into the text, and the buttons depend on
 * whether it is a nested part. OnEnable does this at each showing, and InitializeMenu can also be
 * called for a menu that is already open.
 */
#include "app/shell/menus/ObjectSubMenu.hpp"

#include "app/shell/InteractionManager.hpp"

namespace Zyvo::Shell {

void ObjectSubMenu::OnEnable() {
    InteractionManager* manager = InteractionManager::INSTANCE();
    InitializeMenu(manager ? manager->SelectedObject() : nullptr);
}

void ObjectSubMenu::SetText(std::string text) {
    if (_selectedObjectText) _selectedObjectText->SetText(std::move(text));
}

void ObjectSubMenu::InitializeMenu(ICollabInteractableObject* target) {
    Engine::SceneObject* object = SceneObjectOf(target);
    // The previous name and button states stay as they were.
    if (!object) return;
    // Saved before the name overwrites it.
    if (_selectedObjectText) _currText = _selectedObjectText->GetText();
    SetText(object->Name());
    // Plain networked interactables are the cross-section tools: they can be removed, not annotated or reset.
    bool plain = AsNestedPart(target) == nullptr;
    if (_openCreateNoteMenuButton) _openCreateNoteMenuButton->SetInteractable(!plain);
    if (_resetObjectButton) _resetObjectButton->SetActive(!plain);
    if (_removeSelectedCullObject) _removeSelectedCullObject->SetActive(plain);
}

}  // namespace Zyvo::Shell
