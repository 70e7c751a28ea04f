#pragma once

#include <memory>

#include "app/tools/AudioInput.hpp"
#include "app/tools/CameraInput.hpp"
#include "app/tools/MP4Recorder.hpp"
#include "app/tools/RealtimeClock.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Camera.hpp"
#include "engine/media/AudioSource.hpp"

namespace Zyvo::Tools {

// Records one camera, optionally with the default microphone, into an MP4 file. The microphone is open
// only while a recording runs.
class CameraRecorder : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(CameraRecorder, Engine::SceneBehaviour)
public:
    static constexpr int VideoBitrate = 5909760;
    // Seconds between key frames.
    static constexpr int KeyframeInterval = 3;
    static constexpr int MicrophoneClipSeconds = 10;
    // The engine's audio output: what a recording's audio track is made at.
    static constexpr int AudioOutputSampleRate = 48000;
    static constexpr int AudioOutputChannels = 2;

    CameraRecorder() = default;
    CameraRecorder(const CameraRecorder&) = delete;
    ~CameraRecorder() override;

    Engine::Ref<Engine::Camera> _camera;
    int _frameRate = 30;
    int videoWidth = 1280;
    int videoHeight = 720;
    bool recordMicrophone = false;

    // Nothing while a recording runs.
    void StartRecording();
    // Finishes the file (its path is logged as "Saved recording to: " + path); nothing when idle.
    void StopRecording();
    bool IsRecording() const { return videoRecorder != nullptr; }
    MP4Recorder* Recorder() const { return videoRecorder.get(); }
    bool HasAudioInput() const { return audioInput != nullptr; }
    Engine::AudioSource* MicrophoneSource() const { return microphoneSource.Get(); }

    void OnDestroy() override;

private:
    bool StartMicrophone();
    void StopMicrophone();

    std::unique_ptr<MP4Recorder> videoRecorder;
    std::unique_ptr<RealtimeClock> _clock;
    std::unique_ptr<CameraInput> cameraInput;
    std::unique_ptr<AudioInput> audioInput;
    Engine::Ref<Engine::AudioSource> microphoneSource;
};

}  // namespace Zyvo::Tools
