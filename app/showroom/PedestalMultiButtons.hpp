#pragma once

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// Seven size buttons on a pedestal slide its size tool along local z to the size's position, on every
// member; each member then ignores the stand's calls for a second.
class PedestalMultiButtons : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(PedestalMultiButtons, Platform::Room::NetworkBehaviour)
public:
    static constexpr float CooldownSeconds = 1;

    float _moveSpeed = 2;
    float _50Value = 0, _80Value = 0, _100Value = 0, _150Value = 0, _200Value = 0, _250Value = 0,
          _300Value = 0;
    Engine::Ref<Engine::Transform> _sizeTool;
    Engine::Ref<Engine::SceneObject> _50Btn, _80Btn, _100Btn, _150Btn, _200Btn, _250Btn, _300Btn;

    bool IsOnCooldown() const { return isOnCooldown; }
    bool IsMoving() const { return _moveRoutine.IsRunning(); }

    void MoveObjectToPositionCall(float endValue);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine Move(float start, float endValue, float duration);
    Engine::Coroutine Cooldown();

    Engine::CoroutineHandle _moveRoutine;
    Engine::CoroutineHandle _cooldownRoutine;
    bool isOnCooldown = false;
};

}  // namespace Zyvo::Collaboration
