/*
 * Switches the loading, download and reconnect overlays and runs the two coroutines that update
 * them frame by frame. The hourglass coroutine loops until it is stopped through its stored
 * handle, while the download coroutine polls the download manager and ends by itself. Scene
 * references are tested before use, so a controller with some of them unassigned still drives the
 * rest. The room and download managers are looked up at the moment of use and not stored, so they
 * may come and go during the controller's life.
 */
#include "app/shell/ui/BaseUIController.hpp"

#include <cmath>

#include "app/shell/CollaborationServices.hpp"
#include "app/shell/WorkSessionServices.hpp"
#include "app/shell/menus/RootMenuBase.hpp"
#include "app/shell/ui/DeviceProperties.hpp"
#include "app/shell/util/XRDevice.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "platform/xr/XrDisplay.hpp"

namespace Zyvo::Shell {

void BaseUIController::Awake() {
    _instance.Set(this);
    // Hidden here so that a panel left active in the scene does not show before it is asked for.
    if (_downloadPanel) _downloadPanel->SetActive(false);
    if (_reconnectPanel) _reconnectPanel->SetActive(false);
}

void BaseUIController::SetRootMenu(RootMenuBase* menu) { _rootMenu = menu; }

void BaseUIController::BindJoinHandler(std::string_view tag, std::function<void()> handler) {
    ICollabNetworkManager* room = ICollabNetworkManager::Registered();
    if (!room) {
        Engine::Console::LogError(
            "No room manager: the UI controller cannot assign its root menu on joining.", this);
        return;
    }
    // The entry is keyed by this controller and the tag, so UnbindJoinHandler must be given the
    // same tag to find it.
    room->OnJoinedRoom().Add(this, tag, std::move(handler));
}

void BaseUIController::UnbindJoinHandler(std::string_view tag) {
    if (ICollabNetworkManager* room = ICollabNetworkManager::Registered())
        room->OnJoinedRoom().Remove(this, tag);
}

void BaseUIController::ShowHideLoadingScreen(bool show) {
    if (_loadingScreen) _loadingScreen->SetActive(show);
    // Undoes an earlier FadeInitializeScreen; after a fade to 0 the screen would otherwise be
    // active but invisible when shown again.
    if (_loadingScreenCanvasGroup) _loadingScreenCanvasGroup->alpha = 1;
}

void BaseUIController::FadeInitializeScreen(float fade) {
    // Only the alpha changes: at 0 the loading screen object is still active until
    // ShowHideLoadingScreen(false).
    if (_loadingScreenCanvasGroup) _loadingScreenCanvasGroup->alpha = fade;
}

void BaseUIController::SetLoadingText(std::string text) {
    if (_loadingText) _loadingText->SetText(std::move(text));
}

void BaseUIController::StartHourglassAnimation() {
    // A second coroutine would double the turning speed, and its handle would replace the first
    // one, which could then no longer be stopped.
    if (_hourglassRoutine.IsRunning()) return;
    _hourglassRoutine = StartCoroutine(HourglassAnimation());
}

void BaseUIController::StopHourglassAnimation() {
    if (_hourglassRoutine.IsRunning()) StopCoroutine(_hourglassRoutine);
    _hourglassRoutine.Unwrapped() = {};
}

Engine::Coroutine BaseUIController::HourglassAnimation() {
    while (true) {
        Engine::Image* hourglass = _hourglass.Get();
        // A hidden hourglass only skips the turn; the loop goes on, so the spin resumes when the
        // image is active again.
        if (hourglass && hourglass->GetSceneObject().ActiveSelf()) {
            // Scaling by the frame time keeps the speed independent of the frame rate: a frame of
            // 0.02 s turns the image by -50 × 0.02 = -1 degree.
            hourglass->GetTransform().Rotate(Engine::Vector3::Forward(),
                                             HourglassDegreesPerSecond * Engine::Time::deltaTime(),
                                             Engine::Space::Self);
        }
        co_await Engine::NextFrame{};
    }
}

void BaseUIController::ShowHideReconnectPanel(bool show) {
    if (_reconnectPanel) _reconnectPanel->SetActive(show);
}

std::string DownloadPercentText(float progress) {
    // Rounds to the nearest whole percent: 0.07 gives "07%", 0.456 gives "46%", and 0.996 already
    // gives "100%" although the download is still running.
    long percent = std::lround(progress * 100.0f);
    std::string digits = std::to_string(percent);
    // The size test also protects the unsigned subtraction, which would wrap round for three
    // digits.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return digits + "%";
}

void BaseUIController::ShowDownloadProgress() {
    if (_downloadPanel) _downloadPanel->SetActive(true);
    if (_downloadProgressText) _downloadProgressText->SetText("0%");
    if (_downloadSlider) _downloadSlider->SetValue(0);
    StartCoroutine(UpdateDownloadPanel());
}

Engine::Coroutine BaseUIController::UpdateDownloadPanel() {
    // The first check comes a frame later, so a download that becomes busy in the meantime is not
    // taken for a finished one.
    co_await Engine::NextFrame{};
    while (true) {
        // Fetched again in each pass, because the manager may be unregistered while the coroutine
        // is suspended.
        IDownloadManager* downloads = IDownloadManager::Registered();
        // Ends on a missing manager, an idle one or full progress alike, and leaves before the
        // texts are updated, so the panel closes on the last value shown.
        if (!downloads || !downloads->IsBusy() || downloads->Progress() >= 1) break;
        float progress = downloads->Progress();
        if (_downloadProgressText) _downloadProgressText->SetText(DownloadPercentText(progress));
        if (_downloadSlider) _downloadSlider->SetValue(progress);
        co_await Engine::NextFrame{};
    }
    if (_downloadPanel) _downloadPanel->SetActive(false);
}

void BaseUIController::CloseRootMenu() {
    if (RootMenuBase* menu = _rootMenu.Get()) menu->CloseMenu(true);
}

std::string BaseUIController::GetStatsTxt(bool isVisible) const {
    (void)isVisible;
    const DeviceProperties& device = DeviceProperties::Current();
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    std::string text = "<size= 15><b>Device Properties:</b></size>\n- Device Model: <b>" +
                       device.deviceModel + "</b>\n- Graphics Type: <b>" + device.graphicsDeviceType +
                       "</b>\n- Graphics shader Level: <b>" + std::to_string(device.graphicsShaderLevel) +
                       "</b>\n- Graphics Ram: <b>" + std::to_string(device.graphicsMemorySize) +
                       "</b>\n- Ram: <b>" + std::to_string(device.systemMemorySize) +
                       "</b>\n- Multithreaded: <b>" + flag(device.graphicsMultiThreaded) +
                       "</b>\n- Platform: <b>" + RunningPlatformName() + "</b>";
    // These three lines appear on Android only.
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
        text += "\n- Supports Gyro: <b>" + flag(device.supportsGyroscope) +
                "</b>\n- Supports Accelerator: <b>" + flag(device.supportsAccelerometer) +
                "</b>\n- Supports Instancing : <b>" + flag(device.supportsInstancing) + "</b>";
    }
    if (XRDevice::isPresent()) {
        std::vector<Platform::Xr::XrDisplay*> displays;
        Platform::Xr::XrDisplay::GetInstances(displays);
        // Stays empty when no display is running, which leaves the HMD name blank in the text.
        std::string name;
        for (const Platform::Xr::XrDisplay* display : displays) {
            // The first running display supplies the name; later ones are not looked at.
            if (display->Running()) {
                name = display->Name();
                break;
            }
        }
        text += "\n- Supports VR: <b>" + flag(device.supportsVR) + "</b>\n- Is HMD active: <b>" + flag(true) +
                "</b>\n- HMD name: <b>" + name + "</b>";
    } else {
        text += "\n- Supports VR: <b>" + flag(device.supportsVR) + "</b>";
    }
    return text;
}

}  // namespace Zyvo::Shell
