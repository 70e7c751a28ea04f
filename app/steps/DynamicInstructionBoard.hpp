#pragma once

#include "app/steps/BaseInstructionBoard.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Work {

// A board that floats next to a scene object, follows it and turns towards the local player.
class DynamicInstructionBoard : public BaseInstructionBoard {
    ZYVO_COMPONENT(DynamicInstructionBoard, BaseInstructionBoard)
public:
    DynamicInstructionBoard() = default;

    float _followSpeed = 10;

    void ToggleInstruction(bool show) override;
    // Puts the board at target + offset at once and keeps following from there.
    void SetPositionInObject(Engine::Transform* target, Engine::Vector3 offset);
    Engine::Transform* Target() const { return _target.Get(); }
    Engine::Vector3 RelativePosition() const { return _relativePosition; }

    void Update() override;

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _relativePosition = Engine::Vector3::Zero();
};

}  // namespace Zyvo::Work
