#pragma once

#include <vector>

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "app/shell/CollabHandsController.hpp"
#include "core/NotCopied.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Vector3.hpp"

namespace Zyvo::Shell {

// A VR headset user. The own client copies the rig's head and controller poses onto the avatar's pivot and
// hands each frame and teleports the rig to other players and saved views; on the other clients it is the
// avatar that standalone users can watch from its spectator points.
class CollabVRPlayer : public CollabConnectedEntityBase {
    ZYVO_COMPONENT(CollabVRPlayer, CollabConnectedEntityBase)
public:
    CollabVRPlayer() = default;

    Engine::Ref<Engine::SceneObject> _headMeshObject;
    Engine::Ref<Engine::SceneObject> _leftControllerObject;
    Engine::Ref<Engine::SceneObject> _rightControllerObject;
    Engine::Ref<CollabHandsController> _leftHandsController;
    Engine::Ref<CollabHandsController> _rightHandsController;
    // The VR root menu on the wrist (a WristMenu).
    Engine::Ref<Engine::Component> _wristMenu;
    std::vector<Engine::Ref<Engine::Transform>> _spectatorPoints;

    Engine::SceneObject* HeadObject() const { return _headMeshObject.Get(); }
    CollabHandsController* LeftHandsController() const { return _leftHandsController.Get(); }
    CollabHandsController* RightHandsController() const { return _rightHandsController.Get(); }
    template <class Menu = Engine::Component>
    Menu* WristMenu() const {
        return dynamic_cast<Menu*>(_wristMenu.Get());
    }
    const std::vector<Engine::Ref<Engine::Transform>>& SpectatorPoints() const { return _spectatorPoints; }

    // The eye height above the player's origin: (0, pivot height - object height, 0).
    Engine::Vector3 PlayerHeight() const;
    // Takes the rig's head and controllers when this is the own player (or outside a room) and the rig
    // exists.
    void TryAssignReferences();
    void SetHeadVisible();
    // The play-area rotation that leaves the user facing `targetRotation`'s horizontal direction (zero
    // offset) or back toward the target (from the offset).
    Engine::Quaternion GetTeleportRotation(Engine::Quaternion targetRotation, Engine::Vector3 offset) const;
    // The remote call "SpawnTeleportParticleOnNetwork": a teleport particle from start looking at end.
    void SpawnTeleportParticleOnNetwork(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color);

    void TeleportToPlayer(CollabConnectedEntityBase& target, Engine::Vector3 offset) override;
    void TeleportToView(const Shell::View& view) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetWristMenuActive(bool active);
    // The local user is the session's instructor: the launch statement's actor is its context instructor.
    static bool LocalUserIsInstructor();

    NotCopied<Engine::Ref<Engine::Transform>> _leftControllerTransform;
    NotCopied<Engine::Ref<Engine::Transform>> _rightControllerTransform;
    NotCopied<Engine::Ref<Engine::Transform>> _headTransform;
};

}  // namespace Zyvo::Shell
