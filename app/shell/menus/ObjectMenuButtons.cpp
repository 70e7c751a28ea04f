/*
 * Carries out the object menu's actions on whatever the interaction manager has selected at the
 * moment of the press; no button stores the object. Assembling and disassembling share one path
 * through ActOnPart, while the other buttons call the object, the room or the tools. The show/hide
 * toggle works in both directions: selection and visibility events set it, and its own change
 * hides or shows the object, with a comparison that keeps the two from chasing each other.
 */
#include "app/shell/menus/ObjectMenuButtons.hpp"

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/InteractionManager.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Shell {
namespace {
ICollabInteractableObject* Selection() {
    InteractionManager* manager = InteractionManager::INSTANCE();
    return manager ? manager->SelectedObject() : nullptr;
}
INestedInteractableObject* SelectedPart() { return AsNestedPart(Selection()); }
void Deselect() {
    if (InteractionManager* manager = InteractionManager::INSTANCE()) manager->DeselectObject();
}
// Takes the check as a member pointer so that both part buttons share it. No selection, or a
// selection that is not a nested part, gives false.
bool PartAllows(bool (INestedInteractableObject::*check)() const) {
    INestedInteractableObject* part = SelectedPart();
    return part && (part->*check)();
}
// Only a nested part is taken apart or put together; the part is deselected afterwards, closing its menu.
void ActOnPart(const Engine::Object& button, std::string_view message,
               void (INestedInteractableObject::*action)()) {
    INestedInteractableObject* part = SelectedPart();
    if (!part) return;
    Engine::Console::Log(message, &button);
    (part->*action)();
    Deselect();
}
bool IsHidden(ICollabInteractableObject* object) {
    // An object without a scene object counts as shown, so the toggle reads off for it.
    Engine::SceneObject* sceneObject = SceneObjectOf(object);
    return sceneObject && !sceneObject->ActiveSelf();
}
}  // namespace

// Evaluated when the button becomes active, for the part selected at that moment.
void AssembleButton::OnEnable() { SetInteractable(PartAllows(&INestedInteractableObject::CanBeAssembled)); }

void AssembleButton::OnButtonPressed() {
    ActOnPart(*this, "Clicked Assemble Button!", &INestedInteractableObject::ReassembleParent);
}

void DisassembleButton::OnEnable() {
    SetInteractable(PartAllows(&INestedInteractableObject::CanBeDisassembled));
}

void DisassembleButton::OnButtonPressed() {
    ActOnPart(*this, "Clicked Disassemble Button!", &INestedInteractableObject::Disassemble);
}

void ResetObjectButton::OnButtonPressed() {
    ICollabInteractableObject* selected = Selection();
    if (!selected) return;
    Engine::Console::Log("Clicked Return Button!", this);
    selected->ResetTransform();
}

void GrabButton::OnButtonPressed() {
    ICollabInteractableObject* selected = Selection();
    if (!selected) return;
    Engine::Console::Log("Clicked Grab Button!", this);
    // The selection was read before the menu closes, and the grab uses that pointer, so it does
    // not depend on the selection outlasting the close.
    if (BaseUIController* ui = BaseUIController::INSTANCE()) ui->CloseRootMenu();
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered())
        room->StartTractorBeam(*selected, false);
}

void RemoveSelectedCullObject::OnButtonPressed() {
    Engine::SceneObject* object = SceneObjectOf(Selection());
    IToolsManager* tools = IToolsManager::Registered();
    if (!object || !tools) return;
    // Both removals are called without asking which kind the object is, so each can be handed an
    // object of the other kind.
    tools->RemoveCullPlane(*object);
    tools->RemoveCullSphere(*object);
}

void ShowHideObjectToggle::Awake() {
    // The base step binds the UI toggle, without which UpdateToggle returns early.
    MenuToggleBase::Awake();
    if (InteractionManager* manager = InteractionManager::INSTANCE()) {
        manager->OnObjectSelected.Add(this, "UpdateToggle",
                                      [this](ICollabInteractableObject& o) { UpdateToggle(o); });
    }
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) {
        room->OnObjectVisibilityChanged().Add(this, "UpdateToggle",
                                              [this](ICollabInteractableObject& o) { UpdateToggle(o); });
    }
}

void ShowHideObjectToggle::OnDestroy() {
    MenuToggleBase::OnDestroy();
    // The listeners capture this, and their events belong to managers that can outlive the toggle,
    // so both are removed here.
    if (InteractionManager* manager = InteractionManager::INSTANCE())
        manager->OnObjectSelected.RemoveAll(this);
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) {
        room->OnObjectVisibilityChanged().RemoveAll(this);
    }
}

void ShowHideObjectToggle::UpdateToggle(ICollabInteractableObject& object) {
    if (&object != Selection() || !Toggle) return;
    Toggle->SetIsOn(IsHidden(&object));
}

void ShowHideObjectToggle::OnToggleValueChanged(bool isOn) {
    ICollabInteractableObject* selected = Selection();
    // Stops the echo from UpdateToggle. For a hidden object it sets the toggle on, so IsHidden and
    // isOn are both true and neither a pulse nor another hide follows. A press on a shown object
    // compares false with true and goes on.
    if (!selected || IsHidden(selected) == isOn) return;
    MenuToggleBase::OnToggleValueChanged(isOn);
    // The argument is inverted: toggle on (true) passes false, which hides.
    selected->ShowHideObject(!isOn);
}

}  // namespace Zyvo::Shell
