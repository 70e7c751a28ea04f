#pragma once

#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"
#include "platform/vr/mixedreality/ObjectManipulator.hpp"

namespace Zyvo::Hololens {

// The HoloLens hand's air tap in a front end without hands: the left mouse button pressed where the cursor
// points, through the headset's camera, starts a manipulation of the manipulable object the ray finds (on the
// hit object or above it), and releasing it ends the manipulation. A press over a menu is the menu's.
class AirTap : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(AirTap, Engine::SceneBehaviour)
public:
    AirTap() = default;

    Engine::Ref<Engine::Camera> _camera;

    void Update() override;

private:
    // The manipulation under way; a copy starts without one.
    NotCopied<Engine::Ref<Platform::Vr::MixedReality::ObjectManipulator>> _manipulated;
};

}  // namespace Zyvo::Hololens
