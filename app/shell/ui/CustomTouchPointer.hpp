#pragma once

#include <functional>

#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "platform/vr/ControllerInput.hpp"

namespace Zyvo::Shell {

class CustomTouchInput;

// A fingertip of the touch input: registers with the module while enabled and draws the cursor where it
// will touch, shrinking it by `_curve` of the relative hover distance.
class CustomTouchPointer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CustomTouchPointer, Engine::SceneBehaviour)
public:
    CustomTouchPointer() = default;

    Platform::Vr::ControllerHand ControllerSide = Platform::Vr::ControllerHand::Right;
    Engine::Ref<Engine::Transform> _eventCameraTransform;
    Engine::Ref<Engine::SceneObject> _cursor;
    Engine::Ref<Engine::Image> _cursorImage;
    Engine::Color _normalColor = Engine::Color::White();
    Engine::Color _pressedColor = Engine::Color::White();
    // From the hover distance relative to the module's (0 touching, 1 at the limit) to how much the cursor
    // shrinks; linear unless the scene sets another.
    std::function<float(float)> _curve = [](float t) { return t; };

    Engine::Transform* EventCameraTransform() const { return _eventCameraTransform.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    NotCopied<Engine::Ref<CustomTouchInput>> _inputSystem;
};

}  // namespace Zyvo::Shell
