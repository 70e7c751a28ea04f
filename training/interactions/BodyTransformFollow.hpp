#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Interactions {

// A simple avatar under the headset: the body follows the head's position and yaw, the head bone its pitch
// (within 45 degrees of level) and roll (within 70 degrees), and the safety shoes stay on the floor.
class BodyTransformFollow : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(BodyTransformFollow, Engine::SceneBehaviour)
public:
    BodyTransformFollow() = default;
    BodyTransformFollow(const BodyTransformFollow& other) = default;

    Engine::Ref<Engine::Transform> _headTransform;
    Engine::Vector3 _headModelOffset;
    Engine::Ref<Engine::Transform> _headModelBone;
    Engine::Ref<Engine::Transform> _bodyModelBone;
    Engine::Ref<Engine::SceneObject> _safetyShoes;

    void Update() override;

    // The head bone's pitch for a head pitch and its roll value for a head roll, both in [0, 360).
    static float BonePitch(float pitch);
    static float BoneRoll(float roll);
};

}  // namespace Zyvo::Interactions
