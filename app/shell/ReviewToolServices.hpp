#pragma once

#include <memory>
#include <vector>

#include "app/shell/ParameterFlags.hpp"
#include "app/shell/ServiceSlot.hpp"
#include "core/Event.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector3.hpp"
#include "engine/graphics/Texture.hpp"

namespace Zyvo::Engine {
class SceneObject;
class Text;
}  // namespace Zyvo::Engine

namespace Zyvo::Shell {

class CollabConnectedEntityBase;

// What the shell calls of the review tools. The tools subsystem implements these and registers its singletons
// (`Register(this)` at creation, `Unregister(this)` at destruction).

// A saved camera view.
struct View {
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
};

// Textures the tools keep and the shell shows; shared, so textures added later show at the next refresh.
using TextureList = std::vector<Engine::Ref<Engine::Texture>>;

// The local player's camera tool (`VRCameraController`).
class IVRCameraController {
public:
    virtual ~IVRCameraController() = default;
    // A picture now (delay 0) or after a countdown written into the text once a second; ignored while a
    // picture, countdown included, is under way.
    virtual void TakeScreenshot(int delaySeconds, Engine::Text* countdownText) = 0;
    // Raised after a new picture was added to the tools manager's local photos.
    virtual Zyvo::Event<>& OnPictureTaken() = 0;
    virtual void ToggleRecording() = 0;
};

// The review tools' scene singleton (`ToolsManager.INSTANCE`).
class IToolsManager : public RegisteredService<IToolsManager> {
public:
    virtual ~IToolsManager() = default;

    virtual int CullPlaneCount() const = 0;
    virtual int CullSphereCount() const = 0;
    virtual Zyvo::Event<>& OnAddCullPlane() = 0;
    virtual Zyvo::Event<>& OnRemoveCullPlane() = 0;
    virtual Zyvo::Event<>& OnAddCullSphere() = 0;
    virtual Zyvo::Event<>& OnRemoveCullSphere() = 0;
    // Below the maximum, asks every client to create one at that pose; otherwise nothing.
    virtual void InstantiateCullPlane(Engine::Vector3 position, Engine::Quaternion rotation,
                                      Engine::Vector3 scale) = 0;
    virtual void InstantiateCullSphere(Engine::Vector3 position, Engine::Quaternion rotation,
                                       Engine::Vector3 scale) = 0;
    // Below the count, asks every client to remove that one; otherwise nothing.
    virtual void RemoveCullPlane(int index) = 0;
    // The plane whose scene object it is; nothing when none is.
    virtual void RemoveCullPlane(Engine::SceneObject& object) = 0;
    virtual void RemoveCullSphere(int index) = 0;
    virtual void RemoveCullSphere(Engine::SceneObject& object) = 0;
    virtual void RemoveAllCulling() = 0;

    // The local player's camera tool, or null.
    virtual IVRCameraController* LocalCameraTool() const = 0;
    // Shows the camera tool when hidden and hides it when shown, and tells the other clients; nothing without
    // one.
    virtual void ToggleCameraTool() = 0;
    // Whether the local camera tool is shown; false without one.
    virtual bool CameraToolShown() const = 0;

    // Saves a view of the player's pivot pose with its thumbnail, then raises OnViewCreated.
    virtual void SavePlayerView(CollabConnectedEntityBase& player) = 0;
    virtual Zyvo::Event<>& OnViewCreated() = 0;

    // The photos of this session, oldest first.
    virtual std::shared_ptr<TextureList> LocalPhotos() const = 0;
    // The thumbnails of the saved views, index for index with Views().
    virtual std::shared_ptr<TextureList> ViewThumbnails() const = 0;
    virtual const std::vector<View>& Views() const = 0;
};

// The model-file import (`ZyvoEDeserializer.INSTANCE`).
class IModelImporter : public RegisteredService<IModelImporter> {
public:
    virtual ~IModelImporter() = default;
    // Raised after an imported file's root objects are built and parented under the model root.
    virtual Zyvo::Event<>& OnFinishedLoadingFile() = 0;
};

// The static registry of model objects' parameter flags (`ObjectDataManager`).
class IObjectDataManager : public RegisteredService<IObjectDataManager> {
public:
    virtual ~IObjectDataManager() = default;
    // An object not yet registered is registered with None, and None is returned.
    virtual ParameterFlags GetParameterFlags(Engine::SceneObject& object) = 0;
    // ORs the flags into the object's entry, adding it when there is none.
    virtual void AddParameterFlags(Engine::SceneObject& object, ParameterFlags flags) = 0;

    // None without a registered registry.
    static ParameterFlags FlagsOf(Engine::SceneObject& object) {
        IObjectDataManager* manager = Registered();
        return manager ? manager->GetParameterFlags(object) : ParameterFlags::None;
    }
};

}  // namespace Zyvo::Shell
