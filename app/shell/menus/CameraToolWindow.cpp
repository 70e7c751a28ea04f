#include "app/shell/menus/CameraToolWindow.hpp"

#include "app/shell/ReviewToolServices.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Shell {
namespace {
constexpr std::string_view OpenTag = "OpenGallery";
constexpr std::string_view CloseTag = "CloseGallery";
constexpr std::string_view PictureTag = "UpdateGalleryButton";

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void CameraToolWindow::Awake() {
    if (MenuButtonBase* open = _openGalleryButton.Get()) {
        open->Initialize(nullptr);
        if (open->Button) open->Button->onClick.Add(this, OpenTag, [this] { OpenGallery(); });
    }
    if (MenuButtonBase* close = _closeGalleryButton.Get()) {
        close->Initialize(nullptr);
        if (close->Button) close->Button->onClick.Add(this, CloseTag, [this] { CloseGallery(); });
    }
}

void CameraToolWindow::Start() {
    IToolsManager* tools = IToolsManager::Registered();
    IVRCameraController* camera = tools ? tools->LocalCameraTool() : nullptr;
    if (camera) camera->OnPictureTaken().Add(this, PictureTag, [this] { UpdateGalleryButton(); });
}

void CameraToolWindow::OnEnable() {
    ShowCameraTool(true);
    CloseGallery();
}

void CameraToolWindow::OnDisable() { ShowCameraTool(false); }

void CameraToolWindow::OnDestroy() {
    if (MenuButtonBase* open = _openGalleryButton.Get(); open && open->Button)
        open->Button->onClick.Remove(this, OpenTag);
    if (MenuButtonBase* close = _closeGalleryButton.Get(); close && close->Button) {
        close->Button->onClick.Remove(this, CloseTag);
    }
    IToolsManager* tools = IToolsManager::Registered();
    if (IVRCameraController* camera = tools ? tools->LocalCameraTool() : nullptr)
        camera->OnPictureTaken().Remove(this, PictureTag);
}

void CameraToolWindow::OpenGallery() {
    SetActive(_cameraWindow.Get(), false);
    SetActive(_galleryWindow.Get(), true);
}

void CameraToolWindow::CloseGallery() {
    SetActive(_cameraWindow.Get(), true);
    SetActive(_galleryWindow.Get(), false);
}

void CameraToolWindow::UpdateGalleryButton() {
    IToolsManager* tools = IToolsManager::Registered();
    std::shared_ptr<TextureList> photos = tools ? tools->LocalPhotos() : nullptr;
    if (!photos || photos->empty()) return;
    if (Engine::Graphic* icon = _galleryButtonIcon.Get()) icon->SetEnabled(false);
    if (Engine::RawImage* image = _galleryButtonImage.Get()) {
        image->SetTexture(photos->back().Get());
        image->SetEnabled(true);
    }
}

void CameraToolWindow::ShowCameraTool(bool shown) {
    IToolsManager* tools = IToolsManager::Registered();
    if (tools && tools->CameraToolShown() != shown) tools->ToggleCameraTool();
}

}  // namespace Zyvo::Shell
