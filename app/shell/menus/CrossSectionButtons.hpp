#pragma once

#include "app/shell/menus/MenuButtonBase.hpp"

namespace Zyvo::Shell {

class IToolsManager;

// A numbered cross-section slot: the add button of a slot shows while the slot is free (index ≥ count), the
// remove button while it is taken, so a panel with both for slots 0 to n − 1 shows one control per slot. The
// slot follows the tools manager's add and remove events of its kind for as long as it exists.
class CrossSectionSlotButton : public MenuButtonBase {
    ZYVO_COMPONENT(CrossSectionSlotButton, MenuButtonBase)
public:
    // The base creation step, then the subscription and a first update.
    void Awake() override;
    // Withdraws the update from the tools manager when it still exists (in place of the base step).
    void OnDestroy() override;
    void UpdateVisibility();

protected:
    CrossSectionSlotButton() = default;
    CrossSectionSlotButton(const CrossSectionSlotButton&) = default;

    virtual bool IsSphereSlot() const = 0;
    virtual bool IsAddButton() const = 0;
    virtual int SlotIndex() const = 0;
};

// Adds a cross-section plane: on a screen front end one unit ahead of the camera, unrotated; otherwise at the
// button's own pose.
class CSPlaneButton : public CrossSectionSlotButton {
    ZYVO_COMPONENT(CSPlaneButton, CrossSectionSlotButton)
public:
    CSPlaneButton() = default;
    int _buttonPlaneIndex = 0;

protected:
    bool IsSphereSlot() const override { return false; }
    bool IsAddButton() const override { return true; }
    int SlotIndex() const override { return _buttonPlaneIndex; }
    void OnButtonPressed() override;
};

// Adds a cross-section sphere: on a screen front end one unit ahead of the camera, unrotated; otherwise one
// unit ahead of the button with its rotation.
class CSSphereButton : public CrossSectionSlotButton {
    ZYVO_COMPONENT(CSSphereButton, CrossSectionSlotButton)
public:
    CSSphereButton() = default;
    int _buttonSphereIndex = 0;

protected:
    bool IsSphereSlot() const override { return true; }
    bool IsAddButton() const override { return true; }
    int SlotIndex() const override { return _buttonSphereIndex; }
    void OnButtonPressed() override;
};

class RemoveCullPlaneButton : public CrossSectionSlotButton {
    ZYVO_COMPONENT(RemoveCullPlaneButton, CrossSectionSlotButton)
public:
    RemoveCullPlaneButton() = default;
    int _buttonPlaneIndex = 0;

protected:
    bool IsSphereSlot() const override { return false; }
    bool IsAddButton() const override { return false; }
    int SlotIndex() const override { return _buttonPlaneIndex; }
    void OnButtonPressed() override;
};

class RemoveCullSphereButton : public CrossSectionSlotButton {
    ZYVO_COMPONENT(RemoveCullSphereButton, CrossSectionSlotButton)
public:
    RemoveCullSphereButton() = default;
    int _buttonSphereIndex = 0;

protected:
    bool IsSphereSlot() const override { return true; }
    bool IsAddButton() const override { return false; }
    int SlotIndex() const override { return _buttonSphereIndex; }
    void OnButtonPressed() override;
};

// Removes every cross-section plane and sphere.
class RemoveAllCSButton : public MenuButtonBase {
    ZYVO_COMPONENT(RemoveAllCSButton, MenuButtonBase)
public:
    RemoveAllCSButton() = default;

protected:
    void OnButtonPressed() override;
};

}  // namespace Zyvo::Shell
