#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/speech/SpeechTypes.hpp"

namespace Zyvo::Platform::Speech {

// How a listening session recognises. Set before StartListening; a running session keeps what it started
// with.
struct RecognizeOptions {
    // Empty: the service's default model.
    std::string recognizeModel;
    bool enableTimestamps = false;
    bool enableWordConfidence = false;
    // Chunks whose peak level is at or below silenceThreshold count as silence.
    bool detectSilence = false;
    float silenceThreshold = 0.0f;
    int maxAlternatives = 1;
    bool enableInterimResults = false;
    bool speakerLabels = false;
    // Seconds without speech after which the service ends the session with an error; negative: never.
    double inactivityTimeout = 30;
    bool profanityFilter = true;
    bool smartFormatting = false;
    std::optional<float> wordAlternativesThreshold;
    // Silence that ends a phrase; none: the service's default.
    std::optional<double> endOfPhraseSilenceTime;
};

using RecognizeCallback = std::function<void(const SpeechRecognitionEvent&)>;
using SpeakerCallback = std::function<void(const SpeakerRecognitionEvent&)>;
using ErrorCallback = std::function<void(const std::string& message)>;

// A streaming speech-to-text client: options, start and stop of a listening session, audio chunks in, results
// and errors out. Main thread only; callbacks run on the main thread and may start or stop listening.
class ISpeechToTextService {
public:
    virtual ~ISpeechToTextService() = default;

    // Empty: the client's default address.
    virtual void SetServiceUrl(std::string url) = 0;
    virtual const std::string& ServiceUrl() const = 0;
    virtual void SetStreamMultipart(bool on) = 0;
    virtual bool StreamMultipart() const = 0;

    virtual RecognizeOptions& Options() = 0;
    virtual void SetOnError(ErrorCallback onError) = 0;

    // False (nothing changes) when already listening or the client cannot authenticate; the latter is also
    // reported through the error callback. Throws ArgumentNullException without a result callback.
    virtual bool StartListening(RecognizeCallback onRecognize,
                                SpeakerCallback onRecognizeSpeaker = nullptr) = 0;
    // False when not listening.
    virtual bool StopListening() = 0;
    virtual bool IsListening() const = 0;

    // Hands one chunk to the listening session. False when not listening, or for a chunk without a rate or
    // channels (also reported through the error callback).
    virtual bool OnListen(const AudioData& audio) = 0;
};

}  // namespace Zyvo::Platform::Speech
