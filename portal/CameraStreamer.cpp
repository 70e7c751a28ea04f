#include "portal/CameraStreamer.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/Assets.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "portal/PortalHost.hpp"
#include "portal/ScreenSharingPlugin.hpp"

namespace Zyvo::Portal {

using Engine::RenderTexture;

void CameraStreamer::OnEnable() { StartStreaming(); }

void CameraStreamer::OnDisable() { StopStreaming(); }

void CameraStreamer::Start() { StartCoroutine(StartRoutine()); }

void CameraStreamer::OnDestroy() {
    if (Engine::Camera* camera = _camera.Get()) camera->OnPostRender.RemoveAll(this);
}

void CameraStreamer::StartStreaming() {
    _doStreaming = true;
    StartCoroutine(Pacing());
    _shouldCaptureFrame = false;
}

void CameraStreamer::StopStreaming() {
    _doStreaming = false;
    StopAllCoroutines();
}

bool CameraStreamer::IsCapturingCameraAllowed() { return ScreenSharingPlugin::IsStreaming(); }

Engine::Texture* CameraStreamer::GetStreamTexture() const {
    if (supportsAsyncGPUReadback) return _renderTexture.Get();
    return _textureBuffer.Get();
}

Engine::Coroutine CameraStreamer::Pacing() {
    while (_doStreaming) {
        float now = Engine::Time::realtimeSinceStartup();
        if (now > _nextFrame) {
            _interval = 1.0f / static_cast<float>(ScreenSharingPlugin::STREAM_FPS);
            // Due one frame early, so a steady display rate is not rounded down to every other frame.
            _nextFrame = now + _interval - Engine::Time::unscaledDeltaTime();
            _shouldCaptureFrame = true;
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Coroutine CameraStreamer::StartRoutine() {
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera) {
        Engine::Console::LogError("Camera Streamer component must be added to Game Object with camera",
                                  &GetSceneObject());
        co_return;
    }
    _camera = camera;
    CameraStartedEvent.Raise(*camera);
    dataBytesBuffer.assign(ScreenSharingPlugin::FrameSize(), 0);
    co_await Engine::NextFrame{};
    auto [width, height] = ScreenSharingPlugin::RESOLUTION;
    auto& texture =
        Engine::Assets::Create<RenderTexture>(width, height, 16, Engine::RenderTextureFormat::ARGB32);
    texture.SetSRGB(true);
    _renderTexture = &texture;
    if (!_textureBuffer.Get())
        _textureBuffer =
            &Engine::Assets::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::ARGB32, false);
    if (Engine::Camera* live = _camera.Get())
        live->OnPostRender.Add(this, "CameraStreamer",
                               [this](Engine::Camera& rendered) { OnCameraRendered(rendered); });
}

void CameraStreamer::OnCameraRendered(Engine::Camera& camera) {
    RenderTexture* target = _renderTexture.Get();
    if (!_shouldCaptureFrame || !target) return;
    try {
        if (!IsCapturingCameraAllowed()) return;
    } catch (const std::exception& error) {
        LogException(error);
        return;
    }
    _shouldCaptureFrame = false;
    CopyFlipped(camera.ActiveTarget(), *target);
    ProcessCapturedTexture(*target);
}

void CameraStreamer::CopyFlipped(const RenderTexture& source, RenderTexture& destination) {
    // Creating a render texture clears it, so it is created before it is drawn into.
    destination.Create();
    const int width = destination.Width(), height = destination.Height();
    Engine::Color32* out = destination.ColorData();
    const auto& in = source.Pixels32();
    if (in.empty()) return;
    if (source.Width() == width && source.Height() == height) {
        for (int y = 0; y < height; ++y)
            std::memcpy(out + static_cast<std::size_t>(y) * width,
                        in.data() + static_cast<std::size_t>(height - 1 - y) * width,
                        static_cast<std::size_t>(width) * sizeof(Engine::Color32));
        return;
    }
    // Bilinear, with the sample positions and weights (in 1/256) of each column and row worked out once.
    struct Tap {
        int a, b, weight;
    };
    auto taps = [](int count, int sourceCount, bool flip) {
        std::vector<Tap> result(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            if (flip) at = 1.0f - at;
            float f = std::clamp(at * static_cast<float>(sourceCount) - 0.5f, 0.0f,
                                 static_cast<float>(sourceCount - 1));
            int a = static_cast<int>(f);
            result[static_cast<std::size_t>(i)] = {a, std::min(a + 1, sourceCount - 1),
                                                   static_cast<int>((f - static_cast<float>(a)) * 256.0f)};
        }
        return result;
    };
    const std::vector<Tap> columns = taps(width, source.Width(), false);
    const std::vector<Tap> rows = taps(height, source.Height(), true);
    const std::size_t stride = static_cast<std::size_t>(source.Width());
    auto mix = [](int p, int q, int r, int t, int wx, int wy) {
        int low = p * (256 - wx) + q * wx, high = r * (256 - wx) + t * wx;
        return static_cast<std::uint8_t>((low * (256 - wy) + high * wy + 32768) >> 16);
    };
    for (int y = 0; y < height; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const Engine::Color32* low = in.data() + static_cast<std::size_t>(row.a) * stride;
        const Engine::Color32* high = in.data() + static_cast<std::size_t>(row.b) * stride;
        Engine::Color32* line = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            const Engine::Color32 p = low[column.a], q = low[column.b], r = high[column.a],
                                  t = high[column.b];
            const int wx = column.weight, wy = row.weight;
            line[x] = {mix(p.r, q.r, r.r, t.r, wx, wy), mix(p.g, q.g, r.g, t.g, wx, wy),
                       mix(p.b, q.b, r.b, t.b, wx, wy), mix(p.a, q.a, r.a, t.a, wx, wy)};
        }
    }
}

void CameraStreamer::ProcessCapturedTexture(RenderTexture& texture) {
    Engine::Texture2D* buffer = _textureBuffer.Get();
    if (!buffer) return;
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture::SetActive(&texture);
    buffer->ReadPixels(
        Engine::Rect(0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())), 0, 0);
    buffer->Apply();
    RenderTexture::SetActive(previous);
    _dataBytes = buffer->GetRawTextureData();
    if (dataBytesBuffer.size() != _dataBytes.size()) dataBytesBuffer.resize(_dataBytes.size());
    std::memcpy(dataBytesBuffer.data(), _dataBytes.data(), _dataBytes.size());
    ScreenSharingPlugin::PushFrame(dataBytesBuffer);
    FrameCapturedEvent.Raise(std::span<const std::uint8_t>(_dataBytes));
}

}  // namespace Zyvo::Portal
