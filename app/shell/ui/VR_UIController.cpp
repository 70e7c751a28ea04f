/*
 * Runs the VR side of the shell's UI: wrist menu, dark room and a canvas that moves with the
 * player. Initialize sets up the join handler and the dark room; the loading screen calls then go
 * to the base class first and to the dark room second. Update works on its own each frame and
 * needs neither of them.
 */
#include "app/shell/ui/VR_UIController.hpp"

#include "app/shell/CollabVRPlayer.hpp"
#include "app/shell/VRReferenceAssigner.hpp"
#include "app/shell/menus/WristMenu.hpp"
#include "app/shell/util/ExtensionMethods.hpp"
#include "engine/Console.hpp"
#include "platform/vr/toolkit/SdkManager.hpp"

namespace Zyvo::Shell {
namespace {
// Shared by bind and unbind so that the two names cannot drift apart.
constexpr std::string_view JoinTag = "SetWristMenuAsRoot";

// Gives null if any link is absent: the SDK manager, its loaded setup or the headset object.
Engine::Transform* Headset() {
    using Platform::Vr::Toolkit::SdkManager;
    SdkManager* sdk = SdkManager::Instance();
    Platform::Vr::Toolkit::SdkSetup* setup = sdk ? sdk->LoadedSetup() : nullptr;
    Engine::SceneObject* headset = setup ? setup->headset.Get() : nullptr;
    return headset ? &headset->GetTransform() : nullptr;
}
}  // namespace

void VR_UIController::Initialize() {
    // Bound before the early returns below, so the wrist menu still works without a template or a
    // headset.
    BindJoinHandler(JoinTag, [this] { SetWristMenuAsRoot(); });
    DarkRoom* blueprint = _darkroomBlueprint.Get();
    // Without a template _darkroom is left unset, and the loading screen methods skip it.
    if (!blueprint) return;
    Engine::Transform* headset = Headset();
    if (!headset) {
        Engine::Console::LogError("No headset of the VR toolkit: the dark room is not created.", this);
        return;
    }
    _darkroom = &Instantiate(*blueprint, headset);
}

void VR_UIController::OnDestroy() { UnbindJoinHandler(JoinTag); }

void VR_UIController::SetWristMenuAsRoot() {
    auto* player = dynamic_cast<CollabVRPlayer*>(CollabConnectedEntityBase::_LOCALPLAYERINSTANCE());
    if (!player) {
        Engine::Console::LogError(
            "The local player is not a VR player: no wrist menu to use as the root menu.", this);
        return;
    }
    WristMenu* menu = player->WristMenu<WristMenu>();
    SetRootMenu(menu);
    SetWristMenu(menu);
}

void VR_UIController::ShowHideLoadingScreen(bool show) {
    BaseUIController::ShowHideLoadingScreen(show);
    if (DarkRoom* darkroom = _darkroom.Get()) darkroom->GetSceneObject().SetActive(show);
}

void VR_UIController::FadeInitializeScreen(float fade) {
    BaseUIController::FadeInitializeScreen(fade);
    if (DarkRoom* darkroom = _darkroom.Get()) darkroom->SetFade(fade);
}

void VR_UIController::Update() {
    Engine::Transform* canvas = _vrCanvasParentTransform.Get();
    Engine::RectTransform* panel = _mainUIPanel.Get();
    if (!canvas || !panel) return;
    bool anyActive = false;
    // Stops at the first active child; one is enough to keep the canvas up.
    for (std::size_t i = 0; i < panel->ChildCount() && !anyActive; ++i) {
        anyActive = panel->GetChild(i).GetSceneObject().ActiveSelf();
    }
    Engine::SceneObject& canvasObject = canvas->GetSceneObject();
    // SetActive is called only on a change, not every frame.
    if (canvasObject.ActiveSelf() != anyActive) canvasObject.SetActive(anyActive);
    if (!anyActive) return;
    VRReferenceAssigner* rig = VRReferenceAssigner::INSTANCE();
    Engine::Transform* playArea = rig ? rig->PlayArea() : nullptr;
    if (!playArea) return;
    // The offset is rotated with the play area, so the canvas swings round as the play area turns.
    // The flattened forward keeps the canvas upright when the play area is tilted.
    canvas->SetPositionAndRotation(
        playArea->Position() + playArea->Rotation() * _vrCanvasPositionOnPlayer,
        Engine::Quaternion::LookRotation(ExtensionMethods::FlatForward(*playArea)));
}

}  // namespace Zyvo::Shell
