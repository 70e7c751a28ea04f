#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Vector2.hpp"
#include "platform/xr/KeyCode.hpp"

namespace Zyvo::Shell {

// A fly camera for a scene object: smoothed mouse look (turning a character body instead, when one is set)
// and W A S D movement in the object's own space.
class CombinedMouseLookAndCameraMove : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CombinedMouseLookAndCameraMove, Engine::SceneBehaviour)
public:
    CombinedMouseLookAndCameraMove() = default;
    CombinedMouseLookAndCameraMove(const CombinedMouseLookAndCameraMove&) = default;

    // Degrees; a component of 360 or more does not clamp.
    Engine::Vector2 clampInDegrees{360, 180};
    bool lockCursor = false;
    Engine::Vector2 sensitivity{2, 2};
    Engine::Vector2 smoothing{3, 3};
    Engine::Vector2 targetDirection;
    Engine::Vector2 targetCharacterDirection;
    Engine::Ref<Engine::SceneObject> characterBody;
    float speed = 5;
    Platform::Xr::KeyCode fwdKey = Platform::Xr::KeyCode::W;
    Platform::Xr::KeyCode leftKey = Platform::Xr::KeyCode::A;
    Platform::Xr::KeyCode backKey = Platform::Xr::KeyCode::S;
    Platform::Xr::KeyCode rightKey = Platform::Xr::KeyCode::D;

    Engine::Vector2 MouseAbsolute() const { return _mouseAbsolute; }

    void Start() override;
    void Update() override;

private:
    Engine::Vector2 _mouseAbsolute;
    Engine::Vector2 _smoothMouse;
};

}  // namespace Zyvo::Shell
