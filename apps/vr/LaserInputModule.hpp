#pragma once

#include "engine/Ref.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/ui/InputModules.hpp"

namespace Zyvo::Vr {

// The VR menus' input: the right-hand pointer's ray, which the VR interaction manager hands over each frame,
// points at the world-space canvases and its trigger presses. A camera that never draws sits on the ray and
// is every world canvas's event camera; the pointer is the middle of its picture.
class LaserInputModule : public Engine::StandaloneInputModule {
    ZYVO_COMPONENT(LaserInputModule, Engine::StandaloneInputModule)
public:
    LaserInputModule() = default;
    LaserInputModule(const LaserInputModule& other) : StandaloneInputModule(other) {}

    void Awake() override;

protected:
    MouseState& GetMousePointerEventData(int id) override;

private:
    Engine::Ref<Engine::Camera> _caster;
    bool _wasPressed = false;
};

}  // namespace Zyvo::Vr
