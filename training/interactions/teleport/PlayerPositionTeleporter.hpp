#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "training/runtime/DocentraSDKObject.hpp"

namespace Zyvo::Interactions {

// A registry object that teleports the learner onto the registry object of a given identifier.
class PlayerPositionTeleporter : public Training::DocentraSDKObject {
    ZYVO_COMPONENT(PlayerPositionTeleporter, Training::DocentraSDKObject)
public:
    PlayerPositionTeleporter() = default;

    // Moved along with the learner; may be absent.
    Engine::Ref<Engine::Transform> _moveableTransformRoot;

    Training::DocentraSDKObject* CurrentTeleportPoint() const { return _currentTeleportPoint.Get(); }
    void TeleportToPoint(const std::string& id);

private:
    NotCopied<Engine::Ref<Training::DocentraSDKObject>> _currentTeleportPoint;
};

}  // namespace Zyvo::Interactions
