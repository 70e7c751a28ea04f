#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speech/Authenticator.hpp"
#include "platform/speech/SpeechToTextService.hpp"

namespace Zyvo::Platform::Speech {

// A speech client that needs no service: it hears scripted phrases, deterministically.
//
// Audio: a chunk whose peak level is above the silence threshold (0 without silence detection) is speech. The
// first speech chunk opens a phrase, heard as the next scripted phrase; each speech chunk reveals one more
// word of it as an interim result. Silence of the end-of-phrase time (0.8 s unless set) ends the phrase with
// a final result, and so does StopListening. Speech with no phrase left in the script is heard as nothing.
// Silence of the inactivity timeout outside a phrase ends the session with an error.
//
// Text: Say hears a text as one phrase at once, word by word as interim results, then the final one.
//
// Results carry one alternative (confidence 1 when final); with speaker labels each final phrase is also
// reported as speaker 0. Callbacks run inside the call that caused them.
class OfflineSpeechToTextService final : public ISpeechToTextService {
public:
    static constexpr std::string_view DefaultModel = "en-US_BroadbandModel";
    static constexpr double DefaultEndOfPhraseSilenceTime = 0.8;

    // Without an authenticator none is needed.
    explicit OfflineSpeechToTextService(std::shared_ptr<const IAuthenticator> authenticator = nullptr);

    void SetServiceUrl(std::string url) override { _serviceUrl = std::move(url); }
    const std::string& ServiceUrl() const override { return _serviceUrl; }
    void SetStreamMultipart(bool on) override { _streamMultipart = on; }
    bool StreamMultipart() const override { return _streamMultipart; }
    RecognizeOptions& Options() override { return _options; }
    void SetOnError(ErrorCallback onError) override { _onError = std::move(onError); }

    bool StartListening(RecognizeCallback onRecognize, SpeakerCallback onRecognizeSpeaker = nullptr) override;
    bool StopListening() override;
    bool IsListening() const override { return _listening; }
    bool OnListen(const AudioData& audio) override;

    // Appends phrases for the speech still to come.
    void ScriptPhrases(std::vector<std::string> phrases);
    std::size_t PendingPhrases() const { return _script.size(); }
    // False when not listening.
    bool Say(std::string_view text);
    // A failure of the service: the session ends (an open phrase is lost), then the error callback runs.
    void Fail(const std::string& message);

    // The model of the running or last session.
    const std::string& SessionModel() const { return _sessionModel; }
    // Seconds of audio received in the running or last session.
    double ListenedSeconds() const { return _time; }

private:
    void OpenPhrase(std::string text);
    void FinishPhrase();
    // Both return false when the session ended inside the callback.
    bool EmitResult(const std::string& transcript, bool final);
    bool EmitSpeaker(double from, double to);
    void ReportError(const std::string& message);

    std::shared_ptr<const IAuthenticator> _authenticator;
    std::string _serviceUrl;
    bool _streamMultipart = false;
    RecognizeOptions _options;
    ErrorCallback _onError;

    bool _listening = false;
    std::uint64_t _session = 0;
    RecognizeOptions _sessionOptions;
    std::string _sessionModel;
    RecognizeCallback _onRecognize;
    SpeakerCallback _onSpeaker;
    std::deque<std::string> _script;

    double _time = 0;
    double _sinceSpeech = 0;
    bool _inPhrase = false;
    std::vector<std::string> _words;
    std::size_t _revealed = 0;
    double _phraseStart = 0, _phraseEnd = 0, _phraseSilence = 0;
};

}  // namespace Zyvo::Platform::Speech
