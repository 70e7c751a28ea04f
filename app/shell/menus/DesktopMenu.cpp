/*
 * Follows the local standalone player's spectator mode and shows or hides the spectator panel to
 * match. Start binds the player and subscribes to its mode switches; from then on
 * SpectatorModeSwitched does the work, and OnDestroy removes the subscription under the same tag.
 */
#include "app/shell/menus/DesktopMenu.hpp"

#include "app/shell/CollabStandalonePlayer.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view SwitchTag = "SpectatorModeSwitched";
}  // namespace

void DesktopMenu::Awake() { BuildMenu(); }

void DesktopMenu::Start() { SetLocalSpectator(); }

void DesktopMenu::OnDestroy() {
    if (CollabStandalonePlayer* spectator = _localSpectator.Get())
        spectator->OnSpectatorModeSwitched.Remove(this, SwitchTag);
}

void DesktopMenu::SetLocalSpectator() {
    auto* spectator =
        dynamic_cast<CollabStandalonePlayer*>(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
    if (!spectator) return;
    _localSpectator = spectator;
    spectator->OnSpectatorModeSwitched.Add(this, SwitchTag,
                                           [this](SpectatorMode mode) { SpectatorModeSwitched(mode); });
    // Applies the mode the player is already in, so the panel does not wait for the next switch.
    SpectatorModeSwitched(spectator->CurrentSpectatorMode());
}

void DesktopMenu::SpectatorModeSwitched(SpectatorMode mode) {
    if (mode == SpectatorMode::Free) {
        if (Engine::SceneObject* panel = _spectatorUI.Get()) panel->SetActive(false);
        return;
    }
    if (mode != SpectatorMode::ThirdPerson && mode != SpectatorMode::FirstPerson) return;
    CollabStandalonePlayer* spectator = _localSpectator.Get();
    CollabVRPlayer* spectated = spectator ? spectator->CurrentSpectatedPlayer() : nullptr;
    // Without a spectated player the panel still opens and the name keeps its last text; a
    // spectated player with no matching room member blanks it.
    if (spectated) {
        const Platform::Room::RoomMember* member =
            Platform::Room::RoomClient::Default().FindMember(spectated->_ID);
        if (Engine::Text* text = _currentlySpectatedPlayer.Get())
            text->SetText(member ? member->nickname : std::string());
    }
    if (Engine::SceneObject* panel = _spectatorUI.Get()) panel->SetActive(true);
}

}  // namespace Zyvo::Shell
