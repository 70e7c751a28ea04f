#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/tools/WordsRecognisedEventArgs.hpp"
#include "core/Event.hpp"
#include "core/NotCopied.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/StaticInstance.hpp"
#include "platform/speech/Authenticator.hpp"
#include "platform/speech/SpeechToTextService.hpp"

namespace Zyvo::Engine {
class AudioClip;
}

namespace Zyvo::Tools {

// Dictation: streams the microphone in half-second chunks to the speech service while it runs and raises
// WordsRecognisedEvent for every usable result, interim and final. Voice chat is muted meanwhile. Main
// thread; the last manager created is INSTANCE.
class SpeechToTextManager : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(SpeechToTextManager, Engine::SceneBehaviour)
public:
    using ServiceFactory = std::function<std::unique_ptr<Platform::Speech::ISpeechToTextService>(
        std::shared_ptr<const Platform::Speech::IAuthenticator>)>;

    static constexpr std::string_view DefaultModel = "en-US_BroadbandModel";
    // Where the API key comes from when the scene leaves it empty.
    static constexpr const char* ApiKeyVariable = "ZYVO_SPEECH_APIKEY";

    SpeechToTextManager() = default;

    // Set in the scene. Empty: the client's default address.
    std::string _serviceUrl;
    // Set from the configuration, never from a stored scene; empty: the environment variable above. Never
    // logged.
    std::string _iamApikey;
    // Empty: DefaultModel.
    std::string _recognizeModel;
    int _recordingBufferSize = 1;
    int _recordingHZ = 22050;
    // Makes the client once the authenticator is ready; the default is the offline client.
    ServiceFactory serviceFactory;

    static SpeechToTextManager* INSTANCE() { return _instance.Get(); }

    // Each result is handed by value, so a handler may keep it.
    Zyvo::Event<SpeechToTextManager&, WordsRecognisedEventArgs> WordsRecognisedEvent;

    // Mutes voice chat when it is on, then starts listening and recording; nothing without a service.
    void StartSpeechToText();
    // Stops listening and recording; voice chat comes back when asked and it was on at the start.
    void StopSpeechToText(bool reEnableVoice);

    // The client listens.
    bool Active() const;
    void SetActive(bool active);

    void StartRecording();
    void StopRecording();
    bool Recording() const { return _recordingRoutine.IsRunning(); }
    void OnMicrophoneChanged(const std::string& microphoneName);

    // The client, once created.
    Platform::Speech::ISpeechToTextService* Service() const { return _service.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Coroutine CreateService();
    Engine::Coroutine RecordingHandler();
    void EndMicrophone();
    void OnRecognize(const Platform::Speech::SpeechRecognitionEvent& result);
    void OnError(const std::string& message);

    inline static Engine::StaticInstance<SpeechToTextManager> _instance;

    NotCopied<Engine::CoroutineHandle> _recordingRoutine;
    NotCopied<std::optional<std::string>> _microphoneName;
    NotCopied<Engine::Ref<Engine::AudioClip>> _recording;
    NotCopied<std::unique_ptr<Platform::Speech::ISpeechToTextService>> _service;
    NotCopied<bool> _wasVoiceEnabled;
};

}  // namespace Zyvo::Tools
