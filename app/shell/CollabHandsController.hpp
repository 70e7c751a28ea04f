#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Animator.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Shell {

enum class HandSide { Left = 0, Right = 1 };

// Poses one hand of a networked VR player from the controller of its side: a fist from the grip, the grip
// strength, a pointing finger (with its collider) from the trigger. Only the owning client (or one outside a
// room) drives it.
class CollabHandsController : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(CollabHandsController, Platform::Room::NetworkBehaviour)
public:
    CollabHandsController() = default;

    Engine::Ref<Engine::Animator> _handAnimation;
    Engine::Ref<Engine::SceneObject> _pointerCollider;
    HandSide _HandSide = HandSide::Left;

    Engine::Animator* Animator() const { return _handAnimation.Get(); }
    Engine::SceneObject* PointerCollider() const { return _pointerCollider.Get(); }

    // A marker pen was taken / put down.
    void PenEnabled();
    void PenDisabled();
    // The finger points (a showroom button the finger touches).
    void pointToWatch();
    // A closed fist that input no longer opens, and back.
    void FistEnabled();
    void FistDisabled();

    void Update() override;

private:
    bool DrivenHere() const;
    void SetPointerCollider(bool active);
};

}  // namespace Zyvo::Shell
