#pragma once

#include "app/shell/CollabConnectedEntityBase.hpp"
#include "core/NotCopied.hpp"

namespace Zyvo::Shell {

// A HoloLens user: the pivot follows the mixed-reality camera on the own client. It does not teleport.
class CollabHololensPlayer : public CollabConnectedEntityBase {
    ZYVO_COMPONENT(CollabHololensPlayer, CollabConnectedEntityBase)
public:
    CollabHololensPlayer() = default;

    Engine::Ref<Engine::SceneObject> _headMeshObject;

    void TryAssignReferences();
    void TeleportToPlayer(CollabConnectedEntityBase&, Engine::Vector3) override {}
    void TeleportToView(const Shell::View&) override {}

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    NotCopied<Engine::Ref<Engine::Transform>> _headTransform;
};

}  // namespace Zyvo::Shell
