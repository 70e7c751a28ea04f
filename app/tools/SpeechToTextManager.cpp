/*
 * Runs dictation as two cooperating parts: a speech client that listens, and a coroutine that
 * feeds it microphone audio. The client is created asynchronously after Start, and until it exists
 * the calls that start or stop listening do nothing. The recording coroutine treats the clip as a
 * ring of two halves and hands over the half that is not being written. Results come back through
 * a callback and leave as an event.
 */
#include "app/tools/SpeechToTextManager.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/collaboration/RelayVoiceManager.hpp"
#include "app/shell/util/SettingsManager.hpp"
#include "engine/Console.hpp"
#include "engine/media/AudioClip.hpp"
#include "engine/media/Microphone.hpp"
#include "platform/speech/OfflineSpeechToTextService.hpp"
#include "platform/speech/SpeechLog.hpp"

namespace Zyvo::Tools {
namespace {

namespace Speech = Platform::Speech;

// Together with the owner pointer this names the subscription, so Add and Remove must use the same
// text.
constexpr std::string_view kMicrophoneHandler = "OnMicrophoneChanged";
constexpr std::string_view kRecordingCategory = "ExampleStreaming.RecordingHandler()";

}  // namespace

void SpeechToTextManager::Awake() { _instance.Set(this); }

void SpeechToTextManager::Start() {
    if (Shell::SettingsManager* settings = Shell::SettingsManager::INSTANCE()) {
        settings->MicrophoneChanged.Add(this, kMicrophoneHandler,
                                        [this](const std::string& name) { OnMicrophoneChanged(name); });
    }
    Speech::LogSystem::InstallDefaultReactors(Speech::LogLevel::Status);
    StartCoroutine(CreateService());
}

// The handler captures this, so it has to be removed before the object goes away. The instance is
// cleared only if it is still this one, which keeps a manager that has since taken its place.
void SpeechToTextManager::OnDestroy() {
    SetActive(false);
    StopRecording();
    if (Shell::SettingsManager* settings = Shell::SettingsManager::INSTANCE()) {
        settings->MicrophoneChanged.Remove(this, kMicrophoneHandler);
    }
    _instance.ClearIf(this);
}

Engine::Coroutine SpeechToTextManager::CreateService() {
    std::string key = _iamApikey;
    if (key.empty()) {
        if (const char* fromEnvironment = std::getenv(ApiKeyVariable)) key = fromEnvironment;
    }
    if (key.empty()) {
        Engine::Console::LogError("IAM ApiKey not filled in, in the inspector.", this);
        co_return;
    }
    auto authenticator = std::make_shared<Speech::ApiKeyAuthenticator>(std::move(key));
    while (!authenticator->CanAuthenticate()) co_await Engine::NextFrame{};
    std::unique_ptr<Speech::ISpeechToTextService> service =
        serviceFactory ? serviceFactory(authenticator)
                       : std::make_unique<Speech::OfflineSpeechToTextService>(authenticator);
    // A factory may return null; the manager then stays without a client.
    if (!service) co_return;
    if (!_serviceUrl.empty()) service->SetServiceUrl(_serviceUrl);
    service->SetStreamMultipart(true);
    // Stored last because a non-null _service is what the other methods take as ready; by now its
    // address and multipart setting are in place.
    _service = std::move(service);
}

void SpeechToTextManager::StartSpeechToText() {
    if (!_service) return;
    Collaboration::RelayVoiceManager* voice = Collaboration::RelayVoiceManager::INSTANCE();
    // Remembered before muting, so that StopSpeechToText does not switch on a microphone that was
    // off at the start.
    _wasVoiceEnabled = voice != nullptr && voice->EnableVoice();
    if (_wasVoiceEnabled) voice->ToggleMicrophone(false);
    SetActive(true);
    StartRecording();
}

void SpeechToTextManager::StopSpeechToText(bool reEnableVoice) {
    SetActive(false);
    StopRecording();
    if (reEnableVoice && _wasVoiceEnabled) {
        if (auto* voice = Collaboration::RelayVoiceManager::INSTANCE()) voice->ToggleMicrophone(true);
    }
}

bool SpeechToTextManager::Active() const { return _service && _service->IsListening(); }

// Repeated calls with the same value have no effect. The options are written anew at each start,
// so a changed _recognizeModel applies from the next start and not to a client that is already
// listening.
void SpeechToTextManager::SetActive(bool active) {
    if (!_service) return;
    if (!active) {
        if (_service->IsListening()) _service->StopListening();
        return;
    }
    if (_service->IsListening()) return;
    Speech::RecognizeOptions& options = _service->Options();
    options.recognizeModel = _recognizeModel.empty() ? std::string(DefaultModel) : _recognizeModel;
    options.enableTimestamps = true;
    options.enableWordConfidence = true;
    options.detectSilence = true;
    options.silenceThreshold = 0.01f;
    options.maxAlternatives = 1;
    options.enableInterimResults = true;
    _service->SetOnError([this](const std::string& message) { OnError(message); });
    options.speakerLabels = false;
    options.inactivityTimeout = -1;
    options.profanityFilter = false;
    options.smartFormatting = true;
    options.wordAlternativesThreshold.reset();
    options.endOfPhraseSilenceTime.reset();
    // The speaker callback is required by the client; its results are not used.
    _service->StartListening([this](const Speech::SpeechRecognitionEvent& result) { OnRecognize(result); },
                             [](const Speech::SpeakerRecognitionEvent&) {});
}

void SpeechToTextManager::StartRecording() {
    if (_recordingRoutine.IsRunning()) return;
    _recordingRoutine = StartCoroutine(RecordingHandler());
}

void SpeechToTextManager::StopRecording() {
    if (!_recordingRoutine.IsRunning()) return;
    EndMicrophone();
    StopCoroutine(_recordingRoutine);
    // Clearing the handle makes Recording() false and lets StartRecording begin a new routine.
    _recordingRoutine.Unwrapped() = {};
}

void SpeechToTextManager::EndMicrophone() {
    Engine::Microphone::End(_microphoneName.value_or(""));
    _recording.Reset();
}

void SpeechToTextManager::OnMicrophoneChanged(const std::string& microphoneName) {
    _microphoneName = microphoneName;
}

Engine::Coroutine SpeechToTextManager::RecordingHandler() {
    // A copy, so the loop keeps polling the device it started with even if OnMicrophoneChanged
    // stores another name meanwhile.
    const std::string device = _microphoneName.value_or("");
    Speech::Log::Debug(kRecordingCategory, "devices: {0}", Engine::Microphone::devices());
    _recording = Engine::Microphone::Start(device, true, _recordingBufferSize, _recordingHZ);
    co_await Engine::NextFrame{};
    if (!_recording) {
        EndMicrophone();
        // The routine is ending by itself, so it clears its own handle instead of going through
        // StopCoroutine.
        _recordingRoutine.Unwrapped() = {};
        co_return;
    }
    const int samples = _recording->Samples();
    const int half = samples / 2;
    // GetData fills samples for all channels, hence half the clip's length times the channel
    // count.
    std::vector<float> chunk(static_cast<std::size_t>(half) *
                             static_cast<std::size_t>(_recording->Channels()));
    bool first = true;
    while (_recording) {
        int pos = Engine::Microphone::GetPosition(device);
        if (pos > samples || !Engine::Microphone::IsRecording(device)) {
            Speech::Log::Error(kRecordingCategory, "Microphone disconnected.");
            EndMicrophone();
            _recordingRoutine.Unwrapped() = {};
            co_return;
        }
        // A half is read only once the write position has left it. With 22050 samples, half is
        // 11025: at position 12000 the first half is complete and is read from offset 0. The
        // second half is read from offset 11025 after the position wraps, say to 300.
        if ((first && pos >= half) || (!first && pos < half)) {
            _recording->GetData(chunk, first ? 0 : half);
            Speech::AudioData audio;
            // Copied, so the chunk buffer can be reused for the next half.
            audio.samples = chunk;
            audio.channels = _recording->Channels();
            audio.frequency = _recordingHZ;
            audio.maxLevel = Speech::AudioData::PeakLevel(audio.samples);
            if (_service) _service->OnListen(audio);
            first = !first;
            // The position is polled again at once; with first flipped, the same position no
            // longer matches and the loop goes on to the wait.
            continue;
        }
        // Samples left until the current half is full, never negative given the checks above. At
        // position 12000 in the second half that is 22050 - 12000 = 10050, or about 0.46 s at
        // 22050 Hz. The cast matters: integer division would give 0.
        int remaining = first ? half - pos : samples - pos;
        co_await Engine::WaitForSecondsRealtime(static_cast<double>(remaining) / _recordingHZ);
    }
}

void SpeechToTextManager::OnRecognize(const Speech::SpeechRecognitionEvent& result) {
    // Both emptiness checks are needed because back() on an empty vector is undefined. Just the
    // newest result is reported, and as maxAlternatives is 1, its last alternative is also the one
    // requested.
    if (result.results.empty()) return;
    const Speech::RecognitionResult& last = result.results.back();
    if (last.alternatives.empty()) return;
    WordsRecognisedEvent.Raise(*this,
                               WordsRecognisedEventArgs(last.alternatives.back().transcript, last.final));
}

// Ends listening only; the recording routine and the voice chat state are left to
// StopSpeechToText.
void SpeechToTextManager::OnError(const std::string& message) {
    SetActive(false);
    Speech::Log::Error("ExampleStreaming.OnError()", "Error! {0}", message);
}

}  // namespace Zyvo::Tools
