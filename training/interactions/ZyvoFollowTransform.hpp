#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Interactions {

// Makes its object follow a target's position and rotation, at once or smoothly; with simulated gravity a
// smoothly following object never stays above the target's height.
class ZyvoFollowTransform : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ZyvoFollowTransform, Engine::SceneBehaviour)
public:
    ZyvoFollowTransform() = default;
    ZyvoFollowTransform(const ZyvoFollowTransform& other) = default;

    Engine::Ref<Engine::Transform> FollowTarget;
    bool _MatchPosition = true;
    bool _MatchRotation = true;
    bool _LerpPosition = false;
    bool _LerpRotation = false;
    bool _SimulateGravity = false;
    // Per second.
    float _LerpSpeedPosition = 2;
    float _LerpSpeedRotation = 2;

    void Update() override;
};

}  // namespace Zyvo::Interactions
