#pragma once

#include "app/shell/CollabHandsController.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Button.hpp"

namespace Zyvo::Collaboration {

// A collider a player's pointer can click: the front ends' pointers call TriggerEvent.
class PlayerPointerTrigger : public Engine::SceneBehaviour, public Shell::IPlayerPointerTrigger {
    ZYVO_COMPONENT(PlayerPointerTrigger, Engine::SceneBehaviour)
public:
    Zyvo::Event<> OnPlayerClick;
    void TriggerEvent() override { OnPlayerClick.Raise(); }
};

// A pointer click presses the UI button: its listeners run as for an ordinary click.
class UiBtnPlayerPointerTrigger : public PlayerPointerTrigger {
    ZYVO_COMPONENT(UiBtnPlayerPointerTrigger, PlayerPointerTrigger)
public:
    Engine::Ref<Engine::Button> _button;
    void Awake() override;
    void InvokeBtn();
};

// A valve that can be turned but not moved: its local position is put back after every frame's updates.
class KeepValveInPlace : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(KeepValveInPlace, Engine::SceneBehaviour)
public:
    Engine::Vector3 _startLocalPos;
    void Awake() override;
    void LateUpdate() override;
};

// The tests the showroom's buttons apply to a collider that touches them.
namespace ShowroomContact {
// The hands controller on the collider's object or its nearest ancestor that has one; null when none.
Shell::CollabHandsController* HandContact(const Engine::Collider& other);
// A hand contact makes that hand point; it counts only for this client's own finger pointer collider.
bool OwnFingerPress(const Engine::Collider& other);
}  // namespace ShowroomContact

}  // namespace Zyvo::Collaboration
