/*
 * Renders the tool's camera into off-screen textures and turns them into JPEG files, photos,
 * thumbnails and video. Awake makes the two textures only where OwnsTool holds, so the capture
 * requests do nothing elsewhere. Photos and thumbnails are coroutines that share
 * isTakingScreenshot: while it is set, a new photo request is dropped but a thumbnail waits. Both
 * get their picture from Shoot at the end of a frame and hand it to CameraTools.
 */
#include "app/review/VRCameraController.hpp"

#include <filesystem>

#include "app/collaboration/RoomCalls.hpp"
#include "app/review/CameraTools.hpp"
#include "app/review/SessionFiles.hpp"
#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Tools {

using namespace Engine;
namespace Calls = Collaboration::RoomCalls;

namespace {
RenderTexture& MakeTarget(int width, int height, const char* name) {
    RenderTextureDescriptor descriptor(width, height, RenderTextureFormat::ARGB32, 24);
    // The settings are made before Create(), which builds the texture from them. The caller keeps
    // the texture and has to destroy it, as OnDestroy does.
    auto& rt = Assets::Create<RenderTexture>(descriptor);
    rt.SetName(name);
    rt.antiAliasing = 4;
    rt.useMipMap = false;
    rt.SetWrapMode(TextureWrapMode::Clamp);
    rt.Create();
    return rt;
}

void Store(const std::string& path, const std::vector<std::uint8_t>& bytes, const Object* context) {
    try {
        SessionFiles::WriteAll(path, bytes);
    } catch (const IOException& error) {
        Console::LogError(error.what(), context);
    }
}
}  // namespace

bool VRCameraController::OwnsTool() const {
    Platform::Room::NetworkView* view = View();
    // A tool with no view, or with view id 0, counts as a local copy. Awake acts on the answer, so
    // a networked tool needs its id before Awake runs.
    return !view || view->ViewId() == 0 || view->IsMine();
}

void VRCameraController::Awake() {
    // Added before the ownership check, because the toggle call is sent to the other members and
    // their copies return early below.
    if (Platform::Room::NetworkView* view = View()) {
        view->AddCallHandler(std::string(Calls::RelayToggleCamera), *this,
                             &VRCameraController::RelayToggleCamera);
    }
    if (!OwnsTool()) {
        // Other members see the tool's body only.
        if (_camera) _camera->GetSceneObject().SetActive(false);
        if (_screenRenderer) _screenRenderer->SetActive(false);
        return;
    }
    _screenshotRenderTexture =
        &MakeTarget(_screenshotResWidth, _screenshotResHeight, "Generated Screenshot RT");
    _videoRenderTexture = &MakeTarget(_videoResWidth, _VideoResHeight, "Generated Video RT");
    PointAt(_screenshotRenderTexture.Get());
    _audioSource = GetComponent<AudioSource>();
}

void VRCameraController::OnDestroy() {
    if (Platform::Room::NetworkView* view = View()) view->RemoveCallHandlers(*this);
    if (_screenshotRenderTexture) Object::Destroy(_screenshotRenderTexture.Get());
    if (_videoRenderTexture) Object::Destroy(_videoRenderTexture.Get());
}

// Camera and screen material change together, so the screen shows the texture being rendered.
void VRCameraController::PointAt(RenderTexture* target) {
    if (_camera) _camera->SetTargetTexture(target);
    if (_cameraViewMat) _cameraViewMat->SetMainTexture(target);
}

void VRCameraController::PlayOnce(AudioClip* clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

std::string VRCameraController::ScreenShotNameToPath(const std::string& name) const {
    return (std::filesystem::path(CameraTools::ScreenshotsPath()) / name).string();
}

Texture2D* VRCameraController::GetRTPixels(RenderTexture& rt) {
    // ReadPixels reads from the active render texture, so rt is made active for the read and the
    // previous one is put back afterwards. The caller owns the returned texture.
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture::SetActive(&rt);
    auto& texture = Assets::Create<Texture2D>(rt.Width(), rt.Height());
    texture.ReadPixels(Rect(0, 0, static_cast<float>(rt.Width()), static_cast<float>(rt.Height())), 0, 0);
    texture.Apply();
    RenderTexture::SetActive(previous);
    return &texture;
}

std::vector<std::uint8_t> VRCameraController::Shoot(Texture2D*& decoded) {
    // Needs the screenshot texture; the public methods test for it before they start a capture.
    Texture2D* picture = GetRTPixels(*_screenshotRenderTexture);
    std::vector<std::uint8_t> bytes = picture->EncodeToJPG(PhotoQuality);
    Object::Destroy(picture);
    // The 2 by 2 size is only a start, as LoadImage resizes the texture to the picture. The caller
    // gets the decoded JPEG, while the raw copy is already destroyed.
    decoded = &Assets::Create<Texture2D>(2, 2);
    decoded->LoadImage(bytes);
    return bytes;
}

void VRCameraController::TakeScreenshot(int delaySeconds, Text* countdownText) {
    // Also ends the video view after a recording.
    PointAt(_screenshotRenderTexture.Get());
    if (isTakingScreenshot || !_screenshotRenderTexture) return;
    // A negative delay also goes to Countdown, whose loop then runs zero times, so the photo is
    // taken at once.
    if (delaySeconds != 0) {
        StartCoroutine(Countdown(delaySeconds, countdownText));
    } else {
        StartCoroutine(Capture());
    }
}

Coroutine VRCameraController::Countdown(int delay, Ref<Text> label) {
    // Set from the first tick, so a second request during the countdown is ignored. A delay of 3
    // shows "3...", "2..." and "1..." for a second each, then the label gets its old text back and
    // the photo is taken.
    isTakingScreenshot = true;
    const std::string remembered = label ? label->GetText() : std::string();
    for (int i = 0; i < delay; ++i) {
        if (label) label->SetText(std::to_string(delay - i) + "...");
        PlayOnce(_tickClip.Get());
        co_await WaitForSeconds(1);
    }
    if (label) label->SetText(remembered);
    co_await Capture();
}

Coroutine VRCameraController::Capture() {
    isTakingScreenshot = true;
    PlayOnce(_clickClip.Get());
    // By the end of the frame the camera has rendered into the texture that Shoot reads.
    co_await WaitForEndOfFrame{};
    Texture2D* decoded = nullptr;
    std::vector<std::uint8_t> bytes = Shoot(decoded);
    const std::string folder = CameraTools::ScreenshotsPath();
    const std::string name = SessionFiles::Unused(folder, {".jpg"}) + ".jpg";
    // Has to come before AddPhoto, which is given the bytes by move. With no folder the photo is
    // not written to disk but is still added to the list.
    if (!folder.empty()) Store(ScreenShotNameToPath(name), bytes, this);
    if (CameraTools* store = tools.Get()) store->AddPhoto(*decoded, std::move(bytes), name);
    // Cleared before the event, so that a listener may ask for the next photo straight away.
    isTakingScreenshot = false;
    _onPictureTaken.Raise();
}

void VRCameraController::TakeThumbnailScreenshot(const std::string& filePath) {
    if (!_screenshotRenderTexture) return;
    // Counted when asked for, not when the capture starts, so PendingThumbnails includes those
    // still waiting. The count drops only after the file has been written or the failure logged.
    ++_pendingThumbnails;
    StartCoroutine(CaptureThumbnail(filePath));
}

Coroutine VRCameraController::CaptureThumbnail(std::string filePath) {
    // Queued behind a photo under way, so that every saved view gets its thumbnail.
    co_await WaitWhile([this] { return isTakingScreenshot; });
    isTakingScreenshot = true;
    PlayOnce(_clickClip.Get());
    co_await WaitForEndOfFrame{};
    Texture2D* decoded = nullptr;
    std::vector<std::uint8_t> bytes = Shoot(decoded);
    if (CameraTools* store = tools.Get()) store->AddThumbnail(*decoded);
    Store(filePath, bytes, this);
    isTakingScreenshot = false;
    --_pendingThumbnails;
}

void VRCameraController::ToggleRecording() {
    if (_isRecording) {
        _isRecording = false;
        if (_cameraRecorder) _cameraRecorder->StopRecording();
        return;
    }
    // The camera moves to the video texture before the recorder starts.
    PointAt(_videoRenderTexture.Get());
    _isRecording = true;
    if (_cameraRecorder) _cameraRecorder->StartRecording();
}

Coroutine VRCameraController::ShutterViewMat(float seconds, Color color) {
    if (_cameraViewMat) _cameraViewMat->SetColor("_Color", color);
    co_await WaitForSeconds(seconds);
    // Goes back to plain white, not to the colour the material had before.
    if (_cameraViewMat) _cameraViewMat->SetColor("_Color", Color(1, 1, 1, 1));
}

void VRCameraController::RelayToggleCameraTool(bool state) {
    Platform::Room::NetworkView* view = View();
    // Id 0 marks a local copy with no counterpart in the room. The call skips the sender, so the
    // caller must show or hide its own tool itself.
    if (view && view->ViewId() != 0)
        view->Call(Calls::RelayToggleCamera, Platform::Room::CallTarget::OthersBuffered, state);
}

void VRCameraController::RelayToggleCamera(bool state) { GetSceneObject().SetActive(state); }

}  // namespace Zyvo::Tools
