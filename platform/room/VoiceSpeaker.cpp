#include "platform/room/VoiceSpeaker.hpp"

#include <algorithm>

#include "platform/room/RoomClient.hpp"

namespace Zyvo::Platform::Room {

void VoiceSpeaker::OnEnable() {
    NetworkView* view = View();
    if (!view) return;
    _subscribed = &view->Client();
    _subscribed->OnVoiceFrame.Add(this, "VoiceSpeaker", [this](const VoiceFrame& frame) { OnFrame(frame); });
}

void VoiceSpeaker::OnDisable() {
    if (_subscribed) _subscribed->OnVoiceFrame.Remove(this, "VoiceSpeaker");
    _subscribed = nullptr;
    _queue.clear();
}

void VoiceSpeaker::OnFrame(const VoiceFrame& frame) {
    NetworkView* view = View();
    if (!view || frame.senderActor != view->OwnerActorNumber()) return;
    _sampleRate = frame.sampleRate;
    _lastSequence = frame.sequence;
    ++_frames;
    _queue.insert(_queue.end(), frame.samples.begin(), frame.samples.end());
    auto limit =
        static_cast<std::size_t>(std::max(0.0f, maxQueuedSeconds) * static_cast<float>(frame.sampleRate));
    if (_queue.size() > limit)
        _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(_queue.size() - limit));
}

std::size_t VoiceSpeaker::ReadSamples(std::span<float> samples) {
    std::size_t voice = std::min(samples.size(), _queue.size());
    std::copy_n(_queue.begin(), voice, samples.begin());
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(voice));
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(voice), samples.end(), 0.0f);
    return voice;
}

}  // namespace Zyvo::Platform::Room
