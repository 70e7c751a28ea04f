/*
 * Runs a video on the frame clock and shows the picture for the current time. Prepare resolves the
 * source to a VideoClip; Play, Pause and Stop change flags, and Update advances the time and calls
 * ShowPicture. The decoder is opened only when a picture is first wanted, and a change of source
 * drops it. Without a successful Prepare, neither playback nor pictures start.
 */
#include "engine/media/VideoPlayer.hpp"

#include <algorithm>
#include <cmath>

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/Graphics.hpp"

namespace Zyvo::Engine {

// Setting the same clip again keeps time and playing state but still needs a new Prepare. The
// picture texture is kept, and the next decoder resizes it as needed.
void VideoPlayer::SetClip(VideoClip* clip) {
    if (clip != _clip.Get()) Stop();
    _clip = clip;
    _prepared = false;
    _decoder.reset();
}

void VideoPlayer::SetUrl(std::string url) {
    if (url != _url) Stop();
    _url = std::move(url);
    _urlClip = nullptr;
    _prepared = false;
    _decoder.reset();
}

bool VideoPlayer::WantsPictures() const {
    return (renderMode == VideoRenderMode::RenderTexture && _target) ||
           renderMode == VideoRenderMode::APIOnly;
}

void VideoPlayer::ShowPicture() {
    VideoClip* clip = Current();
    // Modes that show no pictures return here, so they keep time without opening a decoder.
    if (!_prepared || !clip || !WantsPictures()) return;
    try {
        if (!_decoder) _decoder = std::make_shared<VideoDecoder>(clip->OriginalPath());
        if (!_picture) _picture = std::make_shared<Texture2D>(_decoder->Width(), _decoder->Height());
        if (!_decoder->FrameAt(_time, *_picture)) return;
    } catch (const IOException& e) {
        // The facts were read, the pictures cannot be: keep time, report once.
        Console::LogError(e.what(), this);
        errorReceived.Raise(*this, e.what());
        renderMode = VideoRenderMode::APIOnly;
        _decoder.reset();
        _picture.reset();
        return;
    }
    if (RenderTexture* target = _target.Get(); target && renderMode == VideoRenderMode::RenderTexture) {
        Graphics::Blit(*_picture, target);
    }
}

// For a URL this is null until Prepare has read the file.
VideoClip* VideoPlayer::Current() const { return source == VideoSource::Url ? _urlClip.Get() : _clip.Get(); }

void VideoPlayer::Prepare() {
    if (_prepared) return;
    std::string error;
    if (source == VideoSource::Url) {
        std::string path = _url;
        if (path.starts_with("file://")) path = path.substr(7);
        if (path.empty()) {
            error = "The video player has no URL.";
        } else if (path.find("://") != std::string::npos) {
            // Remote streams are not fetched by the engine.
            error = "The video URL \"" + _url + "\" is not a local file.";
        } else {
            try {
                _urlClip = &VideoClip::Load(path);
            } catch (const IOException& e) {
                error = e.what();
            }
        }
    } else if (!_clip) {
        error = "The video player has no clip.";
    }
    // Every failure ends here and leaves the player unprepared, so a later Play or Prepare tries
    // again.
    if (!error.empty()) {
        Console::LogError(error, this);
        errorReceived.Raise(*this, error);
        return;
    }
    // Set before the event so that handlers find the player prepared, and before ShowPicture,
    // which needs it.
    _prepared = true;
    prepareCompleted.Raise(*this);
    ShowPicture();
}

void VideoPlayer::Play() {
    Prepare();
    if (!_prepared) return;
    _playing = true;
    // Pausing leaves this flag set, so resuming does not raise started again; Stop and reaching
    // the end clear it.
    if (!_announced) {
        _announced = true;
        started.Raise(*this);
    }
}

void VideoPlayer::Pause() {
    if (!_prepared) Prepare();
    _playing = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _announced = false;
    _time = 0;
}

void VideoPlayer::SetTime(double seconds) {
    // The length is 0 until prepared, so an earlier call lands on 0. On a 10 s clip, 12 becomes
    // 10.
    _time = std::clamp(seconds, 0.0, std::max(0.0, Length()));
    ShowPicture();
}

double VideoPlayer::Length() const {
    VideoClip* clip = _prepared ? Current() : nullptr;
    return clip ? clip->Length() : 0.0;
}

double VideoPlayer::FrameRate() const {
    VideoClip* clip = _prepared ? Current() : nullptr;
    return clip ? clip->FrameRate() : 0.0;
}

std::uint64_t VideoPlayer::FrameCount() const {
    VideoClip* clip = _prepared ? Current() : nullptr;
    return clip ? clip->FrameCount() : 0;
}

std::int64_t VideoPlayer::Frame() const {
    if (!_prepared) return -1;
    // The 1e-6 makes up for rounding: 0.29 s at 100 frames per second multiplies to just under 29
    // and would floor to 28. At the very end, 10 s at 30 gives 300, which the next line limits to
    // 299.
    auto frame = static_cast<std::int64_t>(std::floor(_time * FrameRate() + 1e-6));
    return std::min<std::int64_t>(frame, static_cast<std::int64_t>(FrameCount()) - 1);
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (!_playing || !Current()) return;
    // A negative speed counts as 0, so time never runs backwards here.
    _time += static_cast<double>(Time::unscaledDeltaTime()) * std::max(0.0f, playbackSpeed);
    double length = Length();
    if (_time >= length - 1e-9) {
        if (isLooping) {
            // Keeps the overshoot: 10.25 s in a 10 s clip continues at 0.25. A step across several
            // loops still raises the event once.
            _time = length > 0 ? std::fmod(_time, length) : 0;
        } else {
            _time = length;
            _playing = false;
            _announced = false;
        }
        loopPointReached.Raise(*this);
    }
    ShowPicture();
}

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace Zyvo::Engine
