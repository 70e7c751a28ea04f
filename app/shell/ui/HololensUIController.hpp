#pragma once

#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/ui/BaseUIController.hpp"

namespace Zyvo::Shell {

// The UI controller of the HoloLens front end: its own wrist menu becomes the root menu on each room join,
// shown only when the session runs no job order.
class HololensUIController : public BaseUIController {
    ZYVO_COMPONENT(HololensUIController, BaseUIController)
public:
    HololensUIController() = default;

    Engine::Ref<WristMenu> _hololensMenu;

    void Initialize() override;
    void SetMenuAsRoot();
    void OnDestroy() override;
};

}  // namespace Zyvo::Shell
