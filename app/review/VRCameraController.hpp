#pragma once

#include <string>

#include "app/shell/ReviewToolServices.hpp"
#include "app/tools/CameraRecorder.hpp"
#include "core/Event.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/ui/Text.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Tools {

class CameraTools;

// The hand-held camera tool: a camera with a screen that shows what it sees. It takes photos (at once or
// after a countdown), thumbnails of saved views, and video. Other members see only its body, shown and
// hidden as its owner does.
class VRCameraController : public Platform::Room::NetworkBehaviour, public Shell::IVRCameraController {
    ZYVO_COMPONENT(VRCameraController, Platform::Room::NetworkBehaviour)
public:
    static constexpr int PhotoQuality = 75;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _screenRenderer;
    Engine::Ref<Engine::Material> _cameraViewMat;
    int _screenshotResWidth = 2560, _screenshotResHeight = 1440;
    Engine::Ref<CameraRecorder> _cameraRecorder;
    int _videoResWidth = 1280, _VideoResHeight = 720;
    Engine::Ref<Engine::AudioClip> _clickClip;
    Engine::Ref<Engine::AudioClip> _tickClip;
    Engine::Ref<Engine::RenderTexture> _screenshotRenderTexture;
    Engine::Ref<Engine::RenderTexture> _videoRenderTexture;
    Engine::Ref<Engine::AudioSource> _audioSource;
    bool isTakingScreenshot = false;
    bool _isRecording = false;
    Zyvo::Event<> _onPictureTaken;

    // Where photos and thumbnails go; the tools manager sets it when it makes the tool.
    Engine::Ref<CameraTools> tools;

    void TakeScreenshot(int delaySeconds, Engine::Text* countdownText) override;
    Zyvo::Event<>& OnPictureTaken() override { return _onPictureTaken; }
    void ToggleRecording() override;
    // A thumbnail into that file; waits while a photo is being taken.
    void TakeThumbnailScreenshot(const std::string& filePath);
    Engine::Coroutine ShutterViewMat(float seconds, Engine::Color color);
    std::string ScreenShotNameToPath(const std::string& name) const;
    static Engine::Texture2D* GetRTPixels(Engine::RenderTexture& rt);
    Engine::RenderTexture* CurrentTarget() const { return _camera ? _camera->TargetTexture() : nullptr; }
    // To the other members, buffered.
    void RelayToggleCameraTool(bool state);
    void RelayToggleCamera(bool state);

    // Thumbnails asked for and not yet stored.
    int PendingThumbnails() const { return _pendingThumbnails; }

    // The camera and the screen stay on here: this client owns the tool, or the tool is a local copy.
    bool OwnsTool() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void PointAt(Engine::RenderTexture* target);
    void PlayOnce(Engine::AudioClip* clip);
    Engine::Coroutine Countdown(int delay, Engine::Ref<Engine::Text> label);
    Engine::Coroutine Capture();
    Engine::Coroutine CaptureThumbnail(std::string filePath);
    // The picture of the screenshot texture at the end of this frame: its JPEG bytes and their decoding.
    std::vector<std::uint8_t> Shoot(Engine::Texture2D*& decoded);

    int _pendingThumbnails = 0;
};

}  // namespace Zyvo::Tools
