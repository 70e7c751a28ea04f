/*
 * Hides both menus in Awake, then shows one when it is made the root menu. The join handler picks
 * the mobile menu, and both public setters share SetAsRoot.
 */
#include "app/shell/ui/UIController.hpp"

#include "platform/room/RoomClient.hpp"

namespace Zyvo::Shell {

void UIController::Awake() {
    BaseUIController::Awake();
    if (_desktopMenu) _desktopMenu->GetSceneObject().SetActive(false);
    if (_mobileMenu) _mobileMenu->GetSceneObject().SetActive(false);
}

void UIController::Initialize() {
    BindJoinHandler("SetMobileMenuAsRoot", [this] { SetMobileMenuAsRoot(); });
}

// The name must equal the one bound in Initialize.
void UIController::OnDestroy() { UnbindJoinHandler("SetMobileMenuAsRoot"); }

void UIController::SetAsRoot(DesktopMenu* menu) {
    // A null menu is still passed on; only the visibility step is skipped.
    SetRootMenu(menu);
    if (menu) menu->GetSceneObject().SetActive(!Platform::Room::RoomClient::Default().OfflineMode());
}

void UIController::SetMobileMenuAsRoot() { SetAsRoot(_mobileMenu.Get()); }

void UIController::SetDesktopMenuAsRoot() { SetAsRoot(_desktopMenu.Get()); }

}  // namespace Zyvo::Shell
