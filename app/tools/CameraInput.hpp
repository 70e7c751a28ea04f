#pragma once

#include <memory>
#include <vector>

#include "app/tools/EndOfFrameHook.hpp"
#include "app/tools/MP4Recorder.hpp"
#include "app/tools/RealtimeClock.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/graphics/RenderTexture.hpp"

namespace Zyvo::Tools {

// Feeds a recording with what a camera sees: at the end of every frame the camera renders once more into a
// texture of the recording's size, and the picture goes to the recorder with the clock's time stamp. Main
// thread only; the recorder must outlive it.
class CameraInput {
public:
    CameraInput(MP4Recorder& recorder, const RealtimeClock& clock, Engine::Camera& camera);
    CameraInput(const CameraInput&) = delete;
    CameraInput& operator=(const CameraInput&) = delete;

    // Stops feeding; nothing after the first call.
    void Dispose() { _hook.Remove(); }

private:
    void Capture();

    MP4Recorder& _recorder;
    const RealtimeClock& _clock;
    Engine::Ref<Engine::Camera> _camera;
    std::unique_ptr<Engine::RenderTexture> _texture;
    std::vector<std::uint8_t> _pixels;
    EndOfFrameHook _hook;
};

}  // namespace Zyvo::Tools
