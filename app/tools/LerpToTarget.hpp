#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Tools {

// Eases the object toward a target: each frame closes frame time / duration of the remaining gap.
class LerpToTarget : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(LerpToTarget, Engine::SceneBehaviour)
public:
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    bool _isActive = false;
    Engine::Ref<Engine::Transform> _target;
    bool _lerpToPosition = false;
    bool _lerpToRotation = false;
    float _lerpDuration = 2;

    void Update() override;
};

}  // namespace Zyvo::Tools
