#pragma once

#include "core/NotCopied.hpp"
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

    void Awake() override;

protected:
    MouseState& GetMousePointerEventData(int id) override;

private:
    // Made in Awake; a copy makes its own.
    NotCopied<Engine::Ref<Engine::Camera>> _caster;
    NotCopied<bool> _wasPressed;
};

}  // namespace Zyvo::Vr
