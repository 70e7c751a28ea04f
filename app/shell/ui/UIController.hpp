#pragma once

#include "app/shell/menus/DesktopMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"

namespace Zyvo::Shell {

// The UI controller of the phone and desktop front ends: the mobile menu becomes the root menu on each room
// join, shown unless the room service runs offline.
class UIController : public BaseUIController {
    ZYVO_COMPONENT(UIController, BaseUIController)
public:
    UIController() = default;

    Engine::Ref<DesktopMenu> _desktopMenu;
    Engine::Ref<DesktopMenu> _mobileMenu;

    void Initialize() override;
    void SetMobileMenuAsRoot();
    void SetDesktopMenuAsRoot();

    // Also hides both menus.
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAsRoot(DesktopMenu* menu);
};

}  // namespace Zyvo::Shell
