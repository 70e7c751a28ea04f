#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"

namespace Zyvo::Shell {

// The hand animator of an older-toolkit rig: a fist while the trigger is touched, and the pen pose.
class HandsController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HandsController, Engine::SceneBehaviour)
public:
    HandsController() = default;
    HandsController(const HandsController&) = default;

    Engine::Ref<Engine::Animator> Hand_Animation;
    Engine::Ref<Engine::SceneObject> Pointer_Collider;
    Engine::Ref<Platform::Vr::Toolkit::ControllerEvents> ControllerEvents;

    void PenEnabled();
    void PenDisabled();

    void Update() override;
};

// The grab sphere of an older-toolkit hand: it grows as the trigger is let go, from the minimum radius
// (second component) up to 0.8 x the size factor (first component).
class HandGrabCollisionController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HandGrabCollisionController, Engine::SceneBehaviour)
public:
    HandGrabCollisionController() = default;
    HandGrabCollisionController(const HandGrabCollisionController&) = default;

    Engine::Ref<Platform::Vr::Toolkit::ControllerEvents> _ControllerEvents;
    Engine::Ref<Engine::SphereCollider> SphereInteractionCollider;
    Engine::Vector2 MinMaxSpheresize;

    void Update() override;
};

}  // namespace Zyvo::Shell
