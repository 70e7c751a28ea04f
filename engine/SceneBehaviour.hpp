#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Engine {

class Collider;
class Collision;

// The base of the system's own components. Besides the component lifecycle it gets Start (once, before its
// first update), the per-frame callbacks it overrides (only those are called), application and contact
// callbacks, and coroutines that stop with it.
class SceneBehaviour : public Behaviour {
    ZYVO_COMPONENT(SceneBehaviour, Behaviour)
public:
    // Which of FixedUpdate, Update and LateUpdate the class T overrides. A member that T redeclares with
    // narrower access cannot be named here and counts as overridden.
    template <class T>
    static constexpr std::uint32_t CallbackMaskFor() {
        std::uint32_t mask = CallbackNone;
        if constexpr (requires { &T::FixedUpdate; }) {
            if (!std::is_same_v<decltype(&T::FixedUpdate), void (SceneBehaviour::*)()>)
                mask |= CallbackFixedUpdate;
        } else {
            mask |= CallbackFixedUpdate;
        }
        if constexpr (requires { &T::Update; }) {
            if (!std::is_same_v<decltype(&T::Update), void (SceneBehaviour::*)()>) mask |= CallbackUpdate;
        } else {
            mask |= CallbackUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if (!std::is_same_v<decltype(&T::LateUpdate), void (SceneBehaviour::*)()>)
                mask |= CallbackLateUpdate;
        } else {
            mask |= CallbackLateUpdate;
        }
        return mask;
    }

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Called from the physics step for contacts of this object's colliders.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

    // Runs the routine at once up to its first wait; it then resumes in the frame loop until it ends, is
    // stopped, or this component is destroyed or its scene object deactivated. On an inactive object the
    // routine is not started and an error is logged.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

protected:
    SceneBehaviour() = default;
    SceneBehaviour(const SceneBehaviour&) = default;

private:
    friend class detail::Core;

    static constexpr int UpdateListCount = 3;
    // The frame loop's bookkeeping; a copy is in no list, not started and runs no coroutines.
    NotCopied<std::array<int, UpdateListCount>, -1, -1, -1> _listIndex;
    NotCopied<int, -1> _startIndex;
    NotCopied<bool> _started;
    NotCopied<std::uint32_t> _coroutineCount;
};

}  // namespace Zyvo::Engine
