#pragma once

#include "engine/SceneBehaviour.hpp"

namespace Zyvo::Work {

// A trigger below the work area: a part that falls into it is held in place again and returned to its reset
// pose for the whole room.
class ItemRespawnTrigger : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ItemRespawnTrigger, Engine::SceneBehaviour)
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zyvo::Work
