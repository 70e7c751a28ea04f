/*
 * Keeps the selection, its events, the highlight and the root menu in step. A selection is stored
 * before its event is raised and cleared before the deselection event, so handlers already see the
 * new state; the menu follows last. Start ties the manager to room joins and OnDestroy unties it
 * under the same tag.
 */
#include "app/shell/InteractionManager.hpp"

#include "app/shell/WorkSessionServices.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/ui/BaseUIController.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Shell {
namespace {
RootMenuBase* CurrentRootMenu(std::string_view operation) {
    // Looked up on every call, so a root menu assigned later is picked up without further wiring.
    BaseUIController* controller = BaseUIController::INSTANCE();
    RootMenuBase* menu = controller ? controller->RootMenu() : nullptr;
    if (!menu)
        Engine::Console::LogWarning("No root menu is assigned; skipped " + std::string(operation) + ".");
    return menu;
}
}  // namespace

void InteractionManager::TryOpenObjectMenu() {
    if (RootMenuBase* menu = CurrentRootMenu("TryOpenObjectMenu")) menu->TryOpenObjectMenu();
}

void InteractionManager::TryCloseObjectMenu() {
    if (RootMenuBase* menu = CurrentRootMenu("TryCloseObjectMenu")) menu->TryCloseObjectMenu();
}

void InteractionManager::OpenParticipantsMenu() {
    if (RootMenuBase* menu = CurrentRootMenu("OpenParticipantsMenu")) menu->OpenParticipantsMenu();
}

void InteractionManager::SetSelectedObject(ICollabInteractableObject* object) {
    _selectedObject = object;
    // False for a null object, so after setting null DeselectObject finds nothing to clear and
    // raises no event.
    _holdsSelection = _selectedObject.IsAlive();
}

void InteractionManager::SelectObject(ICollabInteractableObject& object, const Engine::RaycastHit* hit,
                                      bool highlightAndOpenMenu) {
    if (hit) _selectedObjectHit = *hit;
    SetSelectedObject(&object);
    OnObjectSelected.Raise(object);
    if (!highlightAndOpenMenu) return;
    IHighlightLibrary::StartHighlight(SceneObjectOf(&object), HighlightInteractionFlags::ObjectSelected);
    TryOpenObjectMenu();
}

void InteractionManager::DeselectObject() {
    ICollabInteractableObject* selected = _selectedObject.Get();
    // A null object with the flag set is a destroyed selection and goes on; null without the flag
    // is no selection and stops here, so a repeated call raises no second event.
    if (!selected && !_holdsSelection) return;
    // A selection whose object was destroyed is cleared too, so that its menu does not stay open.
    if (selected)
        IHighlightLibrary::StopHighlight(SceneObjectOf(selected), HighlightInteractionFlags::ObjectSelected);
    _selectedObject.Reset();
    _holdsSelection = false;
    OnObjectDeselected.Raise();
    TryCloseObjectMenu();
}

void InteractionManager::DeselectPlayer() {
    // Stopping here keeps the participants menu from opening when no player was selected, for
    // example on a tap into empty space.
    if (!_selectedPlayer) return;
    _selectedPlayer.Reset();
    OnPlayerDeselected.Raise();
    OpenParticipantsMenu();
}

void InteractionManager::TryDeselectObject(ICollabInteractableObject* object) {
    // Null matches an empty or destroyed selection; DeselectObject then ignores the first and
    // clears the second.
    if (object == _selectedObject.Get()) DeselectObject();
}

void InteractionManager::TryReleaseObject(ICollabInteractableObject* object) {
    // Only a live selection: releasing on "none equals none" would drop whatever the user holds.
    ICollabInteractableObject* selected = _selectedObject.Get();
    if (object && object == selected) ReleaseObject();
}

void InteractionManager::Start() {
    // Only the manager that holds the instance subscribes, so one join does not initialise several
    // front ends.
    if (INSTANCE() != this) return;
    ICollabNetworkManager* room = ICollabNetworkManager::Registered();
    if (!room) {
        Engine::Console::LogError(
            "No room manager: the interaction manager will not initialise on room joins.", this);
        return;
    }
    room->OnJoinedRoom().Add(this, JoinHandlerTag, [this] { InitializeInteractions(); });
}

void InteractionManager::OnDestroy() {
    // The handler captures this manager, so it has to be removed before the manager is gone.
    if (ICollabNetworkManager* room = ICollabNetworkManager::Registered())
        room->OnJoinedRoom().Remove(this, JoinHandlerTag);
}

}  // namespace Zyvo::Shell
