#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Zyvo::Platform::Speech {

// One guess at what was said.
struct RecognitionAlternative {
    std::string transcript;
    // Given for final results only.
    std::optional<double> confidence;
};

// The service's view of one phrase: interim results may still change; a final one will not.
struct RecognitionResult {
    bool final = false;
    std::vector<RecognitionAlternative> alternatives;
};

// What a result callback receives: the results of one update, oldest first.
struct SpeechRecognitionEvent {
    std::vector<RecognitionResult> results;
};

// Who spoke when, given with speaker labels on.
struct SpeakerLabel {
    double from = 0, to = 0;
    int speaker = 0;
    double confidence = 0;
    bool final = false;
};

struct SpeakerRecognitionEvent {
    std::vector<SpeakerLabel> speakerLabels;
};

// One chunk of audio handed to the service: interleaved float samples with their channel count, rate and
// peak level.
struct AudioData {
    std::vector<float> samples;
    int channels = 1;
    int frequency = 0;
    float maxLevel = 0;

    double Seconds() const {
        return channels > 0 && frequency > 0 ? static_cast<double>(samples.size()) / channels / frequency : 0;
    }
    // The larger of the greatest sample and the magnitude of the smallest.
    static float PeakLevel(std::span<const float> samples);
};

}  // namespace Zyvo::Platform::Speech
