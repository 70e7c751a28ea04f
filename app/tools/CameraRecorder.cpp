/*
 * Runs a recording from start to stop: the recorder comes first, then the clock, then the inputs
 * that feed it. Stopping goes the other way, because the inputs refer to the recorder and the
 * clock. A non-null videoRecorder is what marks a recording as running.
 */
#include "app/tools/CameraRecorder.hpp"

#include "core/Exceptions.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/media/Microphone.hpp"

namespace Zyvo::Tools {

CameraRecorder::~CameraRecorder() {
    // The inputs hold on to the recorder.
    audioInput.reset();
    cameraInput.reset();
    videoRecorder.reset();
}

// Returns false when no clip can be had, and the recording then goes on without sound. The audio
// source is added once and reused by later recordings.
bool CameraRecorder::StartMicrophone() {
    if (!microphoneSource) {
        microphoneSource =
            &GetSceneObject().AddComponent<Engine::AudioSource>([](Engine::AudioSource& source) {
                source.loop = true;
                source.mute = true;
                source.bypassListenerEffects = false;
                source.bypassEffects = false;
                source.playOnAwake = false;
            });
    }
    // The clip loops, so a recording may last longer than MicrophoneClipSeconds.
    Engine::AudioClip* clip =
        Engine::Microphone::Start("", true, MicrophoneClipSeconds, AudioOutputSampleRate);
    if (!clip) return false;
    microphoneSource->SetClip(clip);
    microphoneSource->Play();
    return true;
}

void CameraRecorder::StopMicrophone() {
    if (Engine::AudioSource* source = microphoneSource.Get()) {
        source->mute = true;
        source->Stop();
    }
    Engine::Microphone::End("");
}

void CameraRecorder::StartRecording() {
    if (videoRecorder) return;
    Engine::Camera* camera = _camera.Get();
    if (!camera) throw InvalidOperationException("The camera recorder has no camera.");
    // Without a microphone the recording is video only.
    const bool microphone = recordMicrophone && StartMicrophone();
    const int sampleRate = microphone ? AudioOutputSampleRate : 0;
    const int channels = microphone ? AudioOutputChannels : 0;
    try {
        videoRecorder = std::make_unique<MP4Recorder>(
            videoWidth, videoHeight, _frameRate, sampleRate, channels,
            [](const std::string& path) { Engine::Console::Log("Saved recording to: " + path); },
            VideoBitrate, KeyframeInterval);
    } catch (...) {
        // The microphone is already open here, so it must be closed before the error goes on;
        // videoRecorder is still null, so StopRecording would do nothing.
        if (microphone) StopMicrophone();
        throw;
    }
    _clock = std::make_unique<RealtimeClock>();
    cameraInput = std::make_unique<CameraInput>(*videoRecorder, *_clock, *camera);
    if (microphone) {
        audioInput = std::make_unique<AudioInput>(*videoRecorder, *microphoneSource, true);
        // StartMicrophone creates the source muted and StopMicrophone mutes it again, so it is
        // unmuted only once the audio input is in place.
        microphoneSource->mute = false;
    }
}

void CameraRecorder::StopRecording() {
    if (!videoRecorder) return;
    // Audio input exists only if the microphone was opened, so this also decides whether to close
    // it.
    if (audioInput) {
        audioInput->Dispose();
        audioInput.reset();
        StopMicrophone();
    }
    cameraInput->Dispose();
    cameraInput.reset();
    // Disposed after both inputs have stopped, so neither commits to a recorder that is being
    // finished.
    videoRecorder->Dispose();
    videoRecorder.reset();
    _clock.reset();
}

// A recording still running is finished, so the file is not lost.
void CameraRecorder::OnDestroy() { StopRecording(); }

}  // namespace Zyvo::Tools
