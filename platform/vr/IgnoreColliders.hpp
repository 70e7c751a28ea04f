#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"

namespace Zyvo::Platform::Vr {

// At start, the colliders on this object stop colliding with every enabled collider of the list.
class IgnoreColliders : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(IgnoreColliders, Engine::SceneBehaviour)
public:
    IgnoreColliders() = default;

    std::vector<Engine::Ref<Engine::Collider>> collidersToIgnore;

    void Start() override;
};

}  // namespace Zyvo::Platform::Vr
