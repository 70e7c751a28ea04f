#include "app/shell/menus/CameraButtons.hpp"

#include "app/shell/ReviewToolServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/Text.hpp"

namespace Zyvo::Shell {
namespace {
IVRCameraController* CameraTool() {
    IToolsManager* tools = IToolsManager::Registered();
    return tools ? tools->LocalCameraTool() : nullptr;
}
}  // namespace

void CreatePhotoButton::OnButtonPressed() {
    if (MenuBase* panel = _cameraSubMenu.Get()) panel->OpenMenuRecursively();
}

void TakeScreenShotBtn::OnButtonPressed() {
    if (IVRCameraController* camera = CameraTool()) {
        camera->TakeScreenshot(CountdownSeconds, GetComponentInChildren<Engine::Text>());
    }
}

void RecordVideoButton::OnButtonPressed() {
    if (IVRCameraController* camera = CameraTool()) camera->ToggleRecording();
}

void SelectImageButton::OnButtonPressed() {
    if (Engine::SceneObject* panel = _galleryPanel.Get()) panel->SetActive(true);
}

}  // namespace Zyvo::Shell
