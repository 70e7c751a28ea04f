#include "platform/room/VoiceRecorder.hpp"

#include "engine/Console.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/Microphone.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Platform::Room {

namespace {
constexpr int ClipSeconds = 1;
}

RoomClient& VoiceRecorder::Client() const { return _client ? *_client : RoomClient::Default(); }

void VoiceRecorder::MakePrimary() { Client().SetPrimaryRecorder(this); }

void VoiceRecorder::SetMicrophoneDevice(std::string device) {
    if (device == _device) return;
    _device = std::move(device);
    if (_recording) {
        StopMicrophone();
        StartMicrophone();
    }
}

void VoiceRecorder::SetRecordingEnabled(bool enabled) {
    _recordingEnabled = enabled;
    if (!enabled) StopMicrophone();
}

bool VoiceRecorder::IsTransmitting() const {
    const RoomClient& client = Client();
    const VoiceRecorder* primary = client.PrimaryRecorder();
    return _recording && _transmitEnabled && client.InRoom() && !client.OfflineMode() &&
           (!primary || primary == this);
}

void VoiceRecorder::StartMicrophone() {
    if (_recording) return;
    Engine::AudioClip* clip = Engine::Microphone::Start(_device, true, ClipSeconds, sampleRate);
    if (!clip) return;  // the engine logged why
    _clip = clip;
    _recording = true;
    _recordingDevice = _device;
    _readPosition = 0;
    _pending.clear();
}

void VoiceRecorder::StopMicrophone() {
    if (!_recording) return;
    Engine::Microphone::End(_recordingDevice);
    _recording = false;
    _pending.clear();
}

void VoiceRecorder::Update() {
    if (_recordingEnabled && !_recording) StartMicrophone();
    if (!_recording) return;
    if (!Engine::Microphone::IsRecording(_recordingDevice) || !_clip) {
        _recording = false;
        return;
    }
    // The microphone writes into a looping clip; what lies between the last read and its write position is
    // new.
    int position = Engine::Microphone::GetPosition(_recordingDevice);
    int length = sampleRate * ClipSeconds;
    int fresh = (position - _readPosition + length) % length;
    if (fresh > 0) {
        std::vector<float> samples(static_cast<std::size_t>(fresh));
        Engine::AudioClip* clip = _clip.Get();
        if (clip && clip->GetData(samples, _readPosition))
            _pending.insert(_pending.end(), samples.begin(), samples.end());
        _readPosition = position;
    }
    std::size_t frame = static_cast<std::size_t>(sampleRate * frameMilliseconds / 1000);
    if (frame == 0) return;
    bool send = IsTransmitting();
    std::size_t offset = 0;
    for (; offset + frame <= _pending.size(); offset += frame) {
        if (send)
            Client().SendVoice(_sequence++, sampleRate,
                               std::span<const float>(_pending).subspan(offset, frame));
    }
    _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(offset));
}

void VoiceRecorder::OnDisable() { StopMicrophone(); }

}  // namespace Zyvo::Platform::Room
