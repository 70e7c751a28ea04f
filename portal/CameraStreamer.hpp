#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Texture2D.hpp"

namespace Zyvo::Portal {

// Streams what its camera renders to the screen-sharing plug-in: paced to 30 frames per second, each due
// frame is copied vertically flipped into a 720 x 720 texture after the camera has rendered, read back as
// alpha-red-green-blue bytes (so rows run from the top of the picture) and pushed. Nothing is captured while
// the plug-in is not streaming, and the camera's own picture is left as it is.
class CameraStreamer : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CameraStreamer, Engine::SceneBehaviour)
public:
    // The engine renders on the CPU, so frames always come back through a read of the texture.
    static inline bool supportsAsyncGPUReadback = false;
    // The bytes of each pushed frame, valid during the call.
    static inline Event<std::span<const std::uint8_t>> FrameCapturedEvent;
    static inline Event<Engine::Camera&> CameraStartedEvent;

    void StartStreaming();
    void StopStreaming();
    static bool IsCapturingCameraAllowed();
    // Reads the texture back and pushes its bytes.
    static void ProcessCapturedTexture(Engine::RenderTexture& texture);
    // The texture the frames are read into (null before the streamer has made it).
    Engine::Texture* GetStreamTexture() const;
    // The bytes of the last frame pushed.
    static std::span<const std::uint8_t> dataBytes() { return _dataBytes; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine Pacing();
    Engine::Coroutine StartRoutine();
    void OnCameraRendered(Engine::Camera& camera);
    // Copies the source into the destination's whole area, upside down, scaled to fit: what
    // Graphics::Blit(source, destination, {1, -1}, {0, 1}) does, at a tenth of its cost per frame (a plain
    // row copy at equal sizes, precomputed bilinear taps otherwise; see bench/PortalBench.cpp).
    static void CopyFlipped(const Engine::RenderTexture& source, Engine::RenderTexture& destination);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::RenderTexture> _renderTexture;
    float _nextFrame = 0;
    float _interval = 0;
    bool _doStreaming = false;
    bool _shouldCaptureFrame = false;

    static inline Engine::Ref<Engine::Texture2D> _textureBuffer;
    static inline std::vector<std::uint8_t> dataBytesBuffer;
    static inline std::vector<std::uint8_t> _dataBytes;
};

}  // namespace Zyvo::Portal
