#pragma once

#include "app/shell/menus/MenuButtonBase.hpp"
#include "app/shell/menus/MenuToggleBase.hpp"

namespace Zyvo::Shell {

// The object menu's buttons: each acts on the interaction manager's selected object, and does nothing
// without one.

// Asks the nested model to put the part's parent together again, then deselects the part.
class AssembleButton : public MenuButtonBase {
    ZYVO_COMPONENT(AssembleButton, MenuButtonBase)
public:
    AssembleButton() = default;
    // Interactable only for a nested part with a parent.
    void OnEnable() override;

protected:
    void OnButtonPressed() override;
};

// Takes the part apart into its children, then deselects it.
class DisassembleButton : public MenuButtonBase {
    ZYVO_COMPONENT(DisassembleButton, MenuButtonBase)
public:
    DisassembleButton() = default;
    // Interactable only for a nested part with children.
    void OnEnable() override;

protected:
    void OnButtonPressed() override;
};

// Returns the object to its start pose on every client.
class ResetObjectButton : public MenuButtonBase {
    ZYVO_COMPONENT(ResetObjectButton, MenuButtonBase)
public:
    ResetObjectButton() = default;

protected:
    void OnButtonPressed() override;
};

// Closes the root menu and starts the remote grab of the object.
class GrabButton : public MenuButtonBase {
    ZYVO_COMPONENT(GrabButton, MenuButtonBase)
public:
    GrabButton() = default;

protected:
    void OnButtonPressed() override;
};

// Removes the cross-section plane or sphere that the selected object is.
class RemoveSelectedCullObject : public MenuButtonBase {
    ZYVO_COMPONENT(RemoveSelectedCullObject, MenuButtonBase)
public:
    RemoveSelectedCullObject() = default;

protected:
    void OnButtonPressed() override;
};

class ICollabInteractableObject;

// On means hidden: hides or shows the selected object on every client, and follows its visibility.
class ShowHideObjectToggle : public MenuToggleBase {
    ZYVO_COMPONENT(ShowHideObjectToggle, MenuToggleBase)
public:
    ShowHideObjectToggle() = default;

    // On when the object is hidden. Only the selected object moves the toggle: another object's visibility
    // change must not hide or show the selection.
    void UpdateToggle(ICollabInteractableObject& object);
    void OnToggleValueChanged(bool isOn) override;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Shell
