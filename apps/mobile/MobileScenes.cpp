/*
 * Builds the mobile player scene by creating objects in code and linking their components by
 * pointer. The order follows those links: the camera rigs and the joystick come first, then the
 * controller that points at them, then the menu whose AR button points back at the controller. The
 * UI controller and the interaction manager come last, since they take the finished menu and the
 * player blueprint.
 */
#include "apps/mobile/MobileScenes.hpp"

#include "app/shell/MobileController.hpp"
#include "app/shell/MobileInteractionManager.hpp"
#include "app/shell/menus/ViewModeButtons.hpp"
#include "app/shell/ui/UIController.hpp"
#include "apps/common/PlayerBlueprints.hpp"
#include "apps/common/PlayerParts.hpp"
#include "apps/mobile/JoystickInput.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "platform/xr/ArSession.hpp"
#include "platform/xr/InputFeed.hpp"

namespace Zyvo::Mobile {

using Engine::SceneObject;

namespace {

// The shell's controller, with the mobile menu shown in the room on this device too.
class MobileUIController : public Shell::UIController {
    ZYVO_COMPONENT(MobileUIController, Shell::UIController)
public:
    MobileUIController() = default;
    void Initialize() override {
        // The base class sets itself up before the handler is bound. The handler captures this,
        // which is why OnDestroy has to unbind it under the same tag.
        UIController::Initialize();
        BindJoinHandler(FrontEnd::ShowRootMenuTag, [this] { FrontEnd::ShowRootMenuOnThisDevice(*this); });
    }
    void OnDestroy() override {
        UnbindJoinHandler(FrontEnd::ShowRootMenuTag);
        UIController::OnDestroy();
    }
};

// The stick at the bottom left, over the view: a pad the finger drags its knob on.
Shell::TouchJoystick& MovementJoystick() {
    auto& object = SceneObject::Create("Movement joystick");
    FrontEnd::MakeCanvas(object, {.sortingOrder = 1});
    SceneObject& pad = FrontEnd::Under("Pad", object);
    auto& rect = *dynamic_cast<Engine::RectTransform*>(&pad.GetTransform());
    // With both anchors on the bottom left corner, the size delta is the pad's whole size: 200
    // wide, so JoystickInput works with a radius of 100.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetSizeDelta({200, 200});
    rect.SetAnchoredPosition({150, 200});
    pad.AddComponent<Engine::Image>().color = {0.1f, 0.12f, 0.16f, 0.55f};
    SceneObject& knob = FrontEnd::Under("Knob", pad);
    dynamic_cast<Engine::RectTransform*>(&knob.GetTransform())->SetSizeDelta({70, 70});
    auto& knobImage = knob.AddComponent<Engine::Image>();
    knobImage.color = {0.85f, 0.88f, 0.95f, 0.9f};
    // The knob lies over the pad, so it takes no raycasts; a finger put down on it hits the pad,
    // which holds the JoystickInput.
    knobImage.raycastTarget = false;
    auto& joystick = object.AddComponent<Shell::TouchJoystick>();
    pad.AddComponent<JoystickInput>([&](JoystickInput& input) {
        input._joystick = &joystick;
        input._knob = &knob.GetTransform();
    });
    return joystick;
}

}  // namespace

void BuildPlayerScene() {
    // The mover sits beside the two rigs it swaps, which it switches off and on.
    const FrontEnd::CameraRig rig = FrontEnd::CameraRig::Create();
    auto& arRig = SceneObject::Create("AR rig");
    // Switched off before the session and the camera are added, so both go onto an inactive
    // object.
    arRig.SetActive(false);
    auto& arSession = arRig.AddComponent<Platform::Xr::ArSession>();
    auto& arCamera = FrontEnd::Under("AR camera", arRig).AddComponent<Engine::Camera>();
    auto& joystick = MovementJoystick();
    auto& mover = SceneObject::Create("Camera mover");
    auto& controller = mover.AddComponent<Shell::MobileController>([&](Shell::MobileController& c) {
        rig.AssignTo(c);
        c._movementJoystick = &joystick;
        c._arSession = &arSession;
        c._arCamera = &arCamera;
    });

    auto& menu =
        FrontEnd::AddRootMenu<Shell::DesktopMenu>("Mobile menu", nullptr, false, {.standalone = true});
    // The phone alone switches between AR and the virtual camera, one press away in the menu's row.
    auto& ar = FrontEnd::MenuControl<Shell::UseARButton>("AR", menu, false);
    // The button and the controller refer to each other. The controller exists first, so its own
    // link to the button is filled in below, outside its setup callback.
    ar._mobileController = &controller;
    ar._arGraphic = &FrontEnd::Under("Start AR", ar.GetSceneObject()).AddComponent<Engine::Image>();
    ar._nonARGraphic = &FrontEnd::Under("Stop AR", ar.GetSceneObject()).AddComponent<Engine::Image>();
    // One graphic shows at a time; "Start AR" is the one left on, which agrees with the AR rig
    // starting inactive.
    ar._nonARGraphic->SetEnabled(false);
    controller._useARButton = &ar.GetSceneObject();
    // Comes after the AR button is added, so the layout finds it among the menu's controls.
    FrontEnd::LayOutMenu(menu.GetSceneObject());
    FrontEnd::AddUIController<MobileUIController>([&](MobileUIController& c) { c._mobileMenu = &menu; });
    FrontEnd::AddEventSystem();

    // The mobile blueprint must exist once registration returns, because its pointer is
    // dereferenced here.
    SceneObject& blueprint = *FrontEnd::RegisterPlayerBlueprints().mobile;
    SceneObject::Create("Interactions")
        .AddComponent<Shell::MobileInteractionManager>(
            [&](Shell::MobileInteractionManager& m) { m.SetRelayPlayerBlueprint(&blueprint); });
}

// Also reports that there is no mouse, so touch is the one pointer announced here.
void ConnectDevices() {
    Platform::Xr::InputFeed::SetTouchSupported(true);
    Platform::Xr::InputFeed::SetMousePresent(false);
    Platform::Xr::ArFeed::SetSupported(true);
}

}  // namespace Zyvo::Mobile
