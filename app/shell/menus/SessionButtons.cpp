/*
 * Passes most presses on to registered room and session services; when the service needed is not
 * registered, the press does nothing. Two buttons also keep something on this side: the room
 * switch swaps its two graphics, and the quit button remembers its first press.
 */
#include "app/shell/menus/SessionButtons.hpp"

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "engine/Application.hpp"
#include "engine/SceneObject.hpp"
#include "portal/SessionManager.hpp"

namespace Zyvo::Shell {
namespace {
void SetShown(Engine::Graphic* graphic, bool shown) {
    if (graphic) graphic->SetEnabled(shown);
}
}  // namespace

void GatherAllButton::OnEnable() { SetInteractable(true); }

void GatherAllButton::OnButtonPressed() {
    if (ICollabNetworkManager* room = ICollabNetworkManager::Registered()) room->GatherPlayers();
}

void UnhideLastObjectButton::OnButtonPressed() {
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) room->UnhideLastObject();
}

void UnhideAllObjectsButton::OnButtonPressed() {
    if (ICollabInteractionManager* room = ICollabInteractionManager::Registered()) room->UnhideAllObjects();
}

void ShowRoomButton::OnEnable() { SetInteractable(true); }

void ShowRoomButton::OnButtonPressed() {
    IEnvironmentManager* environments = IEnvironmentManager::Registered();
    if (!environments) return;
    // The environment changes only when the server's call arrives, so the graphics follow the room the
    // player is leaving.
    bool inConferenceRoom = environments->PlayerInConferenceRoom();
    // In the conference room the first graphic is enabled, the second disabled, and the showroom's
    // index is sent. In any other environment it is the reverse, and the conference room's index
    // is sent.
    SetShown(_toShowroomGraphic.Get(), inConferenceRoom);
    SetShown(_exitShowroomGraphic.Get(), !inConferenceRoom);
    environments->SetServerEnvironment(inConferenceRoom ? environments->ShowroomIndex()
                                                        : environments->ConferenceRoomIndex());
}

void ReconnectButton::OnButtonPressed() {
    if (ISessionInitializer* initializer = ISessionInitializer::Registered()) initializer->Reconnect();
}

void QuitButton::OnButtonPressed() {
    if (_pressedOnce) {
        Engine::Application::Quit();
        return;
    }
    // Set before the return starts, so that a press during it already takes the quit branch above.
    // Nothing here sets it back.
    _pressedOnce = true;
    if (Engine::SceneObject* text = _quitText.Get()) text->SetActive(true);
    Portal::SessionManager::ReturnToLobbyOrQuit();
}

}  // namespace Zyvo::Shell
