/*
 * Holds a clip's samples in one interleaved array and copies blocks in and out of it as a ring.
 * The constructor fixes the array's size at frames times channels, at least 1, and both copy
 * methods rely on that when they wrap.
 */
#include "engine/media/AudioClip.hpp"

#include <memory>

#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"

namespace Zyvo::Engine {

AudioClip::AudioClip(std::string name, int lengthSamples, int channels, int frequency)
    : Object(std::move(name)), _lengthSamples(lengthSamples), _channels(channels), _frequency(frequency) {
    if (lengthSamples < 1) throw ArgumentException("An audio clip needs at least one sample.");
    if (channels < 1) throw ArgumentException("An audio clip needs at least one channel.");
    if (frequency < 1) throw ArgumentException("An audio clip's frequency must be positive.");
    // Widened before multiplying, so a long clip with many channels does not overflow int.
    _data.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
}

// The asset store takes ownership; the caller gets only a reference. The whole clip is allocated
// at once, whatever `stream` says.
AudioClip& AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency, bool stream) {
    (void)stream;
    return static_cast<AudioClip&>(
        Assets::Adopt(std::make_unique<AudioClip>(std::move(name), lengthSamples, channels, frequency)));
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (offsetSamples < 0 || offsetSamples >= _lengthSamples) return false;
    // Turns a frame index into an array index: in a stereo clip of 4 frames, offset 3 starts at 6,
    // and four values come from 6, 7, 0 and 1.
    std::size_t at = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    for (float& out : data) {
        out = _data[at];
        at = (at + 1) % _data.size();
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (offsetSamples < 0 || offsetSamples >= _lengthSamples) return false;
    std::size_t at = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    // Input longer than the clip goes round again, and later values overwrite earlier ones.
    for (float in : data) {
        _data[at] = in;
        at = (at + 1) % _data.size();
    }
    return true;
}

}  // namespace Zyvo::Engine
