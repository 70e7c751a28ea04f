/*
 * Renders the camera a second time at the end of a frame and commits the pixels to the recorder.
 */
#include "app/tools/CameraInput.hpp"

#include <cstring>

namespace Zyvo::Tools {

// The hook is the last member, so it is destroyed first and cannot call Capture once the texture
// and pixel buffer are gone.
CameraInput::CameraInput(MP4Recorder& recorder, const RealtimeClock& clock, Engine::Camera& camera)
    : _recorder(recorder), _clock(clock), _camera(&camera), _hook([this] { Capture(); }) {
    _texture = std::make_unique<Engine::RenderTexture>(recorder.Width(), recorder.Height(), 24);
    _texture->Create();
    // Four bytes per pixel: 1280 x 720 takes 3,686,400 bytes.
    _pixels.resize(static_cast<std::size_t>(recorder.Width()) * recorder.Height() * 4);
}

void CameraInput::Capture() {
    Engine::Camera* camera = _camera.Get();
    if (!camera || !camera->IsActiveAndEnabled() || _recorder.IsDisposed()) return;
    Engine::RenderTexture* target = camera->TargetTexture();
    camera->SetTargetTexture(_texture.get());
    camera->Render();
    // The camera's own target goes back, so its normal rendering is not diverted.
    camera->SetTargetTexture(target);
    static_assert(sizeof(Engine::Color32) == 4);
    std::memcpy(_pixels.data(), _texture->Pixels32().data(), _pixels.size());
    _recorder.CommitFrame(_pixels, _clock.Timestamp());
}

}  // namespace Zyvo::Tools
