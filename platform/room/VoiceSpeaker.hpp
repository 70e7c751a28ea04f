#pragma once

#include <cstddef>
#include <deque>
#include <span>

#include "core/Event.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Platform::Room {

// Plays the voice of the member who owns this object's view: received frames queue up, in order of arrival,
// and the audio side takes samples from the queue. A queue longer than the limit drops its oldest samples, so
// a stalled reader never holds more than that much delay.
class VoiceSpeaker : public NetworkBehaviour {
    ZYVO_COMPONENT(VoiceSpeaker, NetworkBehaviour)
public:
    VoiceSpeaker() = default;

    float maxQueuedSeconds = 0.5f;

    // Takes up to samples.size() samples into `samples`, silence past the queue; returns how many were voice.
    std::size_t ReadSamples(std::span<float> samples);
    std::size_t QueuedSamples() const { return _queue.size(); }
    int SampleRate() const { return _sampleRate; }
    int FramesReceived() const { return _frames; }
    // The sequence number of the last frame received.
    int LastSequence() const { return _lastSequence; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame(const VoiceFrame& frame);

    // Playback state; a copy starts unsubscribed with nothing queued.
    NotCopied<RoomClient*> _subscribed;
    NotCopied<std::deque<float>> _queue;
    NotCopied<int> _sampleRate;
    NotCopied<int> _frames;
    NotCopied<int, -1> _lastSequence;
};

}  // namespace Zyvo::Platform::Room
