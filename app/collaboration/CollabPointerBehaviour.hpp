#pragma once

#include <vector>

#include "app/collaboration/PointerBehaviour.hpp"
#include "app/shell/CollaborationServices.hpp"
#include "core/NotCopied.hpp"
#include "engine/Layers.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {

// The laser pointer of a player that every member sees. The owner has the beam spawned on every member
// (buffered, so later joiners get it too); every member casts each player's ray itself each frame, colours
// and sizes that player's beam from the hit and highlights the interactable it points at. Only showing and
// hiding the beam travels, on behalf of the owner, who shows it while any reason flag is set.
class CollabPointerBehaviour : public Platform::Room::NetworkBehaviour, public Shell::ICollabPointer {
    ZYVO_COMPONENT(CollabPointerBehaviour, Platform::Room::NetworkBehaviour)
public:
    static constexpr float MaxRayLength = 100;

    CollabPointerBehaviour() = default;

    // Set in the scene.
    Engine::Ref<PointerBehaviour> _pointerBlueprint;
    Engine::Ref<Engine::Transform> _directionPointerTransform;
    Engine::LayerMask _pointerLayerMask = Engine::LayerMask::Everything();
    Engine::Color _normalColor{1, 1, 1, 1};
    Engine::Color _hitColor{0, 1, 0, 1};

    // Kept at run time; a copy starts without a beam.
    NotCopied<Engine::Ref<PointerBehaviour>> _pointer;
    NotCopied<std::vector<Engine::Ref<Engine::MeshRenderer>>> _pointerRenderers;
    NotCopied<bool> _showPointer;
    NotCopied<Engine::Ref<Engine::SceneObject>> _lastPointedObject;
    NotCopied<bool> _isHit;
    NotCopied<Engine::RaycastHit> _raycastHit;
    NotCopied<Shell::HighlightInteractionFlags, Shell::HighlightInteractionFlags::None> _showPointerFlags;
    NotCopied<Engine::Color> _currentColor;
    NotCopied<float> _currentLength;

    Engine::Transform* DirectionPointerTransform() const override { return _directionPointerTransform.Get(); }
    Engine::Transform* GetDirectionTransform() const { return _directionPointerTransform.Get(); }
    bool IsPointerShowing() const { return _showPointer; }
    bool IsHit() const override { return _isHit; }
    const Engine::RaycastHit& RaycastHit() const override { return _raycastHit; }

    // Owner only.
    void ShowPointer(Shell::HighlightInteractionFlags flags) override;
    void HidePointer(Shell::HighlightInteractionFlags flags) override;

    // Call handlers.
    void SpawnOnNetwork(Engine::Vector3 pos, Engine::Quaternion rot, int32_t id1);
    void ShowHidePointer(bool show);
    // A beam at the origin without a view id and without traffic.
    void SpawnPointer() { SpawnOnNetwork(Engine::Vector3(), Engine::Quaternion::Identity(), 0); }

    void HandleRaycast();
    void UpdatePointer();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ForgetPointedObject();
};

}  // namespace Zyvo::Collaboration
