#include "apps/mobile/MobileScenes.hpp"

#include "app/shell/MobileController.hpp"
#include "app/shell/MobileInteractionManager.hpp"
#include "app/shell/ui/UIController.hpp"
#include "apps/common/PlayerParts.hpp"
#include "platform/xr/InputFeed.hpp"

namespace Zyvo::Mobile {

using Engine::SceneObject;

void BuildPlayerScene() {
    auto& menu = FrontEnd::AddRootMenu<Shell::DesktopMenu>("Mobile menu", nullptr);
    FrontEnd::AddUIController<Shell::UIController>([&](Shell::UIController& c) { c._mobileMenu = &menu; });

    const FrontEnd::CameraRig rig = FrontEnd::CameraRig::Create();
    auto& joystick = FrontEnd::Under("Movement joystick", *rig.root).AddComponent<Shell::TouchJoystick>();
    rig.root->AddComponent<Shell::MobileController>([&](Shell::MobileController& c) {
        rig.AssignTo(c);
        c._movementJoystick = &joystick;
    });

    SceneObject& blueprint = FrontEnd::StandalonePlayerBlueprint("MobilePlayer");
    SceneObject::Create("Interactions").AddComponent<Shell::MobileInteractionManager>(
        [&](Shell::MobileInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
}

void ConnectDevices() {
    Platform::Xr::InputFeed::SetTouchSupported(true);
    Platform::Xr::InputFeed::SetMousePresent(false);
}

}  // namespace Zyvo::Mobile
