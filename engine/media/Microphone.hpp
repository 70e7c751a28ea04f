#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zyvo::Engine {

class AudioClip;

// Recording devices fed by a scripted sample source: each frame, a recording device asks its source for
// the frame's unscaled delta times the clip's rate of new samples and writes them into its clip at the write
// position, wrapping in a looping clip and stopping at the end of another.
class Microphone {
public:
    // Fills `samples` (mono) with the next samples of the device.
    using SampleSource = std::function<void(std::span<float> samples)>;

    // Adds or replaces a device; a null source records silence.
    static void AddDevice(std::string name, SampleSource source = nullptr);
    static bool RemoveDevice(std::string_view name);
    // Removes every device and recording (between tests).
    static void Reset();
    static std::vector<std::string> devices();

    // Starts recording into a new mono clip of `lengthSeconds` at `frequency`; an empty name is the first
    // device. Null, with an error in the log, for an unknown device or a bad length or rate. Starting a
    // device that records already restarts it with the new clip.
    static AudioClip* Start(std::string_view deviceName, bool loop, int lengthSeconds, int frequency);
    static void End(std::string_view deviceName);
    static bool IsRecording(std::string_view deviceName);
    // The write position in samples of the device's clip; 0 when it does not record.
    static int GetPosition(std::string_view deviceName);
    static void GetDeviceCaps(std::string_view deviceName, int& minFrequency, int& maxFrequency);
};

}  // namespace Zyvo::Engine
