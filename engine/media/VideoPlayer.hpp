#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/media/VideoClip.hpp"
#include "engine/media/VideoDecoder.hpp"

namespace Zyvo::Engine {

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };

// Plays a video clip, or a file named by a URL ("file://" or a plain path), on the frame clock: once
// prepared, its time moves on by each frame's unscaled delta times the playback speed, in Update, until the
// clip's length (then it raises loopPointReached and stops, or starts over when looping). With a target
// texture (render mode RenderTexture) or in APIOnly mode, the picture at the current time is decoded:
// stretched into the target, and kept in Texture().
class VideoPlayer : public SceneBehaviour {
    ZYVO_COMPONENT(VideoPlayer, SceneBehaviour)
public:
    VideoPlayer() = default;

    VideoSource source = VideoSource::VideoClip;
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    bool playOnAwake = true;
    bool isLooping = false;
    bool waitForFirstFrame = true;
    float playbackSpeed = 1.0f;

    VideoClip* Clip() const { return _clip.Get(); }
    void SetClip(VideoClip* clip);
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url);
    RenderTexture* TargetTexture() const { return _target.Get(); }
    void SetTargetTexture(RenderTexture* texture) { _target = texture; }

    // Reads the source's facts; raises prepareCompleted, or errorReceived with the reason.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    // Prepares first when needed.
    void Play();
    void Pause();
    // Back to the start, not playing.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _prepared && !_playing; }

    // Seconds; setting clamps to the clip.
    double GetTime() const { return _time; }
    void SetTime(double seconds);
    // Seconds; 0 until prepared.
    double Length() const;
    std::int64_t Frame() const;
    std::uint64_t FrameCount() const;
    double FrameRate() const;
    // The picture at the current time; null until one is decoded.
    Texture2D* Texture() const { return _picture.get(); }

    Zyvo::Event<VideoPlayer&> prepareCompleted;
    Zyvo::Event<VideoPlayer&> started;
    Zyvo::Event<VideoPlayer&> loopPointReached;
    Zyvo::Event<VideoPlayer&, const std::string&> errorReceived;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    VideoClip* Current() const;
    bool WantsPictures() const;
    void ShowPicture();

    Ref<VideoClip> _clip;
    // The clip read from the URL; a copy reads its own.
    NotCopied<Ref<VideoClip>> _urlClip;
    std::string _url;
    Ref<RenderTexture> _target;
    // Playback state; a copy starts stopped and unprepared.
    NotCopied<bool> _prepared;
    NotCopied<bool> _playing;
    NotCopied<bool> _announced;
    NotCopied<double> _time;
    NotCopied<std::shared_ptr<VideoDecoder>> _decoder;
    NotCopied<std::shared_ptr<Texture2D>> _picture;
};

}  // namespace Zyvo::Engine
