#pragma once

#include "app/shell/ui/BaseUIController.hpp"
#include "app/shell/ui/DarkRoom.hpp"
#include "core/NotCopied.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Shell {

// The UI controller of the VR front end: the local VR player's wrist menu becomes the root menu on each room
// join; a dark room under the headset follows the loading screen, and the VR canvas follows the play area
// while any panel of the main panel is shown.
class VR_UIController : public BaseUIController {
    ZYVO_COMPONENT(VR_UIController, BaseUIController)
public:
    VR_UIController() = default;

    Engine::Ref<Engine::Transform> _vrCanvasParentTransform;
    // The canvas offset in the play area's frame.
    Engine::Vector3 _vrCanvasPositionOnPlayer;
    Engine::Ref<DarkRoom> _darkroomBlueprint;
    // Created by Initialize.
    NotCopied<Engine::Ref<DarkRoom>> _darkroom;

    // Binds the join handler, then creates the dark room under the headset with the template's local pose.
    void Initialize() override;
    // The root menu and the wrist menu become the local VR player's wrist menu; without a local VR player
    // (a replay, or a set-up error) both stay as they are.
    void SetWristMenuAsRoot();
    void ShowHideLoadingScreen(bool show) override;
    void FadeInitializeScreen(float fade) override;

    void Update() override;
    void OnDestroy() override;
};

}  // namespace Zyvo::Shell
