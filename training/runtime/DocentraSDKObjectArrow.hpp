#pragma once

#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Training {

class DocentraSDKObject;

// The pointer arrow that hovers above a highlighted DocentraSDKObject, pointing down at it.
class DocentraSDKObjectArrow : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(DocentraSDKObjectArrow, Engine::SceneBehaviour)
public:
    DocentraSDKObjectArrow() = default;
    DocentraSDKObjectArrow(const DocentraSDKObjectArrow&) = default;

    bool _useCurrentParentAsCenter = false;
    bool _keepLocalTransformation = false;
    Engine::Ref<Engine::Transform> _parentObjectTransform;
    float _distanceFromObjectCenter = 0.5f;
    Engine::Vector3 _localStartPos;
    Engine::Quaternion _localStartRotation = Engine::Quaternion::Identity();

    bool Initialized() const { return _initialized; }
    void Initialize(DocentraSDKObject& owner);
    // Shows the arrow, free of the object's turns, or hides it back under the centre.
    void Toggle(bool state);
    void Update() override;

private:
    bool _initialized = false;
};

}  // namespace Zyvo::Training
