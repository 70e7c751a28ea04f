/*
 * Keeps the playback state of one clip and a list of one-shots, and moves both on in Update. The
 * controls only change the state, time and delay; Update alone counts down a delay, ends or loops
 * the clip and drops finished one-shots.
 */
#include "engine/media/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"

namespace Zyvo::Engine {

void AudioSource::SetClip(AudioClip* clip) {
    if (clip != _clip.Get()) Stop();
    _clip = clip;
}

void AudioSource::Play() {
    if (!_clip) return;
    // A stopped source keeps the time set by SetTime and a paused one its position; a playing or
    // delayed one starts over.
    if (_state != State::Stopped && _state != State::Paused) _time = 0;
    _state = State::Playing;
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!_clip) return;
    _time = 0;
    _delay = std::max(0.0f, delaySeconds);
    _state = State::Delayed;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    (void)volumeScale;
    if (!clip) return;
    _oneShots.push_back({Ref<AudioClip>(clip), clip->LengthSeconds()});
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _time = 0;
    // One-shots end too, so changing the clip or disabling the source also cuts them off.
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (_state == State::Playing || _state == State::Delayed) _state = State::Paused;
}

void AudioSource::UnPause() {
    if (_state == State::Paused) _state = State::Playing;
}

bool AudioSource::IsPlaying() const { return _state == State::Playing || !_oneShots.empty(); }

void AudioSource::SetTime(float seconds) {
    AudioClip* clip = _clip.Get();
    _time = clip ? std::clamp(static_cast<double>(seconds), 0.0, clip->LengthSeconds()) : 0.0;
}

int AudioSource::TimeSamples() const {
    AudioClip* clip = _clip.Get();
    // The time may equal the full length, hence the cap at the last sample. The 1e-6 keeps
    // 479.9999999 from truncating to 479.
    return clip ? std::min(clip->Samples() - 1, static_cast<int>(_time * clip->Frequency() + 1e-6)) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    AudioClip* clip = _clip.Get();
    if (clip) SetTime(static_cast<float>(static_cast<double>(samples) / clip->Frequency()));
}

void AudioSource::Awake() {
    if (playOnAwake && _clip) Play();
}

void AudioSource::Update() {
    double dt = static_cast<double>(Time::unscaledDeltaTime()) * std::max(0.0f, pitch);
    // Runs before the checks below, so one-shots go on while the clip is paused or absent.
    for (OneShot& shot : _oneShots) shot.remaining -= dt;
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.remaining <= 1e-9 || !shot.clip; });

    AudioClip* clip = _clip.Get();
    if (!clip) {
        if (_state != State::Paused) _state = State::Stopped;
        return;
    }
    if (_state == State::Delayed) {
        _delay -= Time::unscaledDeltaTime();
        if (_delay > 1e-9) return;
        _state = State::Playing;
        // Only the part of the frame after the delay counts: 0.05 s in frames of 0.02 s reaches
        // -0.01 on the third, so 0.01 s times the pitch is played.
        dt = -_delay * pitch;
    }
    if (_state != State::Playing) return;
    _time += dt;
    double length = clip->LengthSeconds();
    if (_time >= length - 1e-9) {
        if (loop) {
            // Keeps the overshoot so the loop stays in step: 2.03 s into a 2 s clip becomes 0.03.
            _time = std::fmod(_time, length);
        } else {
            _state = State::Stopped;
            _time = 0;
        }
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Zyvo::Engine
