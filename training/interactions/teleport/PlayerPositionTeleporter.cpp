/*
 * Looks up a registry object by identifier, asks the shared teleporter to put the player at its
 * pose, then gives an optional root the same pose. _currentTeleportPoint remembers the last
 * accepted target, so a repeated request for that object ends early.
 */
#include "training/interactions/teleport/PlayerPositionTeleporter.hpp"

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"
#include "training/runtime/DocentraSDKReferenceManager.hpp"

namespace Zyvo::Interactions {

void PlayerPositionTeleporter::TeleportToPoint(const std::string& id) {
    auto objects = Training::DocentraSDKObject::GetDocentraSDKObjects(id);
    Training::DocentraSDKObject* target = nullptr;
    if (objects) {
        for (const auto& entry : *objects) {
            // A listed reference can be empty, so the first one that still holds an object wins.
            if ((target = entry.Get())) break;
        }
    }
    if (!target) {
        Engine::Console::LogException(
            Zyvo::Exception("Trying to teleport with PlayerPositionTeleporter but no "
                            "DocentraSDKObject with ID " +
                            id + " was found."),
            this);
        return;
    }
    if (target == _currentTeleportPoint.Get()) {
        Engine::Console::Log("Already at teleport position with ID " + id, this);
        return;
    }
    Training::DocentraSDKReferenceManager* references = Training::DocentraSDKReferenceManager::INSTANCE();
    // The cast gives null for a teleporter of another type; the request then ends without a log
    // entry, unlike an unknown identifier.
    auto* teleporter = references ? dynamic_cast<ZyvoTeleporter*>(references->Teleporter()) : nullptr;
    const Engine::Transform& at = target->GetTransform();
    // A refused request leaves the learner where they are, so it must not count as having arrived.
    if (!teleporter || !teleporter->Teleport(at.Position(), at.Rotation(), false)) return;
    _currentTeleportPoint = target;
    if (Engine::Transform* root = _moveableTransformRoot.Get())
        root->SetPositionAndRotation(at.Position(), at.Rotation());
}

}  // namespace Zyvo::Interactions
