/*
 * Takes the place of the speech client and the room's voice manager, so dictation can be tested
 * without a network or a room. The code under test sets up the fake, starts it and feeds it audio.
 * A test reads what arrived from the public fields and answers through Result or onError.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/collaboration/RelayVoiceManager.hpp"
#include "engine/SceneObject.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/speech/SpeechToTextService.hpp"

namespace SpeechFakes {

namespace Speech = Zyvo::Platform::Speech;

// Records what the manager asks of the client and lets a test hand back results and errors.
class FakeService : public Speech::ISpeechToTextService {
public:
    std::string url;
    bool multipart = false;
    Speech::RecognizeOptions options;
    Speech::ErrorCallback onError;
    Speech::RecognizeCallback onRecognize;
    bool listening = false;
    int starts = 0;
    std::vector<Speech::AudioData> chunks;

    void SetServiceUrl(std::string u) override { url = std::move(u); }
    const std::string& ServiceUrl() const override { return url; }
    void SetStreamMultipart(bool on) override { multipart = on; }
    bool StreamMultipart() const override { return multipart; }
    Speech::RecognizeOptions& Options() override { return options; }
    void SetOnError(Speech::ErrorCallback e) override { onError = std::move(e); }
    bool StartListening(Speech::RecognizeCallback r, Speech::SpeakerCallback) override {
        // A second start is refused while one runs and leaves the first callback in place, so
        // starts counts sessions begun, not calls.
        if (listening) return false;
        onRecognize = std::move(r);
        listening = true;
        ++starts;
        return true;
    }
    // True only when this call ended a session. onRecognize stays stored, so a result can still be
    // delivered after the stop.
    bool StopListening() override { return std::exchange(listening, false); }
    bool IsListening() const override { return listening; }
    bool OnListen(const Speech::AudioData& audio) override {
        chunks.push_back(audio);
        return listening;
    }

    // Needs an earlier StartListening, which stores the callback called here.
    void Result(std::vector<Speech::RecognitionResult> results) {
        onRecognize(Speech::SpeechRecognitionEvent{std::move(results)});
    }
};

// The room's voice manager, without a room: the own wish to speak is all it keeps.
inline Zyvo::Collaboration::RelayVoiceManager& MakeVoiceManager() {
    Zyvo::Engine::SceneObject& object = Zyvo::Engine::SceneObject::Create("Voice");
    object.AddComponent<Zyvo::Platform::Room::NetworkView>();
    return object.AddComponent<Zyvo::Collaboration::RelayVoiceManager>();
}

}  // namespace SpeechFakes
