#include "apps/mobile/MobileScenes.hpp"

#include "app/shell/MobileController.hpp"
#include "app/shell/MobileInteractionManager.hpp"
#include "app/shell/menus/ViewModeButtons.hpp"
#include "app/shell/ui/UIController.hpp"
#include "apps/common/PlayerParts.hpp"
#include "engine/ui/Image.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/InputFeed.hpp"

namespace Zyvo::Mobile {

using Engine::SceneObject;

void BuildPlayerScene() {
    // The mover sits beside the two rigs it swaps, which it switches off and on.
    const FrontEnd::CameraRig rig = FrontEnd::CameraRig::Create();
    auto& arRig = SceneObject::Create("AR rig");
    arRig.SetActive(false);
    auto& arSession = arRig.AddComponent<Platform::Xr::ArSession>();
    auto& arCamera = FrontEnd::Under("AR camera", arRig).AddComponent<Engine::Camera>();
    auto& joystick = SceneObject::Create("Movement joystick").AddComponent<Shell::TouchJoystick>();
    auto& mover = SceneObject::Create("Camera mover");
    auto& controller = mover.AddComponent<Shell::MobileController>([&](Shell::MobileController& c) {
        rig.AssignTo(c);
        c._movementJoystick = &joystick;
        c._arSession = &arSession;
        c._arCamera = &arCamera;
    });

    auto& menu = FrontEnd::AddRootMenu<Shell::DesktopMenu>("Mobile menu", nullptr, false, {.standalone = true});
    // The phone alone switches between AR and the virtual camera, one press away in the menu's row.
    auto& ar = FrontEnd::MenuControl<Shell::UseARButton>("AR", menu, false);
    ar._mobileController = &controller;
    ar._arGraphic = &FrontEnd::Under("Start AR", ar.GetSceneObject()).AddComponent<Engine::Image>();
    ar._nonARGraphic = &FrontEnd::Under("Stop AR", ar.GetSceneObject()).AddComponent<Engine::Image>();
    ar._nonARGraphic->SetEnabled(false);
    controller._useARButton = &ar.GetSceneObject();
    FrontEnd::AddUIController<Shell::UIController>([&](Shell::UIController& c) { c._mobileMenu = &menu; });

    SceneObject& blueprint = FrontEnd::StandalonePlayerBlueprint("MobilePlayer");
    SceneObject::Create("Interactions").AddComponent<Shell::MobileInteractionManager>(
        [&](Shell::MobileInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
}

void ConnectDevices() {
    Platform::Xr::InputFeed::SetTouchSupported(true);
    Platform::Xr::InputFeed::SetMousePresent(false);
    Platform::Xr::ArFeed::SetSupported(true);
}

}  // namespace Zyvo::Mobile
