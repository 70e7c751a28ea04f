#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Object.hpp"

namespace Zyvo::Engine {

// Sound samples: interleaved channels of floats in [-1, 1] at a sample rate. The length in seconds is the
// sample count over the rate.
class AudioClip : public Object {
public:
    // Throws ArgumentException for a length below 1, channels below 1 or a rate below 1.
    AudioClip(std::string name, int lengthSamples, int channels, int frequency);
    static AudioClip& Create(std::string name, int lengthSamples, int channels, int frequency,
                             bool stream = false);

    int Samples() const { return _lengthSamples; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    float Length() const { return static_cast<float>(_lengthSamples) / static_cast<float>(_frequency); }
    double LengthSeconds() const { return static_cast<double>(_lengthSamples) / _frequency; }

    // Copies samples from `offsetSamples` (a sample frame index) into `data`, wrapping past the end. False
    // for an offset outside the clip.
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Writes samples at `offsetSamples`, wrapping past the end.
    bool SetData(std::span<const float> data, int offsetSamples);
    const std::vector<float>& Data() const { return _data; }

private:
    int _lengthSamples, _channels, _frequency;
    std::vector<float> _data;
};

}  // namespace Zyvo::Engine
