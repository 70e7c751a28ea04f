#pragma once

#include "app/shell/menus/MenuBase.hpp"

namespace Zyvo::Shell {

// A sub-menu panel.
class VRMenu : public MenuBase {
    ZYVO_COMPONENT(VRMenu, MenuBase)
public:
    VRMenu() = default;

    // Fades in (or shows at once), then reopens its sub-menus.
    void OpenMenu(bool playAnimation);
    // Fades out (or hides at once).
    void CloseMenu(bool playAnimation) override;
};

}  // namespace Zyvo::Shell
