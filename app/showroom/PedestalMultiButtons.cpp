/*
 * A press on a pedestal button becomes a room call carrying that button's value, and the size tool
 * moves in the call's handler, not at the press. Awake registers the handler and Start hooks up
 * the buttons, so the two sides meet only in MoveObjectToPositionCall. There one coroutine slides
 * the tool while a second one holds the cooldown flag that gates the next call.
 */
#include "app/showroom/PedestalMultiButtons.hpp"

#include <algorithm>
#include <cmath>

#include "app/collaboration/RoomCalls.hpp"
#include "app/showroom/ShowroomButtonInput.hpp"
#include "engine/Time.hpp"
#include "platform/room/NetworkView.hpp"
#include "training/interactions/TriggerCollisionEventPasser.hpp"

namespace Zyvo::Collaboration {

using Relay = Interactions::ZyvoTrekorer::TriggerCollisionEventPasser;

void PedestalMultiButtons::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::MoveObjectToPositionCall), *this,
                           &PedestalMultiButtons::MoveObjectToPositionCall);
}

void PedestalMultiButtons::Start() {
    const std::pair<Engine::SceneObject*, float> buttons[] = {
        {_50Btn.Get(), _50Value},   {_80Btn.Get(), _80Value},   {_100Btn.Get(), _100Value},
        {_150Btn.Get(), _150Value}, {_200Btn.Get(), _200Value}, {_250Btn.Get(), _250Value},
        {_300Btn.Get(), _300Value}};
    for (const auto& [button, value] : buttons) {
        if (!button) continue;
        // The value is captured by copy because the button array is gone once Start returns.
        auto send = [this, value] {
            View()->Call(RoomCalls::MoveObjectToPositionCall, Platform::Room::CallTarget::AllViaServer,
                         value);
        };
        if (auto* pointer = button->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.Add(this, "Size", send);
        if (auto* relay = button->GetComponent<Relay>())
            relay->OnTriggerEnterEvent.Add(this, "Size", [send](Engine::Collider& other, auto&) {
                if (ShowroomContact::OwnFingerPress(other)) send();
            });
    }
}

void PedestalMultiButtons::OnDestroy() {
    for (Engine::SceneObject* button : {_50Btn.Get(), _80Btn.Get(), _100Btn.Get(), _150Btn.Get(),
                                        _200Btn.Get(), _250Btn.Get(), _300Btn.Get()}) {
        if (!button) continue;
        if (auto* pointer = button->GetComponent<PlayerPointerTrigger>())
            pointer->OnPlayerClick.RemoveAll(this);
        if (auto* relay = button->GetComponent<Relay>()) relay->OnTriggerEnterEvent.RemoveAll(this);
    }
}

void PedestalMultiButtons::MoveObjectToPositionCall(float endValue) {
    if (isOnCooldown || !_sizeTool) return;
    // The cooldown can end before a long slide does. At speed 2 a move from 0 to 3 takes 1.5
    // seconds, so a call after one second stops it near 2 and starts from there; two running
    // slides would both write z.
    StopCoroutine(_moveRoutine);
    const float start = _sizeTool->LocalPosition().z;
    // The travel time follows the distance in either direction.
    const float duration = _moveSpeed > 0 ? std::abs(start - endValue) / _moveSpeed : 0;
    _moveRoutine = StartCoroutine(Move(start, endValue, duration));
    isOnCooldown = true;
    _cooldownRoutine = StartCoroutine(Cooldown());
}

Engine::Coroutine PedestalMultiButtons::Move(float start, float endValue, float duration) {
    auto setZ = [this](float z) {
        if (!_sizeTool) return;
        Engine::Vector3 local = _sizeTool->LocalPosition();
        local.z = z;
        _sizeTool->SetLocalPosition(local);
    };
    // A duration of 0, from a speed of zero or less or a tool already in place, skips the loop and
    // with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::deltaTime()) {
        setZ(start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (endValue - start));
        co_await Engine::NextFrame();
    }
    // The loop ends without writing its last step, so this lands the tool exactly on the value.
    setZ(endValue);
}

Engine::Coroutine PedestalMultiButtons::Cooldown() {
    co_await Engine::WaitForSeconds(CooldownSeconds);
    isOnCooldown = false;
}

}  // namespace Zyvo::Collaboration
