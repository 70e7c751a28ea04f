#pragma once

#include "app/shell/SpectatorMode.hpp"
#include "core/NotCopied.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector2.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Camera.hpp"

namespace Zyvo::Shell {

class CollabStandalonePlayer;

// Moves the camera rig of a user without a headset (rig root, camera pivot, camera) by the bound local
// player's spectator mode: free flight, orbiting a VR player from its spectator points, or riding in its head
// with the network's steps smoothed out. Subclasses supply the turning and moving input. Only the mobile
// controller becomes INSTANCE.
class NonXRController : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(NonXRController, Engine::SceneBehaviour)
public:
    // The default rig, set in the scene.
    Engine::Ref<Engine::SceneObject> _cameraRigRoot;
    Engine::Ref<Engine::Transform> _cameraPivot;
    Engine::Ref<Engine::Camera> _camera;

    static NonXRController* INSTANCE() { return _instance.Get(); }

    // The active rig.
    Engine::Camera* NonVRPlayerCamera() const { return _nonVRPlayerCamera.Get(); }
    Engine::Transform* CameraPivot() const { return _activePivot.Get(); }
    Engine::SceneObject* RigRoot() const { return _rigRoot.Get(); }
    // The active camera's transform, or null.
    Engine::Transform* CameraTransform() const;
    CollabStandalonePlayer* SpectatorBehaviour() const;

    virtual float PlayerRotationMultiplier() const = 0;
    virtual float PlayerMovementMultiplier() const = 0;
    // Free and third person level the default pivot's roll.
    virtual void OnSpectatorModeSwitched(SpectatorMode mode);
    void Update() override;
    void OnDestroy() override;
    virtual void UpdateRotation() = 0;
    virtual void UpdatePosition() = 0;

    // Binds the own standalone player and takes the default rig; nothing for another user's player.
    void Initialize(CollabStandalonePlayer& spectator);
    // Deactivates the current rig root and activates the new rig; the bound player takes its pivot and
    // camera.
    void SetRig(Engine::SceneObject* rigRoot, Engine::Transform* cameraPivot, Engine::Camera* camera);
    void ResetRig() { SetRig(_cameraRigRoot.Get(), _cameraPivot.Get(), _camera.Get()); }
    void UpdateMovement();
    // Yaw by dx, pitch by -dy (times the rotation multiplier), pitch kept within 79 degrees.
    void UpdateRotation(Engine::Vector2 difference);
    // Moves the active pivot along the camera's axes by frame time x the movement multiplier.
    void UpdatePosition(Engine::Vector3 direction);
    float UpdateRotation(Engine::Quaternion rotation);
    void UpdateRotation(float angle);

protected:
    NonXRController() = default;

    // Sets INSTANCE.
    void TakeInstance() { _instance.Set(this); }

private:
    void FollowSpectatedHead(const Engine::Transform& pivot);

    NotCopied<Engine::Ref<CollabStandalonePlayer>> _spectatorBehaviour;
    NotCopied<Engine::Vector3> _lastSpectatedPlayerPosition;
    NotCopied<Engine::Vector3> _mostRecentSpectatedPlayerPosition;
    NotCopied<Engine::Quaternion> _lastSpectatedPlayerRotation;
    NotCopied<Engine::Quaternion> _mostRecentSpectatedPlayerRotation;
    NotCopied<float> _timeSinceSpectatedPlayerRotationUpdate;
    NotCopied<float> _timeSinceSpectatedPlayerPositionUpdate;
    NotCopied<Engine::Ref<Engine::Camera>> _nonVRPlayerCamera;
    NotCopied<Engine::Ref<Engine::Transform>> _activePivot;
    NotCopied<Engine::Ref<Engine::SceneObject>> _rigRoot;

    inline static Engine::StaticInstance<NonXRController> _instance;
};

}  // namespace Zyvo::Shell
