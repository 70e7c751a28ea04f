#pragma once

#include <vector>

#include "core/NotCopied.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Shell {

// The touch highlight of an older-toolkit hand: a networked interactable whose collider (a direct child of
// it) the hand's trigger touches gets the Touch highlight until the hand leaves it again.
class HandGrabCollisionTrigger : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(HandGrabCollisionTrigger, Engine::SceneBehaviour)
public:
    HandGrabCollisionTrigger() = default;

    // The interactable touched last, or null.
    NotCopied<Engine::Ref<Engine::SceneObject>> lastTouchedObj;

    // The interactables touched now.
    std::vector<Engine::SceneObject*> TouchedObjects() const;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    struct Touch {
        Engine::Ref<Engine::SceneObject> object;
        int colliders = 0;
    };
    NotCopied<std::vector<Touch>> _touched;
};

}  // namespace Zyvo::Shell
