#pragma once

#include "app/shell/ControllerMeshHandler.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Animator.hpp"
#include "platform/vr/ControllerInput.hpp"
#include "platform/vr/HandController.hpp"

namespace Zyvo::Shell {

// Poses the local hand model from the controller: grip, pointing finger and thumb, and while the controller
// model is shown ("Pose" 3) the thumb on the buttons, grip and stick.
class ZyvoHandController : public Platform::Vr::HandController {
    ZYVO_COMPONENT(ZyvoHandController, Platform::Vr::HandController)
public:
    static constexpr int HoldingControllerPose = 3;

    ZyvoHandController() = default;
    ZyvoHandController(const ZyvoHandController&) = default;

    Engine::Ref<ControllerMeshHandler> controllerMeshHandler;
    Engine::Ref<Platform::Vr::ControllerInput> proxyInput;
    // The hand model's animator; the first one below the object when not set.
    Engine::Ref<Engine::Animator> HandAnimator;

    ControllerMeshHandler* GetControllerMeshHandler() const { return controllerMeshHandler.Get(); }

    void Start() override;
    void Update() override;
    void UpdateAnimationStates() override;
};

}  // namespace Zyvo::Shell
