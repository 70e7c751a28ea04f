#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/shell/ReviewToolServices.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/Transform.hpp"
#include "engine/Vector3.hpp"
#include "engine/Vector4.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Collaboration {
class CollabInteractableObject;
class CollabNetworkManager;
}  // namespace Zyvo::Collaboration

namespace Zyvo::Tools {

class CameraTools;

// The review tools' scene singleton (the first one created): the cross-section planes and spheres that every
// member of the room holds in the same order, and the camera tool, photos and views of `CameraTools` beside
// it. Creations and removals are buffered calls on the manager's view, relayed by the server, so every
// member, later joiners too, applies them in one order; a tool is named on the wire by its index. Once per
// frame the placed tools' poses go to the renderer as global shader values: slot 0 as "_PlanePosition",
// "_PlaneNormal", "_SpherePosition" and "_SphereRadius", slot i > 0 with i appended to those names.
class ToolsManager : public Platform::Room::NetworkBehaviour, public Shell::IToolsManager {
    ZYVO_COMPONENT(ToolsManager, Platform::Room::NetworkBehaviour)
public:
    ToolsManager() = default;

    static ToolsManager* INSTANCE() { return _instance.Get(); }

    static constexpr Engine::Vector4 ParkedPosition{0, -10, 0, 0};
    static constexpr float ParkedRadius = 0.5f;

    Zyvo::Event<> OnAddCullPlane_;
    Zyvo::Event<> OnAddCullSphere_;
    Zyvo::Event<> OnRemoveCullPlane_;
    Zyvo::Event<> OnRemoveCullSphere_;

    // Set in the scene: the tool blueprints (each with a CollabInteractableObject and a room view) and the
    // most tools of each kind.
    Engine::Ref<Engine::SceneObject> _cullSphereBlueprint;
    Engine::Ref<Engine::SceneObject> _cullPlaneBlueprint;
    std::int32_t _maxCullerSpheres = 2;
    std::int32_t _maxCullerPlanes = 2;

    NotCopied<std::vector<Engine::Ref<Engine::Transform>>> _cullSpheres;
    NotCopied<std::vector<Engine::Vector4>> _spherePositions;
    NotCopied<std::vector<float>> _sphereRadiuses;
    NotCopied<std::vector<Engine::Ref<Collaboration::CollabInteractableObject>>> _cullPlanes;
    NotCopied<std::vector<Engine::Vector4>> _planePositions;
    NotCopied<std::vector<Engine::Vector4>> _planeRotations;

    bool IsInitialized() const { return _isInitialized; }
    std::int32_t MaxSpheres() const { return _maxCullerSpheres; }
    std::int32_t MaxPlanes() const { return _maxCullerPlanes; }

    // ---- the shell's calls
    int CullPlaneCount() const override { return static_cast<int>(_cullPlanes.size()); }
    int CullSphereCount() const override { return static_cast<int>(_cullSpheres.size()); }
    Zyvo::Event<>& OnAddCullPlane() override { return OnAddCullPlane_; }
    Zyvo::Event<>& OnRemoveCullPlane() override { return OnRemoveCullPlane_; }
    Zyvo::Event<>& OnAddCullSphere() override { return OnAddCullSphere_; }
    Zyvo::Event<>& OnRemoveCullSphere() override { return OnRemoveCullSphere_; }
    void InstantiateCullPlane(Engine::Vector3 position, Engine::Quaternion rotation,
                              Engine::Vector3 scale) override;
    void InstantiateCullSphere(Engine::Vector3 position, Engine::Quaternion rotation,
                               Engine::Vector3 scale) override;
    void RemoveCullPlane(int index) override;
    void RemoveCullPlane(Engine::SceneObject& object) override;
    void RemoveCullSphere(int index) override;
    void RemoveCullSphere(Engine::SceneObject& object) override;
    void RemoveAllCulling() override;

    // This member only.
    void ShowCulling(bool show);
    void RegisterPlane(Engine::SceneObject& object);
    void RegisterSphere(Engine::SceneObject& object);
    void UnregisterPlane(Engine::SceneObject& object);
    void UnregisterSphere(Engine::SceneObject& object);

    // ---- call handlers (every member)
    void RelayInstantiateCullPlane(std::int32_t viewID, Engine::Vector3 position, Engine::Quaternion rotation,
                                   Engine::Vector3 scale);
    void RelayInstantiateCullSphere(std::int32_t viewID, Engine::Vector3 position,
                                    Engine::Quaternion rotation, Engine::Vector3 scale);
    void RelayRemoveCullPlane(std::int32_t planeID);
    void RelayRemoveCullSphere(std::int32_t sphereID);

    // ---- life cycle
    void Initialize();
    void CrossSectionInitialize();
    void CrossSectionUpdate();
    void OnJoinedRoom();
    void OnLeftRoom();

    // ---- the camera tool, photos and views, kept by the CameraTools beside the manager
    CameraTools* Camera() const;
    Shell::IVRCameraController* LocalCameraTool() const override;
    void ToggleCameraTool() override;
    bool CameraToolShown() const override;
    void SavePlayerView(Shell::CollabConnectedEntityBase& player) override;
    Zyvo::Event<>& OnViewCreated() override;
    std::shared_ptr<Shell::TextureList> LocalPhotos() const override;
    std::shared_ptr<Shell::TextureList> ViewThumbnails() const override;
    const std::vector<Shell::View>& Views() const override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Collaboration::CollabNetworkManager* RoomManager() const;
    Engine::SceneObject* CreateTool(const Engine::Ref<Engine::SceneObject>& blueprint, std::int32_t viewID,
                                    Engine::Vector3 position, Engine::Quaternion rotation,
                                    Engine::Vector3 scale);
    void SendCreation(std::string_view method, Engine::Vector3 position, Engine::Quaternion rotation,
                      Engine::Vector3 scale);
    void ParkSpheres();
    void ParkPlanes();
    void PublishSpheres() const;
    void PublishPlanes() const;
    // Destroys this member's copies and empties both lists.
    void ClearTools();

    NotCopied<bool> _isInitialized;
    Zyvo::Event<> _noViewCreated;
    NotCopied<Engine::Ref<Collaboration::CollabNetworkManager>> _roomManager;
    inline static Engine::StaticInstance<ToolsManager> _instance;
};

}  // namespace Zyvo::Tools
