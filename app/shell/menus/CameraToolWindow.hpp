#pragma once

#include "app/shell/menus/MenuButtonBase.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Shell {

// The camera tool's window: the camera's view or the photo gallery. The camera tool is shown exactly while
// the window is enabled, and the gallery button shows the newest photo.
class CameraToolWindow : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CameraToolWindow, Engine::SceneBehaviour)
public:
    CameraToolWindow() = default;

    Engine::Ref<MenuButtonBase> _openGalleryButton;
    Engine::Ref<MenuButtonBase> _closeGalleryButton;
    Engine::Ref<Engine::SceneObject> _cameraWindow;
    Engine::Ref<Engine::SceneObject> _galleryWindow;
    Engine::Ref<Engine::RawImage> _galleryButtonImage;
    // Shown on the gallery button before the first photo.
    Engine::Ref<Engine::Graphic> _galleryButtonIcon;

    void OpenGallery();
    void CloseGallery();
    // The newest photo on the gallery button; nothing without a photo.
    void UpdateGalleryButton();

    void Awake() override;
    // Follows the camera tool's pictures; without a camera tool the button keeps its icon.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Shows or hides the camera tool; the tools only offer a toggle, so its state is read first.
    static void ShowCameraTool(bool shown);
};

}  // namespace Zyvo::Shell
