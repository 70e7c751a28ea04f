/*
 * Shows or hides the panel's scene object, animated or at once; opening also goes on to the
 * sub-menus, after the panel itself.
 */
#include "app/shell/menus/VRMenu.hpp"

namespace Zyvo::Shell {

void VRMenu::OpenMenu(bool playAnimation) {
    if (playAnimation) {
        PlayOpenCloseAnimation(true);
    } else {
        GetSceneObject().SetActive(true);
    }
    OpenSubMenus();
}

void VRMenu::CloseMenu(bool playAnimation) {
    if (playAnimation) {
        PlayOpenCloseAnimation(false);
    } else {
        GetSceneObject().SetActive(false);
    }
}

}  // namespace Zyvo::Shell
