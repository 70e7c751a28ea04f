#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/review/View.hpp"
#include "app/shell/ReviewToolServices.hpp"
#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/SceneObject.hpp"
#include "engine/StaticInstance.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Platform::Room {
class RoomClient;
}

namespace Zyvo::Tools {

class VRCameraController;

// The tools manager's camera part: the local player's camera tool, the session's photos and its saved views
// with their thumbnails, loaded from the session folders when the session is joined again. The tools manager
// keeps this component beside it and forwards the shell's camera, photo and view calls to it.
class CameraTools : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CameraTools, Engine::SceneBehaviour)
public:
    // The first one created, like the tools manager it belongs to.
    static CameraTools* INSTANCE() { return _instance.Get(); }

    Engine::Ref<Engine::SceneObject> _cameraToolBlueprint;
    Engine::Ref<Engine::SceneObject> _localCameraTool;
    std::shared_ptr<Shell::TextureList> LocalPhotos = std::make_shared<Shell::TextureList>();
    std::vector<std::vector<std::uint8_t>> LocalPhotosBytes;
    std::vector<std::string> LocalPhotosNames;
    Zyvo::Event<> OnViewCreated;
    std::shared_ptr<Shell::TextureList> ViewThumbnails = std::make_shared<Shell::TextureList>();
    std::vector<View> Views;

    VRCameraController* LocalCameraTool() const;
    // Creates the local camera tool once (hidden), then loads the session's photos.
    void InitializeCameraTool();
    void ToggleCameraTool();
    bool CameraToolShown() const;
    void LoadExistingPhotos();
    void LoadViewThumbnails();
    void LoadViews();
    void InitializeViews();
    // A view of the player's pivot pose with a thumbnail; OnViewCreated once both are stored.
    void SavePlayerView(Shell::CollabConnectedEntityBase& player);
    Engine::Coroutine SaveView(View view);

    // The views in the shell's form, index for index with Views.
    const std::vector<Shell::View>& ShellViews() const { return _shellViews; }

    // What the camera tool stores.
    void AddPhoto(Engine::Texture2D& texture, std::vector<std::uint8_t> bytes, std::string name);
    void AddThumbnail(Engine::Texture2D& texture);

    // The local player is exactly a VR player (`CollabVRPlayer`).
    static bool LocalIsVR();
    static std::string ScreenshotsPath();
    static std::string ViewsPath();

    void Awake() override { _instance.TryClaim(this); }
    void OnDestroy() override { _instance.ClearIf(this); }

private:
    Platform::Room::RoomClient& Client() const;
    void AppendView(const View& view);
    // The session's view files that parse, oldest first; with `report`, each bad one is logged.
    std::vector<std::pair<std::string, View>> ReadViews(bool report) const;

    std::vector<Shell::View> _shellViews;
    inline static Engine::StaticInstance<CameraTools> _instance;
};

}  // namespace Zyvo::Tools
