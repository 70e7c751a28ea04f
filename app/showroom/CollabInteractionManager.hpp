#pragma once

#include <vector>

#include "app/collaboration/CollabInteractableObjectBase.hpp"
#include "app/collaboration/CollabNetworkManager.hpp"
#include "app/collaboration/IHiddenObjectList.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "app/shell/VRInteractionManager.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/vr/PlayerController.hpp"
#include "platform/vr/toolkit/ControllerEvents.hpp"
#include "training/interactions/teleport/ZyvoTeleporter.hpp"

namespace Zyvo::Collaboration {

// The room's shared manipulations that every front end uses: the remote grab that pulls a networked
// interactable along the user's pointer (VR) or camera ray (desktop and mobile), the list of hidden objects
// that the user shows again one by one, and the teleport particle every member sees in a VR player's colour.
// It moves objects locally; the interactables themselves carry the moves to the room.
class CollabInteractionManager : public Platform::Room::NetworkBehaviour,
                                 public Shell::ICollabInteractionManager,
                                 public IHiddenObjectList {
    ZYVO_COMPONENT(CollabInteractionManager, Platform::Room::NetworkBehaviour)
public:
    CollabInteractionManager() = default;

    // The first instance created; a later one leaves it unchanged.
    static CollabInteractionManager* INSTANCE() { return _instance.Get(); }

    static constexpr float RotationSpeed = 500;
    static constexpr float MaxVRBeamLength = 500;
    static constexpr float MaxDesktopBeamLength = 50;
    static constexpr float MinTeleportParticleDistance = 1.5f;

    NotCopied<Engine::Ref<CollabInteractableObjectBase>> _currentlyGrabbedObject;
    float _scrollSpeed = 6;
    float _scrollSleepThreshold = 0.1f;
    Engine::Ref<Engine::ParticleSystem> _teleportParticleBlueprint;
    float _scrollMultiplier = 3;
    NotCopied<Engine::CoroutineHandle> _tractorBeamRoutine;
    NotCopied<std::vector<Engine::Ref<CollabInteractableObjectBase>>> _hiddenObjectsList;
    Zyvo::Event<Shell::ICollabInteractableObject&> _onObjectVisibilityChanged;

    Zyvo::Event<Shell::ICollabInteractableObject&>& OnObjectVisibilityChanged() override {
        return _onObjectVisibilityChanged;
    }

    // Stops a running grab (without its end steps) and starts pulling `ooi`.
    void StartTractorBeam(CollabInteractableObjectBase& ooi, bool needGrip);
    void StartTractorBeam(Shell::ICollabInteractableObject& object, bool needGrip) override;
    void StopTractorBeam() override;
    bool TractorBeamRunning() const { return _tractorBeamRoutine.IsRunning(); }

    void AddHiddenObject(CollabInteractableObjectBase& obj) override;
    void RemoveHiddenObject(CollabInteractableObjectBase& obj) override;
    void UnhideObject(CollabInteractableObjectBase& targetObject);
    void UnhideLastObject() override;
    // The older toolkit's controller event: as above, but parts merged into an assembled ancestor are dropped
    // from the end of the list without being shown.
    void UnhideLastObject(Engine::Object* sender,
                          const Platform::Vr::Toolkit::ControllerInteractionEventArgs& e);
    void UnhideAllObjects() override;
    Engine::ParticleSystem* GetTeleportParticleBlueprint() const override {
        return _teleportParticleBlueprint.Get();
    }

    // On the first room joined: hooks the VR rig's grip and teleporter when there is a rig.
    void AssignVR_References();
    // The rig teleporter's OnTeleport: every member shows the particle from the local VR player's pivot.
    void SpawnTeleportParticle(Platform::Vr::PlayerController* playerController,
                               Interactions::ZyvoTeleporter& teleporter, Engine::Vector3 playerDestination);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine VRTractorBeam(Engine::Ref<CollabInteractableObjectBase> ooi, bool needGrip);
    Engine::Coroutine DesktopTractorBeam(Engine::Ref<CollabInteractableObjectBase> ooi);
    void UnhideFromEnd(bool skipMergedParts);

    inline static Engine::StaticInstance<CollabInteractionManager> _instance;
    // The sources of the handlers this component added, so that it removes them again.
    NotCopied<Engine::Ref<CollabNetworkManager>> _roomManager;
    NotCopied<Engine::Ref<Shell::VRInteractionManager>> _vrInteractionManager;
    NotCopied<Engine::Ref<Interactions::ZyvoTeleporter>> _teleporter;
};

}  // namespace Zyvo::Collaboration
