/*
 * Adds the teleport flag to the listed objects once, at start, keeping the flags they already
 * have.
 */
#include "app/shell/VRCanTeleportOnAssigner.hpp"

#include "app/shell/ReviewToolServices.hpp"
#include "engine/Console.hpp"

namespace Zyvo::Shell {

void VRCanTeleportOnAssigner::Start() {
    // Not retried, so the registry must be registered before this runs.
    IObjectDataManager* registry = IObjectDataManager::Registered();
    if (!registry) {
        Engine::Console::LogWarning("No model-object registry: the teleport targets are not marked.", this);
        return;
    }
    for (const auto& object : _canTeleportOnObjects) {
        if (Engine::SceneObject* target = object.Get())
            registry->AddParameterFlags(*target, ParameterFlags::CanTeleportOn);
    }
}

}  // namespace Zyvo::Shell
