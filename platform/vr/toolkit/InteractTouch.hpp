#pragma once

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Platform::Vr::Toolkit {

class InteractableObject;

// A controller's touch: the interactable object whose collider (or a child collider) its trigger collider
// meets, the first one while several are touched.
class InteractTouch : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(InteractTouch, Engine::SceneBehaviour)
public:
    InteractTouch() = default;
    ~InteractTouch() override;

    InteractableObject* GetTouchedObject() const { return _touched.Get(); }
    // Stops touching the current object until its colliders leave and enter again.
    void ForceStopTouching();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    // Touch state; a copy starts touching nothing.
    NotCopied<Engine::Ref<InteractableObject>> _touched;
    NotCopied<Engine::Ref<InteractableObject>> _suppressed;
    NotCopied<int> _contacts;
};

}  // namespace Zyvo::Platform::Vr::Toolkit
