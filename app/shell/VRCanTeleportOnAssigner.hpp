#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Shell {

// Marks the listed objects as teleport targets in the review tools' model-object flags.
class VRCanTeleportOnAssigner : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(VRCanTeleportOnAssigner, Engine::SceneBehaviour)
public:
    VRCanTeleportOnAssigner() = default;
    VRCanTeleportOnAssigner(const VRCanTeleportOnAssigner&) = default;

    std::vector<Engine::Ref<Engine::SceneObject>> _canTeleportOnObjects;

    void Start() override;
};

}  // namespace Zyvo::Shell
