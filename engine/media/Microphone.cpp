/*
 * Simulates recording devices that fill a clip as frame time passes. Start creates a mono clip and
 * hooks Record to the start of the frame; Record then asks each active device's source for as many
 * samples as the elapsed time calls for. All calls share one device list, where an empty name
 * means the first device.
 */
#include "engine/media/Microphone.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Console.hpp"
#include "engine/Ref.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/detail/FrameHook.hpp"
#include "engine/media/AudioClip.hpp"

namespace Zyvo::Engine {
namespace {

// `position` is the next sample to write, and `pending` the fraction of a sample carried between
// frames. The clip belongs to the asset store, so it can disappear during a recording.
struct Device {
    std::string name;
    Microphone::SampleSource source;
    Ref<AudioClip> clip;
    bool recording = false;
    bool loop = false;
    int position = 0;
    double pending = 0;
};

std::vector<Device> deviceList;
Ref<Object> recordHook;

// The pointer is good only until the list changes, since adding or removing a device can move the
// entries.
Device* FindDevice(std::string_view name) {
    if (name.empty()) return deviceList.empty() ? nullptr : &deviceList.front();
    for (Device& d : deviceList) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

void Record() {
    std::vector<float> buffer;
    for (Device& d : deviceList) {
        AudioClip* clip = d.clip.Get();
        if (!d.recording || !clip) {
            d.recording = false;
            continue;
        }
        // At 16000 Hz and 60 frames a second a frame is worth 266.67 samples, so three frames
        // write 266, 267 and 267, which is exactly 800.
        d.pending += static_cast<double>(Time::unscaledDeltaTime()) * clip->Frequency();
        auto count = static_cast<int>(std::floor(d.pending + 1e-6));
        d.pending -= count;
        // A single recording stops at the clip's end, whereas a looping one relies on SetData to
        // wrap.
        if (!d.loop) count = std::min(count, clip->Samples() - d.position);
        if (count <= 0) continue;
        // Zeroed first, so a device without a source records silence.
        buffer.assign(static_cast<std::size_t>(count), 0.0f);
        if (d.source) d.source(buffer);
        clip->SetData(buffer, d.position);
        d.position += count;
        if (d.position >= clip->Samples()) {
            if (d.loop) {
                // From 90 in a clip of 100, 25 more samples give 115 and the next write goes to
                // 15.
                d.position %= clip->Samples();
            } else {
                d.position = clip->Samples();
                d.recording = false;
            }
        }
    }
}

}  // namespace

void Microphone::AddDevice(std::string name, SampleSource source) {
    // A known name gets the new source without disturbing its recording. The check for an empty
    // name matters because the lookup would return the first device and overwrite its source.
    if (Device* d = FindDevice(name); d && !name.empty()) {
        d->source = std::move(source);
        return;
    }
    Device device;
    device.name = std::move(name);
    device.source = std::move(source);
    deviceList.push_back(std::move(device));
}

bool Microphone::RemoveDevice(std::string_view name) {
    // Matches names literally; an empty name does not mean the first device here.
    return std::erase_if(deviceList, [&](const Device& d) { return d.name == name; }) > 0;
}

void Microphone::Reset() { deviceList.clear(); }

std::vector<std::string> Microphone::devices() {
    std::vector<std::string> names;
    for (const Device& d : deviceList) names.push_back(d.name);
    return names;
}

AudioClip* Microphone::Start(std::string_view deviceName, bool loop, int lengthSeconds, int frequency) {
    Device* d = FindDevice(deviceName);
    if (!d) {
        Console::LogError("Microphone: no device named \"" + std::string(deviceName) + "\".");
        return nullptr;
    }
    // Multiplied as long long so the limit is tested without overflow; the int product below then
    // fits. A refused call leaves a running recording untouched.
    if (lengthSeconds < 1 || frequency < 1 ||
        static_cast<long long>(lengthSeconds) * frequency > 100'000'000) {
        Console::LogError("Microphone: the length and the frequency must be positive.");
        return nullptr;
    }
    detail::EnsureFrameHook(recordHook, FramePhase::FrameStart, Record);
    AudioClip& clip = AudioClip::Create("Microphone", lengthSeconds * frequency, 1, frequency);
    d->clip = &clip;
    d->recording = true;
    d->loop = loop;
    d->position = 0;
    d->pending = 0;
    return &clip;
}

void Microphone::End(std::string_view deviceName) {
    if (Device* d = FindDevice(deviceName)) d->recording = false;
}

bool Microphone::IsRecording(std::string_view deviceName) {
    Device* d = FindDevice(deviceName);
    // The clip is checked too, because the flag stays set until the next Record notices that the
    // clip is gone.
    return d && d->recording && d->clip;
}

int Microphone::GetPosition(std::string_view deviceName) {
    Device* d = FindDevice(deviceName);
    // Gives 0 once recording has ended, even if the clip was filled to its end.
    return d && d->recording && d->clip ? d->position : 0;
}

void Microphone::GetDeviceCaps(std::string_view deviceName, int& minFrequency, int& maxFrequency) {
    // 0 and 0: any rate, the source is asked for whatever the clip needs.
    (void)deviceName;
    minFrequency = maxFrequency = 0;
}

}  // namespace Zyvo::Engine
