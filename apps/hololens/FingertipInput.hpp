#pragma once

#include <vector>

#include "app/shell/ui/CustomTouchInput.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/Camera.hpp"

namespace Zyvo::Hololens {

// The wearer's fingertips on the touchable panels: the touch module acts while a fingertip is within its
// hover distance of a registered canvas, and gives the event system to the next module (the cursor's air
// tap) otherwise. While it acts the canvases raycast through its camera on the finger; else through the
// headset's.
class FingertipInput : public Shell::CustomTouchInput {
    ZYVO_COMPONENT(FingertipInput, Shell::CustomTouchInput)
public:
    FingertipInput() = default;

    // The canvases' event camera while no fingertip is near.
    Engine::Ref<Engine::Camera> _headsetCamera;
    std::vector<Engine::Ref<Engine::Transform>> _fingertips;

    void Awake() override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;

private:
    void SetEventCamera(Engine::Camera* camera);
};

}  // namespace Zyvo::Hololens
