/*
 * Turns the board towards the local player's pivot each frame and moves it part of the way to its
 * target plus offset. With no player it keeps its rotation, and with no target its position.
 */
#include "app/steps/DynamicInstructionBoard.hpp"

#include <algorithm>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"

namespace Zyvo::Work {

void DynamicInstructionBoard::ToggleInstruction(bool show) { GetSceneObject().SetActive(show); }

void DynamicInstructionBoard::SetPositionInObject(Engine::Transform* target, Engine::Vector3 offset) {
    _target = target;
    _relativePosition = offset;
    if (target) GetTransform().SetPosition(target->Position() + offset);
}

void DynamicInstructionBoard::Update() {
    Engine::Transform& own = GetTransform();
    Shell::CollabConnectedEntityBase* player = Shell::CollabConnectedEntityBase::_LOCALPLAYERINSTANCE();
    if (Engine::Transform* pivot = player ? player->PivotTransform() : nullptr) own.LookAt(*pivot);
    if (Engine::Transform* target = _target.Get()) {
        // At speed 10 a frame of 0.02 s closes 0.2 of the remaining gap. A frame of 0.15 s would
        // give 1.5 and overshoot, so the fraction is capped at 1.
        float fraction = std::clamp(_followSpeed * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
        Engine::Vector3 goal = target->Position() + _relativePosition;
        own.SetPosition(own.Position() + (goal - own.Position()) * fraction);
    }
}

}  // namespace Zyvo::Work
