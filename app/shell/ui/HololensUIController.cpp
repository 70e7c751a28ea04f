/*
 * Binds SetMenuAsRoot to the join event in Initialize and unbinds it under the same name in
 * OnDestroy.
 */
#include "app/shell/ui/HololensUIController.hpp"

#include "app/shell/WorkSessionServices.hpp"

namespace Zyvo::Shell {

void HololensUIController::Initialize() {
    BindJoinHandler("SetMenuAsRoot", [this] { SetMenuAsRoot(); });
}

void HololensUIController::OnDestroy() { UnbindJoinHandler("SetMenuAsRoot"); }

void HololensUIController::SetMenuAsRoot() {
    WristMenu* menu = _hololensMenu.Get();
    // Runs before the null check, so a missing menu is passed on as null.
    SetRootMenu(menu);
    if (!menu) return;
    const ISessionInfoProvider* session = ISessionInfoProvider::Registered();
    // With no registered session the menu is shown.
    menu->GetSceneObject().SetActive(!(session && session->IsActivityJob()));
}

}  // namespace Zyvo::Shell
