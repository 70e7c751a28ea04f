/*
 * Each press looks up its target anew, the local player or the mobile controller, and does nothing
 * without one. The switch itself is left to that target; the buttons only swap their graphics.
 */
#include "app/shell/menus/ViewModeButtons.hpp"

#include "app/shell/CollabStandalonePlayer.hpp"

namespace Zyvo::Shell {
namespace {
CollabStandalonePlayer* LocalSpectator() {
    // The cast gives null for a missing player and for one of another type alike, so callers need
    // a single test.
    return dynamic_cast<CollabStandalonePlayer*>(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
}
void SetShown(Engine::Graphic* graphic, bool shown) {
    if (graphic) graphic->SetEnabled(shown);
}
}  // namespace

void SpectatorModeButton::OnEnable() { ShowGraphics(true); }

void SpectatorModeButton::ShowGraphics(bool firstPerson) {
    SetShown(_firstPersonGraphic.Get(), firstPerson);
    SetShown(_thirdPersonGraphic.Get(), !firstPerson);
}

void SpectatorModeButton::OnButtonPressed() {
    CollabStandalonePlayer* player = LocalSpectator();
    if (!player) return;
    bool toThirdPerson = player->CurrentSpectatorMode() == SpectatorMode::FirstPerson;
    ShowGraphics(!toThirdPerson);
    player->SwitchSpectatorMode(toThirdPerson ? SpectatorMode::ThirdPerson : SpectatorMode::FirstPerson);
}

void StopSpectatingButton::OnButtonPressed() {
    if (CollabStandalonePlayer* player = LocalSpectator()) player->SwitchSpectatorMode(SpectatorMode::Free);
}

void UseARButton::OnButtonPressed() {
    MobileController* controller = _mobileController.Get();
    if (!controller) return;
    controller->SetUseAR(!controller->UseAR());
    // UseAR() is read again after the switch, so the graphics follow the controller's state and
    // not the requested one.
    SetShown(_arGraphic.Get(), !controller->UseAR());
    SetShown(_nonARGraphic.Get(), controller->UseAR());
}

}  // namespace Zyvo::Shell
