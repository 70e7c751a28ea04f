#pragma once

#include <string>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/menus/VRMenu.hpp"
#include "core/NotCopied.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {

// The sub-menu of the selected object: names it and offers the actions that suit its kind.
class ObjectSubMenu : public VRMenu {
    ZYVO_COMPONENT(ObjectSubMenu, VRMenu)
public:
    ObjectSubMenu() = default;

    Engine::Ref<Engine::Text> _selectedObjectText;
    Engine::Ref<Engine::Button> _openCreateNoteMenuButton;
    Engine::Ref<Engine::SceneObject> _resetObjectButton;
    Engine::Ref<Engine::SceneObject> _removeSelectedCullObject;
    NotCopied<std::string> _currText;

    Engine::SceneObject* resetObjectButton() const { return _resetObjectButton.Get(); }
    Engine::SceneObject* removeSelectedCullObject() const { return _removeSelectedCullObject.Get(); }

    // Names the target and arranges the buttons by its kind; nothing without a target.
    void InitializeMenu(ICollabInteractableObject* target);
    void SetText(std::string text);

    // Each showing arranges the menu for the interaction manager's selection.
    void OnEnable() override;
};

}  // namespace Zyvo::Shell
