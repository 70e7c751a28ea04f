#pragma once

#include <string>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/media/AudioClip.hpp"

namespace Zyvo::Platform::Room {

class RoomClient;

// Captures an engine microphone and sends it to the room in frames of 16-bit samples. It records while
// recording is on, and sends while transmission is on too and the client is in an online room; the two
// switches are the application's to set. Of several recorders, only the client's primary one sends.
class VoiceRecorder : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(VoiceRecorder, Engine::SceneBehaviour)
public:
    VoiceRecorder() = default;

    int sampleRate = 16000;
    int frameMilliseconds = 20;

    const std::string& MicrophoneDevice() const { return _device; }
    // An empty name is the first device. Takes effect at once when recording.
    void SetMicrophoneDevice(std::string device);
    bool RecordingEnabled() const { return _recordingEnabled; }
    void SetRecordingEnabled(bool enabled);
    bool TransmitEnabled() const { return _transmitEnabled; }
    void SetTransmitEnabled(bool enabled) { _transmitEnabled = enabled; }
    // The microphone is captured now.
    bool IsRecording() const { return _recording; }
    // Captured voice goes to the room now.
    bool IsTransmitting() const;
    int FramesSent() const { return _sequence; }

    RoomClient& Client() const;
    void SetClient(RoomClient& client) { _client = &client; }
    // Makes this the client's recorder whose voice is sent.
    void MakePrimary();

    void Update() override;
    void OnDisable() override;

private:
    void StartMicrophone();
    void StopMicrophone();

    RoomClient* _client = nullptr;
    std::string _device;
    bool _recordingEnabled = false;
    bool _transmitEnabled = false;
    // Recording state; a copy starts silent.
    NotCopied<bool> _recording;
    NotCopied<std::string> _recordingDevice;
    NotCopied<Engine::Ref<Engine::AudioClip>> _clip;
    NotCopied<int> _readPosition;
    NotCopied<int> _sequence;
    NotCopied<std::vector<float>> _pending;
};

}  // namespace Zyvo::Platform::Room
