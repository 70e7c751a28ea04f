#pragma once

#include "app/shell/menus/MenuButtonBase.hpp"

namespace Zyvo::Shell {

// A button whose action is wired in the scene or by its owner (a listener on its UI button's click).
class VRMenuButton : public MenuButtonBase {
    ZYVO_COMPONENT(VRMenuButton, MenuButtonBase)
public:
    VRMenuButton() = default;

protected:
    void OnButtonPressed() override {}
};

}  // namespace Zyvo::Shell
