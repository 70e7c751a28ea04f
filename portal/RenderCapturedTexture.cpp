#include "portal/RenderCapturedTexture.hpp"

#include "engine/Assets.hpp"
#include "portal/CameraStreamer.hpp"
#include "portal/ScreenSharingPlugin.hpp"

namespace Zyvo::Portal {

void RenderCapturedTexture::Awake() {
    CameraStreamer::CameraStartedEvent.Add(this, "InitializeTexture",
                                           [this](Engine::Camera& camera) { InitializeTexture(camera); });
    CameraStreamer::FrameCapturedEvent.Add(
        this, "UpdateTexture", [this](std::span<const std::uint8_t> frame) { UpdateTexture(frame); });
    if (Engine::Camera* camera = _camera.Get())
        if (Engine::RawImage* image = _img.Get()) image->SetTexture(&camera->ActiveTarget());
}

void RenderCapturedTexture::OnDestroy() {
    CameraStreamer::CameraStartedEvent.RemoveAll(this);
    CameraStreamer::FrameCapturedEvent.RemoveAll(this);
}

void RenderCapturedTexture::InitializeTexture(Engine::Camera&) {
    auto [width, height] = ScreenSharingPlugin::RESOLUTION;
    _tex = &Engine::Assets::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::ARGB32, false);
}

void RenderCapturedTexture::UpdateTexture(std::span<const std::uint8_t> frame) {
    Engine::Texture2D* texture = _tex.Get();
    if (!texture) return;
    texture->LoadRawTextureData(frame);
    texture->Apply();
    if (Engine::RawImage* image = _img.Get()) image->SetTexture(texture);
}

}  // namespace Zyvo::Portal
