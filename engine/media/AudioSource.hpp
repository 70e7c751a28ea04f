#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/media/AudioClip.hpp"

namespace Zyvo::Engine {

// Plays a clip on the frame clock: its time moves on by each frame's unscaled delta times the pitch, in
// Update, until the clip's length (then it stops, or starts over when looping). One-shots play beside the
// clip and keep the source playing until they end. Nothing is heard; what plays and when is the state.
class AudioSource : public SceneBehaviour {
    ZYVO_COMPONENT(AudioSource, SceneBehaviour)
public:
    AudioSource() = default;

    AudioClip* Clip() const { return _clip.Get(); }
    // Stops what played before.
    void SetClip(AudioClip* clip);

    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;
    // The distances of full and of least loudness of a spatial source.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;

    // From the start of the clip (or from the time set while stopped).
    void Play();
    void PlayDelayed(float delaySeconds);
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // The clip or a one-shot plays (a delayed start counts once it has begun).
    bool IsPlaying() const;

    // Seconds into the clip; setting clamps to the clip.
    float GetTime() const { return static_cast<float>(_time); }
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Delayed, Playing, Paused };
    struct OneShot {
        Ref<AudioClip> clip;
        double remaining;
    };

    Ref<AudioClip> _clip;
    // Playback state; a copy starts stopped.
    NotCopied<State> _state;
    NotCopied<double> _time;
    NotCopied<double> _delay;
    NotCopied<std::vector<OneShot>> _oneShots;
};

}  // namespace Zyvo::Engine
